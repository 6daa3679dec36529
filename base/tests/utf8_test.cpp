// The one UTF-8 codec: decoding at a position, appending, checking a whole text.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace brelmont;

// The bytes are a std::string so that the row with a zero byte keeps its length. In invalid rows
// the value is the first byte itself and the length is 1.
struct DecodeCase {
    const char* name;
    std::string bytes;
    char32_t value;
    std::size_t length;
    bool valid;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesTheFirstCharacter)
{
    const DecodeCase& c = GetParam();
    const utf8::Decoded d = utf8::DecodeAt(c.bytes, 0);
    EXPECT_EQ(d.valid, c.valid);
    EXPECT_EQ(d.length, c.length);
    EXPECT_EQ(d.value, c.value);
    // The whole text counts as valid only when its first character fills it: "a\xFF" decodes a
    // valid first character of length 1, but has 2 bytes. A new row must therefore not hold
    // several valid characters.
    EXPECT_EQ(utf8::IsValid(c.bytes), c.valid && c.length == c.bytes.size());
    if (c.valid) {
        std::string again;
        // Encoding the decoded value must give back the same bytes.
        utf8::Append(again, d.value);
        EXPECT_EQ(again, c.bytes.substr(0, c.length));
    }
}

// The euro row in numbers: 0xE2 keeps its low four bits, 2; adding 0x82 gives 0x82, and adding
// 0xAC gives 0x20AC.
INSTANTIATE_TEST_SUITE_P(Sequences, DecodeTest,
                         testing::Values(DecodeCase{"Ascii", "A", U'A', 1, true},
                                         DecodeCase{"Nul", std::string(1, '\0'), 0, 1, true},
                                         DecodeCase{"TwoBytes", "\xC3\xA4", 0xE4, 2, true},
                                         DecodeCase{"ThreeBytes", "\xE2\x82\xAC", 0x20AC, 3, true},
                                         DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", 0x1F600, 4, true},
                                         DecodeCase{"LoneContinuation", "\x80", 0x80, 1, false},
                                         DecodeCase{"Truncated", "\xE2\x82", 0xE2, 1, false},
                                         DecodeCase{"BrokenContinuation", "\xC3\x41", 0xC3, 1, false},
                                         DecodeCase{"NoLeadAbove0xF7", "\xF8\x80\x80\x80\x80", 0xF8, 1, false},
                                         DecodeCase{"SecondCharacterBroken", "a\xFF", U'a', 1, true}),
                         [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8, LengthsOfLeadBytes)
{
    EXPECT_EQ(utf8::SequenceLength(0x41), 1u);
    EXPECT_EQ(utf8::SequenceLength(0xC3), 2u);
    EXPECT_EQ(utf8::SequenceLength(0xE2), 3u);
    EXPECT_EQ(utf8::SequenceLength(0xF0), 4u);
    EXPECT_EQ(utf8::SequenceLength(0x80), 0u);
    EXPECT_EQ(utf8::SequenceLength(0xF8), 0u);
    // 0xBF is the last continuation byte and 0xC0 the first value after that range.
    EXPECT_TRUE(utf8::IsContinuation(0xBF));
    EXPECT_FALSE(utf8::IsContinuation(0xC0));
}

} // namespace
