/*
 * Turns the random figure parameters into per-tick values. Each colour component, line end,
 * interval and note is built from floors of scaled sines or cosines of c divided by one of the
 * periods P1 ... P10. DrawFigureParameters must run first, and the other functions read only its
 * result and the tick. The same parameters and tick always give the same colour, line and notes.
 */
#include "core/help/about_tune.h"

#include <algorithm>
#include <cmath>

#include "core/common/errors.h"

namespace varkan {
namespace {

// Integer part toward minus infinity.
int Floor(double x) { return static_cast<int>(std::floor(x)); }

// |floor(scale * f)| for a sine or cosine value f: 0 to scale.
int Swing(double scale, double f) { return std::abs(Floor(scale * f)); }

// c / P is taken as an angle in radians, so a term built on it repeats every 2 pi P ticks; with P
// = 100 that is about 628 ticks.
double Phase(std::int64_t c, double period) { return static_cast<double>(c) / period; }

constexpr int kLowestNote = 0;
constexpr int kHighestNote = 127;

}  // namespace

FigureParameters DrawFigureParameters(double w, double h, const std::function<double()>& random) {
    FigureParameters p;
    p.wide = 0.4 * random() * w;
    p.tall = 0.4 * random() * h;
    p.smallWide = 0.4 * 0.2 * random() * w;
    p.smallTall = 0.4 * 0.2 * random() * h;
    // floor(200 r + 50) with r in [0, 1) gives 50 ... 249, so no period is zero and no Phase
    // divides by zero.
    for (int& period : p.periods) period = Floor(200 * random() + 50);
    return p;
}

Rgb FigureColour(const FigureParameters& p, std::int64_t c) {
    return {Swing(255, std::sin(Phase(c, p.p(1)))), Swing(255, std::sin(Phase(c, p.p(2)))),
            Swing(255, std::sin(Phase(c, p.p(3))))};
}

Segment FigureLine(const FigureParameters& p, std::int64_t c, double w, double h) {
    auto s = [&](int i) { return std::sin(Phase(c, p.p(i))); };
    auto k = [&](int i) { return std::cos(Phase(c, p.p(i))); };
    Segment line;
    // Each end swings around the centre. For example, x1 lies between w/2 - wide and w/2 + wide +
    // tall, because the squared cosine adds 0 up to tall.
    line.x1 = w / 2 + p.wide * s(4) + p.tall * k(5) * k(5);
    line.y1 = h / 2 + p.tall * s(6) + p.tall * k(10) * k(10) * k(10);
    line.x2 = w / 2 + p.wide * s(7) + p.smallWide * s(8);
    line.y2 = h / 2 + p.tall * s(9) + p.smallTall * s(10);
    return line;
}

std::array<int, 3> VoiceIntervals(const FigureParameters& p, std::int64_t c) {
    return {Swing(255, std::sin(Phase(c, p.p(3)))) + 50, Swing(800, std::cos(Phase(c, p.p(2)))) + 200,
            Swing(2000, std::cos(Phase(c, p.p(2)))) + 4000};
}

Note VoiceNote(int voice, const FigureParameters& p, std::int64_t c) {
    Note n;
    switch (voice) {
        case 0: {
            const double s2 = std::sin(Phase(c, p.p(2)));
            const double slow = 1.5 * p.p(3);
            // The last term's period is (1.5 P3)^2 rather than a plain period; with P3 = 100 it is
            // 22500, so the term changes sign only every pi × 22500 ≈ 70,686 ticks.
            n.note = Floor(40 * s2 * s2) + 6 + Swing(40, std::sin(Phase(c, 2.0 * p.p(1)))) +
                     Floor(40 * std::sin(Phase(c, slow * slow)));
            n.velocity = Swing(60, std::sin(Phase(c, p.p(1)))) + 60;
            break;
        }
        case 1:
            n.note = Swing(60, std::cos(Phase(c, p.p(2)))) + 40;
            n.velocity = Swing(70, std::cos(Phase(c, p.p(1)))) + 1;
            break;
        case 2:
            n.note = Swing(80, std::cos(Phase(c, p.p(1)))) + 1;
            n.velocity = Swing(100, std::cos(Phase(c, p.p(2)))) + 1;
            break;
        default:
            // Any voice other than 0, 1 or 2 is refused with SubscriptOutOfRange.
            throw Error(ErrorCode::SubscriptOutOfRange);
    }
    // The first voice's sum spans -34 ... 126 (0 to 40, plus 6, plus 0 to 40, plus -40 to 40), so
    // this clamp is what keeps its low end at 0.
    n.note = std::clamp(n.note, kLowestNote, kHighestNote);
    return n;
}

}  // namespace varkan
