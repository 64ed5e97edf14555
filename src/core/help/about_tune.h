#pragma once
// The About box's line figure and three-voice tune. Sizes and periods are drawn at random
// when the box opens; after that every colour, line, voice interval and note is a function
// of the drawing counter c, so figure and tune move together.
#include <array>
#include <cstdint>
#include <functional>

namespace varkan {

struct FigureParameters {
    // Amplitudes, in the picture's units: 0.4 r W, 0.4 r H, 0.08 r W, 0.08 r H.
    double wide = 0;
    double tall = 0;
    double smallWide = 0;
    double smallTall = 0;
    // P1 ... P10 in drawing ticks, 50 to 249.
    std::array<int, 10> periods{};
    // P(i) for i = 1 ... 10.
    int p(int i) const { return periods[static_cast<std::size_t>(i - 1)]; }
};

// Draws the parameters for a picture of width w and height h. `random` returns numbers in
// [0, 1); it is called fourteen times, for the four amplitudes and then P1 ... P10.
FigureParameters DrawFigureParameters(double w, double h, const std::function<double()>& random);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Colour of the line drawn at tick c (each component 0 to 255).
Rgb FigureColour(const FigureParameters& p, std::int64_t c);

// The line drawn at tick c on a picture of width w and height h, around its centre.
Segment FigureLine(const FigureParameters& p, std::int64_t c, double w, double h);

// The three voices: channel and General MIDI program (bank 0).
struct Voice {
    int channel;
    int program;
};
inline constexpr std::array<Voice, 3> kVoices{{{1, 1}, {0, 101}, {2, 123}}};

// Interval in ms of each voice at tick c: 50-305, 200-1000 and 4000-6000.
std::array<int, 3> VoiceIntervals(const FigureParameters& p, std::int64_t c);

struct Note {
    int note = 0;      // 0 to 127
    int velocity = 0;  // 0 to 127
};

// The note voice (0, 1 or 2) plays at tick c. Notes are clamped into the MIDI range 0-127:
// the first voice's last term turns negative once c exceeds pi (1.5 P3)^2.
Note VoiceNote(int voice, const FigureParameters& p, std::int64_t c);

}  // namespace varkan
