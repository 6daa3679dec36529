/*
 * Checks the text functions behind the LoadBitmap dialog without any window. One table of
 * parameter sets feeds three tests, for the full line with its comment, for the command alone and
 * for the flags text, so a new case in LineCases() is checked in all three ways. Smaller tables
 * and single tests cover the class lookup, the choice lists, the hex digits and the splitting of a
 * picture's path. The expected texts are written out in full, blanks included, because the format
 * keeps a separator even where a value is empty.
 */
#include "generators/bitmaps/loadbitmap.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

// The dialog's state after "stone.bmp" was loaded and red 255, green 128, blue 0 picked.
LoadBitmapParams Stone()
{
    LoadBitmapParams p;
    p.classNumber = "3";
    p.transparency = "E8";
    p.red = "FF";
    p.green = "80";
    p.blue = "00";
    p.bitmap = "stone.bmp";
    p.usedBitmap = "stone.bmp";
    p.variantBase = "stone";
    p.variantExtension = ".bmp";
    return p;
}

// One row of the table: the input, the whole expected line and the expected flags text. The
// pointers are not owned; they refer to string literals, which outlive the tests.
struct LineCase {
    const char* name;
    LoadBitmapParams params;
    const char* line;
    const char* flags;
};

// Takes the parameters by value, so the caller's local p is copied in and then moved into the row.
LineCase Case(const char* name, LoadBitmapParams p, const char* line, const char* flags)
{
    return {name, std::move(p), line, flags};
}

// Each block starts from a parameter set of its own, so nothing set for one case reaches the next.
std::vector<LineCase> LineCases()
{
    std::vector<LineCase> cases;
    {
        LoadBitmapParams p; // defaults, class "building" looked up, nothing loaded or picked
        // The class number has no usable default and is set here, while EF and bitmap.bmp in the
        // expected line come from the struct itself. The empty colour texts leave a bare 0x each.
        p.classNumber = "6";
        cases.push_back(Case("Defaults", p,
                             "LoadBitmap( 0 6 EF 0x 0x 0x bitmap.bmp ) ; used bitmap:  additional bitmaps:    ", ""));
    }
    {
        LoadBitmapParams p = Stone();
        // The variant letters stand directly before the class number: L and W with class 3 give
        // LW3.
        p.night = p.winter = true;
        cases.push_back(Case("NightAndWinter", p,
                             "LoadBitmap( 0 LW3 E8 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone.bmp "
                             "additional bitmaps: stone_LM.bmp stone_WI.bmp  ",
                             "_LM.bmp, _WI.bmp, "));
    }
    {
        LoadBitmapParams p = Stone();
        // Spring is the last of the four names. The blank after the colon and the three separators
        // of the empty names make four blanks before stone_SP.bmp.
        p.spring = true;
        p.classNumber = "1";
        cases.push_back(Case("SpringOnly", p,
                             "LoadBitmap( 0 S1 E8 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone.bmp "
                             "additional bitmaps:    stone_SP.bmp",
                             " _SP.bmp, "));
    }
    {
        LoadBitmapParams p = Stone();
        // Shows the fixed order in the command, L W F S, and the same order of names in the
        // comment.
        p.night = p.winter = p.autumn = p.spring = true;
        p.classNumber = "6";
        p.transparency = "EF";
        cases.push_back(Case("AllVariantsInOrder", p,
                             "LoadBitmap( 0 LWFS6 EF 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone.bmp "
                             "additional bitmaps: stone_LM.bmp stone_WI.bmp stone_FA.bmp stone_SP.bmp",
                             "_LM.bmp, _WI.bmp, _FA.bmp,  _SP.bmp, "));
    }
    {
        LoadBitmapParams p = Stone();
        // The two unchecked variants in the middle leave their separators, so three blanks lie
        // between the night and the spring name.
        p.night = p.spring = true;
        cases.push_back(Case("NightAndSpring", p,
                             "LoadBitmap( 0 LS3 E8 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone.bmp "
                             "additional bitmaps: stone_LM.bmp   stone_SP.bmp",
                             "_LM.bmp,  _SP.bmp, "));
    }
    {
        LoadBitmapParams p; // a variant before any load: the bare suffix is its name
        p.classNumber = "6";
        // The name in the line has no extension because none was loaded, yet the flags text says
        // "_LM.bmp, ": its ".bmp" is fixed and does not come from variantExtension.
        p.night = true;
        cases.push_back(Case("VariantBeforeLoad", p,
                             "LoadBitmap( 0 L6 EF 0x 0x 0x bitmap.bmp ) ; used bitmap:  additional bitmaps: _LM   ",
                             "_LM.bmp, "));
    }
    {
        LoadBitmapParams p = Stone(); // a typed file name changes the command, not the comment
        p.bitmap = "other.bmp";
        p.autumn = true;
        cases.push_back(Case("TypedFileName", p,
                             "LoadBitmap( 0 F3 E8 0xFF 0x80 0x00 other.bmp ) ; used bitmap: stone.bmp "
                             "additional bitmaps:   stone_FA.bmp ",
                             "_FA.bmp, "));
    }
    {
        LoadBitmapParams p; // the substitution: used bitmap without extension
        p.classNumber = "3";
        p.night = true;
        p.red = "FF";
        p.green = "80";
        p.blue = "00";
        p.bitmap = "stone.bmp";
        // The used bitmap is written as given, while the variant still gets its extension from
        // variantExtension; the two fields do not depend on each other.
        p.usedBitmap = "stone";
        p.variantBase = "stone";
        p.variantExtension = ".bmp";
        cases.push_back(Case("Substitution", p,
                             "LoadBitmap( 0 L3 EF 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone "
                             "additional bitmaps: stone_LM.bmp   ",
                             "_LM.bmp, "));
    }
    {
        LoadBitmapParams p; // texts are taken as they stand, empty ones too
        // The empty class and transparency leave three blanks between the leading 0 and the first
        // colour, and the empty file name leaves two before the bracket.
        p.classNumber = "";
        p.transparency = "";
        p.red = "0";
        p.green = "0";
        p.blue = "0";
        p.bitmap = "";
        cases.push_back(
            Case("EmptyTexts", p, "LoadBitmap( 0   0x0 0x0 0x0  ) ; used bitmap:  additional bitmaps:    ", ""));
    }
    return cases;
}

class LoadBitmapLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LoadBitmapLineTest, WritesOneLine)
{
    // Comparing the whole vector also proves that exactly one line is returned.
    EXPECT_EQ(BuildLoadBitmap(GetParam().params), std::vector<std::string>{GetParam().line});
}

TEST_P(LoadBitmapLineTest, CommandIsTheLineUpToItsBracket)
{
    const std::string line = GetParam().line;
    // find() gives the position of the blank before the bracket, and + 2 keeps that blank and the
    // bracket itself. What is cut off is the semicolon with the comment behind it.
    EXPECT_EQ(LoadBitmapCommand(GetParam().params), line.substr(0, line.find(" ) ;") + 2));
}

TEST_P(LoadBitmapLineTest, FlagsJoinTheCheckedVariants)
{
    EXPECT_EQ(LoadBitmapFlags(GetParam().params), GetParam().flags);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, LoadBitmapLineTest, testing::ValuesIn(LineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadBitmapCommandTest, FixedFormOfTheQuickShapes)
{
    LoadBitmapParams p;
    // Transparency is left alone, so this also pins the default EF.
    p.classNumber = "6";
    p.red = "FF";
    p.green = "FF";
    p.blue = "00";
    p.bitmap = "standard.bmp";
    EXPECT_EQ(LoadBitmapCommand(p) + " ;", "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;");
}

// The label is kept apart from the looked-up name because names such as "" or "building " cannot
// serve as test names.
struct ClassCase {
    const char* label;
    const char* name;
    std::optional<std::string> number;
};
class LoadBitmapClassTest : public testing::TestWithParam<ClassCase> {};
// Case and blanks count, and a number typed as text is not accepted. std::nullopt marks a name
// without a number.
TEST_P(LoadBitmapClassTest, LooksTheNameUpExactly)
{
    EXPECT_EQ(LoadBitmapClassNumber(GetParam().name), GetParam().number);
}
INSTANTIATE_TEST_SUITE_P(Classes, LoadBitmapClassTest,
                         testing::Values(ClassCase{"Aircraft", "aircraft", "1"}, ClassCase{"Unknown", "unknown", "2"},
                                         ClassCase{"Water", "water", "3"}, ClassCase{"Sky", "sky", "4"},
                                         ClassCase{"Ground", "ground", "6"}, ClassCase{"Building", "building", "6"},
                                         ClassCase{"EmptyEntry", "", std::nullopt},
                                         ClassCase{"OtherCase", "Building", std::nullopt},
                                         ClassCase{"TrailingBlank", "building ", std::nullopt},
                                         ClassCase{"Number", "5", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LoadBitmapListsTest, ClassListEndsInAnEmptyEntryAndEveryOtherNameHasANumber)
{
    const auto& names = LoadBitmapClassNames();
    // ASSERT stops the test here if the size is wrong, so back() below is not called on an empty
    // list.
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names.back(), "");
    // Written as i + 1 < size() to leave out the empty last entry without subtracting from an
    // unsigned value.
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        EXPECT_TRUE(LoadBitmapClassNumber(names[i]).has_value()) << names[i];
}

TEST(LoadBitmapListsTest, TransparenciesLackE9)
{
    // Fifteen entries, E0 to EF with E9 left out, in the order in which the dialog lists them.
    EXPECT_EQ(LoadBitmapTransparencies(), (std::vector<std::string>{"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7",
                                                                    "E8", "EA", "EB", "EC", "ED", "EE", "EF"}));
}

TEST(LoadBitmapHexTest, TwoUpperCaseDigits)
{
    EXPECT_EQ(LoadBitmapHexComponent(0), "00");
    // A value below 16 gets a leading zero, so 10 is "0A" and not "A".
    EXPECT_EQ(LoadBitmapHexComponent(10), "0A");
    EXPECT_EQ(LoadBitmapHexComponent(128), "80");
    EXPECT_EQ(LoadBitmapHexComponent(255), "FF");
}

struct PathCase {
    const char* label;
    const char* path;
    LoadedBitmapNames names;
};
class SplitBitmapPathTest : public testing::TestWithParam<PathCase> {};
// The parts are compared one by one, so a failure shows which of them is wrong.
TEST_P(SplitBitmapPathTest, GivesFolderFileBaseAndExtension)
{
    const LoadedBitmapNames got = SplitBitmapPath(GetParam().path);
    const LoadedBitmapNames& want = GetParam().names;
    EXPECT_EQ(got.folder, want.folder);
    EXPECT_EQ(got.fileName, want.fileName);
    EXPECT_EQ(got.baseName, want.baseName);
    EXPECT_EQ(got.extension, want.extension);
}
// The path is cut at the last slash and the file name at its last dot, which stays with the
// extension: roof.tile.BMP gives "roof.tile" and ".BMP", its case unchanged. A dot in the folder
// does not count, a leading dot leaves the base empty, and a file directly under the root keeps
// "/" as its folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, SplitBitmapPathTest,
    testing::Values(PathCase{"Plain", "/home/me/scenery/stone.bmp", {"/home/me/scenery", "stone.bmp", "stone", ".bmp"}},
                    PathCase{"LastDot", "/scenery/roof.tile.BMP", {"/scenery", "roof.tile.BMP", "roof.tile", ".BMP"}},
                    PathCase{"NoDot", "/scenery/noextension", {"/scenery", "noextension", "noextension", ""}},
                    PathCase{"Root", "/stone.bmp", {"/", "stone.bmp", "stone", ".bmp"}},
                    PathCase{"DotInFolderOnly", "/my.folder/stone", {"/my.folder", "stone", "stone", ""}},
                    PathCase{"LeadingDot", "/scenery/.hidden", {"/scenery", ".hidden", "", ".hidden"}},
                    PathCase{"NoFolder", "stone.bmp", {"", "stone.bmp", "stone", ".bmp"}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace brelmont
