#include "base/errors.h"
#include "generators/common/numberforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brelmont {
namespace {

struct IntCase {
    long long value;
    const char* text;
};
class FormatIntTest : public testing::TestWithParam<IntCase> {};
TEST_P(FormatIntTest, Writes)
{
    EXPECT_EQ(FormatInt(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, FormatIntTest,
                         testing::Values(IntCase{0, "0"}, IntCase{15, "15"}, IntCase{-90, "-90"},
                                         IntCase{65534, "65534"}, IntCase{-2147483648LL, "-2147483648"}));

struct HexCase {
    std::uint32_t value;
    const char* text;
};
class FormatHexTest : public testing::TestWithParam<HexCase> {};
TEST_P(FormatHexTest, WritesEightUpperCaseDigits)
{
    EXPECT_EQ(FormatHex8(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, FormatHexTest,
                         testing::Values(HexCase{0, "00000000"}, HexCase{42, "0000002A"},
                                         HexCase{0xDEADBEEF, "DEADBEEF"}, HexCase{0xFFFFFFFF, "FFFFFFFF"}));

struct FloatCase {
    double value;
    const char* sep;
    const char* text;
};

class FormatFixed1Test : public testing::TestWithParam<FloatCase> {};
TEST_P(FormatFixed1Test, Writes)
{
    EXPECT_EQ(FormatFixed1(GetParam().value, GetParam().sep), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixed1Test,
    testing::Values(FloatCase{2.5, ".", "2.5"}, FloatCase{0.3, ".", "0.3"}, FloatCase{-12.0, ".", "-12.0"},
                    FloatCase{0.0, ".", "0.0"}, FloatCase{25 * 0.1f, ".", "2.5"}, // single precision noise
                    FloatCase{3 * 0.1f, ".", "0.3"}, FloatCase{0.25, ".", "0.3"}, // half away from zero
                    FloatCase{-0.25, ".", "-0.3"}, FloatCase{0.04, ".", "0.0"}, FloatCase{-0.04, ".", "0.0"},
                    FloatCase{123.45, ".", "123.5"}, // four significant digits are worked out
                    FloatCase{1.24996, ".", "1.2"},  // rounded once, not first to 1.250
                    FloatCase{0.96, ".", "1.0"}, FloatCase{-0.05, ".", "-0.1"}, FloatCase{1234.56, ".", "1235.0"},
                    FloatCase{9999.9, ".", "1E+4"}, FloatCase{12345.0, ".", "1.235E+4"},
                    FloatCase{-98765.0, ".", "-9.877E+4"}, FloatCase{2.5, ",", "2,5"},
                    FloatCase{12345.0, ",", "1,235E+4"}));

struct GeneralCase {
    double value;
    int precision;
    int expDigits;
    const char* sep;
    const char* text;
};
class FormatGeneralTest : public testing::TestWithParam<GeneralCase> {};
TEST_P(FormatGeneralTest, Writes)
{
    const GeneralCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.precision, c.expDigits, c.sep), c.text);
}
INSTANTIATE_TEST_SUITE_P(
    General4, FormatGeneralTest,
    testing::Values(GeneralCase{1.0, 4, 4, ".", "1"}, GeneralCase{0.5, 4, 4, ".", "0.5"},
                    GeneralCase{1.25, 4, 4, ".", "1.25"}, GeneralCase{0.0, 4, 4, ".", "0"},
                    GeneralCase{-2.5, 4, 4, ".", "-2.5"}, GeneralCase{1.23456, 4, 4, ".", "1.235"},
                    GeneralCase{0.00012345, 4, 4, ".", "0.0001235"}, GeneralCase{9999.0, 4, 4, ".", "9999"},
                    GeneralCase{9999.5, 4, 4, ".", "1E+0004"}, // rounding adds a fifth digit
                    GeneralCase{12345.0, 4, 4, ".", "1.235E+0004"}, GeneralCase{-12345.0, 4, 4, ".", "-1.235E+0004"},
                    GeneralCase{0.000001, 4, 4, ".", "1E-0006"}, GeneralCase{0.00001, 4, 4, ".", "0.00001"},
                    GeneralCase{0.0000099999, 4, 4, ".", "0.00001"}, GeneralCase{0.0000099, 4, 4, ".", "9.9E-0006"},
                    GeneralCase{1.25, 4, 4, ",", "1,25"}));
INSTANTIATE_TEST_SUITE_P(General15, FormatGeneralTest,
                         testing::Values(GeneralCase{0.1, 15, 0, ".", "0.1"},
                                         GeneralCase{1.0 / 3.0, 15, 0, ".", "0.333333333333333"},
                                         GeneralCase{123456789012345.0, 15, 0, ".", "123456789012345"},
                                         GeneralCase{1234567890123456.0, 15, 0, ".", "1.23456789012346E+15"},
                                         GeneralCase{-0.75, 15, 0, ".", "-0.75"}, GeneralCase{1e-7, 15, 0, ".", "1E-7"},
                                         GeneralCase{0.75, 15, 0, ",", "0,75"}));

struct ParseCase {
    const char* text;
    int value;
};
class ParseIntegerTest : public testing::TestWithParam<ParseCase> {};
TEST_P(ParseIntegerTest, Reads)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Accepted, ParseIntegerTest,
                         testing::Values(ParseCase{"0", 0}, ParseCase{"15", 15}, ParseCase{"-90", -90},
                                         ParseCase{"+7", 7}, ParseCase{"007", 7}, ParseCase{"2147483647", 2147483647},
                                         ParseCase{"-2147483648", -2147483647 - 1}));

class ParseIntegerRejectTest : public testing::TestWithParam<const char*> {};
TEST_P(ParseIntegerRejectTest, ThrowsWithTheTypedText)
{
    const char* text = GetParam();
    try {
        ParseInteger(text);
        FAIL() << "accepted " << text;
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
}
INSTANTIATE_TEST_SUITE_P(Rejected, ParseIntegerRejectTest,
                         testing::Values("", "-", "+", "1.5", "abc", "--1", "+-1", " 5", "5 ", "2147483648",
                                         "99999999999999999999"));

TEST(ParseFloat, ReadsWithTheGivenSeparator)
{
    EXPECT_DOUBLE_EQ(ParseFloat("1.25"), 1.25);
    EXPECT_DOUBLE_EQ(ParseFloat("-0,5", ","), -0.5);
    EXPECT_DOUBLE_EQ(ParseFloat("3"), 3.0);
    EXPECT_DOUBLE_EQ(ParseFloat("1E3"), 1000.0);
    EXPECT_THROW(ParseFloat("1,25", "."), ConversionError);
    EXPECT_THROW(ParseFloat(""), ConversionError);
    EXPECT_THROW(ParseFloat("."), ConversionError);
    EXPECT_THROW(ParseFloat("1e"), ConversionError);
}

} // namespace
} // namespace brelmont
