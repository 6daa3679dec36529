/*
 * Checks the text that a library object turns into and the identifier inside it, with plain values
 * and no window. ObjectIdFromDraws reduces four random draws to hexadecimal parts, the parts go
 * into LibraryObjectParams, and LibraryObjectLines renders that record as eleven lines. Scale text
 * passes through ParseScale first, so reading and printing are checked together. One worked
 * identifier links the drawing tests with the rendering tests.
 */
#include "base/errors.h"
#include "generators/library/libraryobject.h"

#include <gtest/gtest.h>

#include <set>

namespace brelmont {
namespace {

// Comes from using 123456789 as the draw for all four parts. The first is 123456789 mod 99999999 =
// 23456790, or 0165EC16 in hexadecimal, and the second is 123456789 mod 10000000 = 3456789, or
// 0034BF15.
const ObjectId kExampleId = {"0165EC16", "0034BF15", "0184BF80", "03625C99"};

// Leaves id and decimalSeparator at the struct's own initial values, so a test whose result
// depends on either must set it.
LibraryObjectParams Defaults()
{
    LibraryObjectParams p;
    p.power = 0;
    p.size = 0;
    p.scale = 1.0f;
    p.type = "0x401";
    p.name = "MyObject";
    return p;
}

// The comparison is exact, so blanks at line ends count. The order also fixes index 4 for ObjId
// and index 6 for LibObj, which the parameterised tests below rely on.
TEST(LibraryObjectTest, ElevenLinesOfTheWorkedExample)
{
    LibraryObjectParams p = Defaults();
    p.id = kExampleId;
    const std::vector<std::string> expected = {
        ";       Start of LibraryObject ",
        " ",
        "Header( 1 90 -89 -180 -179 ) ; object header",
        " ",
        "ObjId( 0165EC16 0034BF15 0184BF80 03625C99 ) ",
        " ",
        "LibObj( PWR 0 SIZE 0 SCALE 1 TYPE 0x401 NAME MyObject ) ",
        " ",
        " ",
        " ",
        "EndObj ; End of LibraryObject ",
    };
    EXPECT_EQ(LibraryObjectLines(p), expected);
}

struct ObjIdCase {
    const char* label;
    ObjectId id;
    const char* line;
};

// Shown in test names and failures.
void PrintTo(const ObjIdCase& c, std::ostream* os)
{
    *os << c.label;
}

class ObjIdLineTest : public ::testing::TestWithParam<ObjIdCase> {};

TEST_P(ObjIdLineTest, FifthLine)
{
    LibraryObjectParams p = Defaults();
    p.id = GetParam().id;
    EXPECT_EQ(LibraryObjectLines(p)[4], GetParam().line);
}

// Empty parts keep their separators: four empty parts leave five blanks between the parentheses,
// and a lone fourth part has four blanks before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjIdLineTest,
    ::testing::Values(ObjIdCase{"before the first draw", {"", "", "", ""}, "ObjId(     ) "},
                      ObjIdCase{"only the personal identifier", {"", "", "", "00ABCDEF"}, "ObjId(    00ABCDEF ) "},
                      ObjIdCase{"drawn", kExampleId, "ObjId( 0165EC16 0034BF15 0184BF80 03625C99 ) "}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "before the first draw"
        // becomes before_the_first_draw. Labels must still differ after the replacement, because
        // duplicate test names are rejected.
        std::string s = info.param.label;
        for (char& c : s)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return s;
    });

struct LibObjCase {
    int power;
    int size;
    const char* scaleText;
    const char* separator;
    const char* type;
    const char* name;
    const char* line;
    // Scale as LibraryDefaultLines writes it, with up to 15 significant digits, whereas the LibObj
    // line carries a shorter form.
    const char* storedScale;
};

// Shown in test names and failures.
void PrintTo(const LibObjCase& c, std::ostream* os)
{
    *os << c.line;
}

class LibObjLineTest : public ::testing::TestWithParam<LibObjCase> {};

TEST_P(LibObjLineTest, LineAndDefaults)
{
    const LibObjCase& c = GetParam();
    LibraryObjectParams p = Defaults();
    p.power = c.power;
    p.size = c.size;
    // The text becomes a single-precision value here, so "0.10" prints as 0.1 in the line and as
    // 0.100000001490116, the nearest float written out, in the defaults.
    p.scale = ParseScale(c.scaleText, c.separator);
    p.type = c.type;
    p.name = c.name;
    p.decimalSeparator = c.separator;
    EXPECT_EQ(LibraryObjectLines(p)[6], c.line);
    const std::vector<std::string> defaults = {std::to_string(c.power), std::to_string(c.size), c.storedScale, c.type,
                                               c.name};
    EXPECT_EQ(LibraryDefaultLines(p), defaults);
}

// The last case reads and writes the scale with a comma, passes a negative size through unchanged,
// and shows that an empty type or name leaves two blanks in a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibObjLineTest,
    ::testing::Values(LibObjCase{0, 0, "1.0", ".", "0x401", "MyObject",
                                 "LibObj( PWR 0 SIZE 0 SCALE 1 TYPE 0x401 NAME MyObject ) ", "1"},
                      LibObjCase{100, 7, "0.5", ".", "0x101", "Tower",
                                 "LibObj( PWR 100 SIZE 7 SCALE 0.5 TYPE 0x101 NAME Tower ) ", "0.5"},
                      LibObjCase{255, 120, "0.1", ".", "0x203", "\"My Hangar\"",
                                 "LibObj( PWR 255 SIZE 120 SCALE 0.1 TYPE 0x203 NAME \"My Hangar\" ) ",
                                 "0.100000001490116"},
                      LibObjCase{0, 0, "0.10", ".", "0x401", "A", "LibObj( PWR 0 SIZE 0 SCALE 0.1 TYPE 0x401 NAME A ) ",
                                 "0.100000001490116"},
                      LibObjCase{0, 0, "0.01", ".", "0x401", "A",
                                 "LibObj( PWR 0 SIZE 0 SCALE 0.01 TYPE 0x401 NAME A ) ", "0.00999999977648258"},
                      LibObjCase{0, 0, "0.001", ".", "0x401", "A",
                                 "LibObj( PWR 0 SIZE 0 SCALE 0.001 TYPE 0x401 NAME A ) ", "0.00100000004749745"},
                      LibObjCase{0, -3, "0,5", ",", "", "", "LibObj( PWR 0 SIZE -3 SCALE 0,5 TYPE  NAME  ) ", "0,5"}));

TEST(LibraryObjectTest, ScaleThatIsNoSinglePrecisionNumberIsRefused)
{
    // "1,0" fails because the separator passed is a point, and "1e39" because a float ends near
    // 3.4e38, although a double could hold it.
    for (const char* text : {"", "1,0", "abc", "1e39", "-1e300"}) {
        try {
            ParseScale(text, ".");
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

struct DrawCase {
    std::uint32_t draw;
    ObjectId id;
};

// Shown in test names and failures.
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.draw;
}

class ObjectIdFromDrawsTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ObjectIdFromDrawsTest, EachPartIsItsDrawModuloItsNumber)
{
    const std::uint32_t r = GetParam().draw;
    EXPECT_EQ(ObjectIdFromDraws({r, r, r, r}), GetParam().id);
}

// The draw 99999999 equals the first modulus, so that part wraps to zero, while the second becomes
// 9999999, or 0098967F.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectIdFromDrawsTest,
                         ::testing::Values(DrawCase{123456789u, kExampleId},
                                           DrawCase{0u, {"00000000", "00000000", "00000000", "00000000"}},
                                           DrawCase{0x7FFFFFFFu, {"02D48B14", "007230FF", "055BE2C6", "00D1F07F"}},
                                           DrawCase{99999999u, {"00000000", "0098967F", "001ED36A", "01FC7083"}}));

// A supplied identifier replaces the fourth draw, so the 5 leaves no trace. Without one, 66678909
// gives 00000001, because the fourth modulus is 66678908.
TEST(LibraryObjectTest, PersonalIdentifierTakesTheFourthPlace)
{
    EXPECT_EQ(ObjectIdFromDraws({123456789u, 123456789u, 123456789u, 5u}, std::string("00C0FFEE")),
              (ObjectId{"0165EC16", "0034BF15", "0184BF80", "00C0FFEE"}));
    // Every part from its own draw.
    EXPECT_EQ(ObjectIdFromDraws({1u, 2u, 3u, 66678909u}), (ObjectId{"00000001", "00000002", "00000003", "00000001"}));
}

TEST(LibraryObjectTest, ReduceDrawWithModulusZeroIsZero)
{
    // A remainder by zero is undefined in C++, so ReduceDraw has to deal with modulus 0 before
    // dividing.
    EXPECT_EQ(ReduceDraw(12345u, 0u), 0u);
    EXPECT_EQ(ReduceDraw(12345u, 100u), 45u);
}

TEST(LibraryObjectTest, DrawsAreBelow2To31AndDifferAtOnce)
{
    // The set drops repeats, so its size counts distinct draws. More than 195 out of 200 tolerates
    // four repeats, but a generator reseeded from a coarse clock on each call would fail.
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t r = DrawIdentifierNumber();
        EXPECT_LT(r, 0x80000000u);
        seen.insert(r);
    }
    // Drawn within one moment, yet (all but surely) all different.
    EXPECT_GT(seen.size(), 195u);
}

} // namespace
} // namespace brelmont
