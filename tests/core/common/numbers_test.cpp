#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numbers.h"

namespace varkan {
namespace {

struct ReadCase { const char* text; double value; };

TEST(Numbers, LenientReadingTakesTheLeadingNumber) {
    const ReadCase cases[] = {
        {"12", 12}, {"  12.5abc", 12.5}, {"abc", 0}, {"", 0}, {"-3", -3}, {"+.5", 0.5},
        {"1e3", 1000}, {"1e", 1}, {"1e+", 1}, {"2.5E-2x", 0.025}, {".", 0}, {"-", 0},
        {"7.", 7}, {"1,5", 1}, {"1e-400", 0}, {"  -0", 0}, {"12 34", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadLenient(c.text), c.value);
    }
    EXPECT_THROW(ReadLenient("1e400"), Error);
}

TEST(Numbers, StrictReadingWantsTheWholeText) {
    const ReadCase good[] = {{"12", 12}, {" 12.5 ", 12.5}, {"-0.25", -0.25}, {"1E5", 1e5},
                             {".5", 0.5}, {"5.", 5}, {"+3", 3}};
    for (const auto& c : good) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadStrict(c.text), c.value);
        EXPECT_TRUE(IsNumber(c.text));
    }
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", "1e", "--1", ".", "1 2"}) {
        SCOPED_TRACE(bad);
        try {
            ReadStrict(bad);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::TypeMismatch);
            EXPECT_STREQ(e.what(), "Type mismatch");
        }
        EXPECT_FALSE(IsNumber(bad));
    }
    try {
        ReadStrict("1e400");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Overflow);
    }
}

// Persian keyboards type U+06F0.. digits, Arabic ones U+0660.., both U+066B as the
// decimal separator: each reading takes them as ASCII, and rejects what it rejected before.
TEST(Numbers, PersianAndArabicIndicDigitsReadAsAscii) {
    const ReadCase lenient[] = {
        {"۱۲abc", 12}, {"١٢", 12}, {"  ۱۲٫۵ متر", 12.5}, {"-۰٫۲۵", -0.25}, {"۱e۳", 1000},
        {"١٫٥", 1.5}, {"۱2٫5", 12.5}, {"٫", 0}, {"ب۱", 0}, {"۱۲,۵", 12},
    };
    for (const auto& c : lenient) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadLenient(c.text), c.value);
    }
    const ReadCase strict[] = {{"۱۲٫۵", 12.5}, {" ٣٤ ", 34}, {"۹۹۹۹E-۴", 0.9999}, {"٫۵", 0.5}};
    for (const auto& c : strict) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadStrict(c.text), c.value);
        EXPECT_TRUE(IsNumber(c.text));
    }
    for (const char* bad : {"۱۲a", "۱۲٫۵٫۱", "۱ ۲", "٬۱", "\xD9", "۱\xDB"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadStrict(bad), Error);
        EXPECT_FALSE(IsNumber(bad));
    }
    EXPECT_EQ(ReadInteger("۲٫۵"), 2);
    EXPECT_EQ(ReadInteger("٣٢٧٦٧"), 32767);
    EXPECT_THROW(ReadInteger("۳۲۷۶۸"), Error);
    EXPECT_THROW(ReadLenient("۱e۴۰۰"), Error);
}

TEST(Numbers, IntegerReadingRoundsHalfToEvenWithin16Bits) {
    struct C { const char* text; int value; } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"0.5", 0}, {"1.4999", 1}, {"32767", 32767},
        {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadInteger(c.text), c.value);
    }
    for (const char* big : {"32767.5", "32768", "-32769", "1e10"}) {
        SCOPED_TRACE(big);
        try {
            ReadInteger(big);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::Overflow);
        }
    }
    EXPECT_THROW(ReadInteger("x"), Error);
}

TEST(Numbers, NumberTextHasFifteenSignificantDigits) {
    struct C { double value; const char* text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {14, "14"}, {0.5, "0.5"}, {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {2.0 / 3.0, "0.666666666666667"},
        {304.8, "304.8"}, {169.901, "169.901"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"}, {1.5e20, "1.5E+20"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"}, {1234567890123456.0, "1.23456789012346E+15"}, {1e100, "1E+100"},
        {1e-300, "1E-300"}, {-7.5e-7, "-7.5E-07"}, {99999999999999.94, "99999999999999.9"}, {99999999999999.96, "100000000000000"},
        {999999999999999.5, "1E+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText(c.value), c.text);
    }
}

TEST(Numbers, RoundingGoesHalfToEvenOnTheWrittenDigits) {
    struct C { double value; int decimals; double expected; } cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.5, 0, 0}, {1.5, 0, 2}, {9.5, 0, 10},
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.675, 2, 2.68}, {1.005, 2, 1.0},
        {154.4437, 1, 154.4}, {0.4699, 2, 0.47}, {12.3456, 3, 12.346}, {12.3, 5, 12.3},
        {0.0004, 3, 0}, {0.0005, 3, 0}, {0.0015, 3, 0.002}, {99.95, 1, 100.0}, {-0.45, 1, -0.4},
        {123456.5, 0, 123456}, {1e-20, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.expected);
    }
}

// The conversions must not follow the process locale. Under a French numeric locale
// strtod and printf use ",": ours must still read and write ".".
TEST(Numbers, ConversionsIgnoreAFrenchLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* french = nullptr;
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "fr_CA.UTF-8"}) {
        if ((french = std::setlocale(LC_NUMERIC, name))) break;
    }
    if (french) EXPECT_EQ(std::strtod("1,5", nullptr), 1.5) << "the French locale is not in effect";
    EXPECT_DOUBLE_EQ(ReadStrict("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(ReadLenient("2.25 m"), 2.25);
    EXPECT_EQ(NumberText(1.5), "1.5");
    EXPECT_EQ(NumberText(1.5e-7), "1.5E-07");
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.675, 2), 2.68);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!french) GTEST_SKIP() << "no French locale on this machine (the test script generates one)";
}

}  // namespace
}  // namespace varkan
