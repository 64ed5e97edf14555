// The About box's figure and tune against values worked out independently (Python's math
// module, floor for the integer part) and against the ranges the voices must keep.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/help/about_tune.h"

namespace varkan {
namespace {

// Fixed parameters for a 400 × 240 picture, so the worked ticks below do not depend on random
// draws; in each product the middle factor is the random number that
// ParametersTakeTheRandomNumbersInOrder draws.
FigureParameters Fixed() {
    FigureParameters p;
    p.periods = {53, 61, 72, 88, 97, 113, 131, 149, 167, 211};
    p.wide = 80;       // 0.4 x 0.5 x 400
    p.tall = 24;       // 0.4 x 0.25 x 240
    p.smallWide = 24;  // 0.08 x 0.75 x 400
    p.smallTall = 2.4; // 0.08 x 0.125 x 240
    return p;
}

TEST(AboutTune, ParametersTakeTheRandomNumbersInOrder) {
    const std::vector<double> r = {0.5, 0.25, 0.75, 0.125, 0, 0.999999, 0.5, 0.2475, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7};
    std::size_t next = 0;
    // The generator is a lambda over a fixed list: r.at throws if more than fourteen numbers are
    // drawn, and the next check demands exactly fourteen.
    const FigureParameters p = DrawFigureParameters(400, 240, [&] { return r.at(next++); });
    EXPECT_EQ(next, r.size());
    // The first four draws scale the figure as in Fixed: 0.5 × 0.4 × 400 = 80 wide and 0.25 × 0.4
    // × 240 = 24 tall. The other ten draws become the periods.
    EXPECT_DOUBLE_EQ(p.wide, 80);
    EXPECT_DOUBLE_EQ(p.tall, 24);
    EXPECT_DOUBLE_EQ(p.smallWide, 24);
    EXPECT_DOUBLE_EQ(p.smallTall, 2.4);
    // 200 r + 50, integer part: 0 -> 50, 0.999999 -> 249, 0.2475 -> 99.5 -> 99.
    EXPECT_EQ(p.periods, (std::array<int, 10>{50, 249, 150, 99, 70, 90, 110, 130, 170, 190}));
}

TEST(AboutTune, WorkedTicks) {
    // One tick c with its expected colour, the three voices' intervals, and each voice's note and
    // velocity.
    struct Row {
        std::int64_t c;
        Rgb colour;
        std::array<int, 3> intervals;
        std::array<Note, 3> notes;
    };
    // At c = 100 and 250 the cosines are negative: the integer part goes toward minus
    // infinity (800 cos(250/61) = -660.3 -> 661), not toward zero.
    const Row rows[] = {
        {1, {4, 4, 3}, {53, 999, 5999}, {{{6, 61}, {99, 70}, {80, 100}}}},
        {100, {242, 254, 250}, {300, 255, 4137}, {{{77, 117}, {45, 23}, {26, 8}}}},
        {250, {255, 209, 83}, {133, 661, 5153}, {{{60, 120}, {75, 1}, {1, 59}}}},
        {40000, {170, 192, 123}, {173, 725, 5313}, {{{30, 100}, {80, 52}, {60, 67}}}},
        // The first voice's formula gives -21 here; the note is clamped to 0.
        {45617, {26, 30, 219}, {269, 994, 5985}, {{{0, 66}, {99, 70}, {80, 100}}}},
    };
    const FigureParameters p = Fixed();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c);
        EXPECT_EQ(FigureColour(p, row.c), row.colour);
        EXPECT_EQ(VoiceIntervals(p, row.c), row.intervals);
        for (int v = 0; v < 3; ++v) {
            // Note and velocity are checked separately for each voice, so a failure names the
            // voice and the field that differ.
            EXPECT_EQ(VoiceNote(v, p, row.c).note, row.notes[v].note) << "voice " << v;
            EXPECT_EQ(VoiceNote(v, p, row.c).velocity, row.notes[v].velocity) << "voice " << v;
        }
    }
}

TEST(AboutTune, LinesCircleTheCentreOfThePicture) {
    const FigureParameters p = Fixed();
    struct Row {
        std::int64_t c;
        Segment line;
    };
    const Row rows[] = {
        {1, {224.9065206848, 144.2115780118, 200.7717537083, 120.1550860810}},
        {500, {159.1342644503, 88.1552864320, 144.8961309621, 125.2031301963}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c);
        // Both ends of the line for a 400 × 240 picture must match the independently computed
        // values to within 1e-9.
        const Segment s = FigureLine(p, row.c, 400, 240);
        EXPECT_NEAR(s.x1, row.line.x1, 1e-9);
        EXPECT_NEAR(s.y1, row.line.y1, 1e-9);
        EXPECT_NEAR(s.x2, row.line.x2, 1e-9);
        EXPECT_NEAR(s.y2, row.line.y2, 1e-9);
    }
}

TEST(AboutTune, ALongRunKeepsEveryVoiceInRange) {
    // The fixed seed makes the four parameter sets and the whole sweep repeatable.
    std::mt19937 generator(20);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int set = 0; set < 4; ++set) {
        const FigureParameters p = DrawFigureParameters(377, 241, [&] { return unit(generator); });
        SCOPED_TRACE(set);
        // Lowest starts high and highest starts at zero, so the first sampled tick sets both.
        std::array<int, 3> lowest{1 << 30, 1 << 30, 1 << 30}, highest{};
        int lowestNote = 1 << 30;
        // Stepping by 29 samples about 138,000 ticks per set, enough to reach each extreme that
        // the checks after the loop require.
        for (std::int64_t c = 1; c < 4'000'000; c += 29) {
            const auto intervals = VoiceIntervals(p, c);
            for (int v = 0; v < 3; ++v) {
                lowest[v] = std::min(lowest[v], intervals[v]);
                highest[v] = std::max(highest[v], intervals[v]);
                const Note n = VoiceNote(v, p, c);
                // Notes must stay within 0–127 and velocities within 1–127 at every sampled tick.
                ASSERT_GE(n.note, 0) << c;
                ASSERT_LE(n.note, 127) << c;
                ASSERT_GE(n.velocity, 1) << c;
                ASSERT_LE(n.velocity, 127) << c;
                if (v == 0) lowestNote = std::min(lowestNote, n.note);
            }
            const Rgb colour = FigureColour(p, c);
            for (int component : {colour.red, colour.green, colour.blue}) {
                ASSERT_GE(component, 0);
                ASSERT_LE(component, 255);
            }
        }
        // The sweep reaches both ends of every range, and the first voice's clamp.
        EXPECT_EQ(lowest, (std::array<int, 3>{50, 200, 4000}));
        // The three voices' intervals span 50–305, 200–1000 and 4000–6000.
        EXPECT_EQ(highest, (std::array<int, 3>{305, 1000, 6000}));
        EXPECT_EQ(lowestNote, 0);
    }
}

TEST(AboutTune, OnlyThreeVoices) {
    // Voice numbers other than 0, 1 and 2 must throw; any exception type is accepted.
    EXPECT_ANY_THROW(VoiceNote(3, Fixed(), 1));
    EXPECT_ANY_THROW(VoiceNote(-1, Fixed(), 1));
}

}  // namespace
}  // namespace varkan
