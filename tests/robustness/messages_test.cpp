// Failure messages that a user can read: a long typed value is shortened, a character that
// 8-bit text cannot hold is named by its code and, for side files, with the file.
#include "base/errors.h"
#include "base/textfile.h"
#include "generators/common/numberforms.h"
#include "generators/common/sidefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace brelmont {
namespace {

// typed is a std::string and not a char pointer because one of the cases holds a NUL in its
// middle.
struct Conversion {
    const char* name;
    std::string typed;
    std::string message;
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionMessageTest : public testing::TestWithParam<Conversion> {};

// An exception of another type is not caught here and reaches GoogleTest, which reports it as a
// failure of the case.
TEST_P(ConversionMessageTest, QuotesTheValueShortened)
{
    try {
        ParseInteger(GetParam().typed);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below is not entered.
        FAIL() << "converted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Exactly as long as the longest value quoted whole: k40 comes back uncut, while k40 + "x", at 41
// characters, loses its last one to an ellipsis.
const std::string k40(40, '9');

// The limit counts characters, not bytes: the euro sign and 39 letters make 40 characters but 42
// bytes in UTF-8, and are kept whole. The control character case needs its explicit length 4 (5,
// NUL, 5, 0x01), as the text would otherwise end at the NUL; its literal is split so that "\0" and
// "5" are not read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Values, ConversionMessageTest,
    testing::Values(Conversion{"Short", "1.5", "'1.5' is not a valid integer value"},
                    Conversion{"TwentyDigits", "99999999999999999999",
                               "'99999999999999999999' is not a valid integer value"},
                    Conversion{"FortyCharactersWhole", k40, "'" + k40 + "' is not a valid integer value"},
                    Conversion{"FortyOneCharactersCut", k40 + "x", "'" + k40 + "\u2026' is not a valid integer value"},
                    Conversion{"PageOfTextCutAfterForty", std::string(10000, '7'),
                               "'" + std::string(40, '7') + "\u2026' is not a valid integer value"},
                    // Cut between characters, never inside one.
                    Conversion{"CutBetweenCharacters", "\u20AC" + std::string(39, 'a') + "\u6F22\u5B57",
                               "'\u20AC" + std::string(39, 'a') + "\u2026' is not a valid integer value"},
                    // A NUL would end the message where it stands.
                    Conversion{"ControlCharactersShown",
                               std::string("5\0"
                                           "5\x01",
                                           4),
                               "'5?5?' is not a valid integer value"},
                    Conversion{"TabKept", "\t1", "'\t1' is not a valid integer value"}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST(ConversionMessage, FloatingValuesAreShortenedToo)
{
    try {
        // The value has 102 characters and its comma lies past the cut, so the message shows just
        // the first 40 digits.
        ParseFloat(std::string(100, '1') + ",5");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '1') + "\u2026' is not a valid floating point value");
    }
}

struct Unmappable {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const Unmappable& c, std::ostream* os)
{
    *os << c.name;
}

class UnmappableMessageTest : public testing::TestWithParam<Unmappable> {};

TEST_P(UnmappableMessageTest, NamesLineCharacterAndCode)
{
    try {
        EncodeTextFile(GetParam().text);
        FAIL() << "encoded";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, UnmappableMessageTest,
    testing::Values(
        // An invisible mark: without its code the message would show nothing.
        Unmappable{"LeftToRightMark", "a\nb\u200E\n",
                   "Line 2 holds the character \"\u200E\" (U+200E), which 8-bit text cannot hold. Nothing was saved."},
        Unmappable{"Han", "\u6F22\u5B57\n",
                   "Line 1 holds the character \"\u6F22\" (U+6F22), which 8-bit text cannot hold. Nothing was saved."},
        Unmappable{"BeyondTheBasicPlane", "x\n\ny\U0001F600",
                   "Line 3 holds the character \"\U0001F600\" (U+1F600), which 8-bit text cannot hold. Nothing was "
                   "saved."}),
    [](const testing::TestParamInfo<Unmappable>& info) { return std::string(info.param.name); });

TEST(UnmappableMessage, SideFileSaveNamesTheFile)
{
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("brelmont-messages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string one = (dir / "varlist1.ini").string();
    const std::string two = (dir / "varlist2.ini").string();
    try {
        SaveSideFiles({{one, {"30A"}}, {two, {"ok", "angle \u03B1"}}});
        FAIL();
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Line 2 of " + two +
                                             " holds the character \"\u03B1\" (U+03B1), which 8-bit text cannot "
                                             "hold. Nothing was saved.");
    }
    // The first file would exist by now if the files were written one after the other; its absence
    // shows that the second was encoded before anything was put in place.
    EXPECT_FALSE(std::filesystem::exists(one));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace brelmont
