// The geometry reader: statements across lines, values, and the scene each form gives, with
// the lines it comes from and the problems it lists.
#include "editor/scasmsyntax.h"
#include "generators/areas/area16.h"
#include "generators/areas/area16n.h"
#include "geometry/projection.h"
#include "geometry/scene.h"
#include "shapes/quickshapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace brelmont::geometry {
namespace {

// Puts one line break after each entry, so the index of an entry is also its 0-based document
// line, as long as no entry holds a break itself. Tests rely on this to go from an origin's line
// back to the generated source.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

Scene Read(const std::string& text, std::size_t caretLine = 0, std::map<int, std::string> parameters = {})
{
    ReadOptions options;
    options.caretLine = caretLine;
    options.parameters = std::move(parameters);
    return ReadScene(text, 0, true, options);
}

// The text from line `first` on.
std::string_view From(const std::string& text, std::size_t first)
{
    std::size_t at = 0;
    // Each pass steps just past the next line break. The text needs at least `first` breaks: find
    // returns npos when there is none left, and npos + 1 is 0, the start of the text. The result
    // is a view, so the text must outlive it.
    for (std::size_t i = 0; i < first; ++i)
        at = text.find('\n', at) + 1;
    return std::string_view(text).substr(at);
}

// Gives the problems in the order they were listed, as text with lines counted from 1, while
// origin.line in the same tests counts from 0.
std::vector<std::string> Problems(const Scene& s)
{
    std::vector<std::string> out;
    for (const Problem& p : s.problems)
        out.push_back(ProblemText(p));
    return out;
}

::testing::AssertionResult Near(const Vec3& v, double e, double n, double u)
{
    // The expected values come in the order east, north, up, not in the source's order: a point
    // written 1 2 3 is checked as 1, 3, 2.
    if (std::fabs(v.e - e) < 1e-6 && std::fabs(v.n - n) < 1e-6 && std::fabs(v.u - u) < 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.e << " " << v.n << " " << v.u << ") is not (" << e << " " << n
                                         << " " << u << ")";
}

// --- values ---

struct ValueCase {
    // Becomes part of the test's name, so it must be unique in its suite and made of letters,
    // digits or underscores.
    const char* name;
    const char* token;
    double value; // NaN: no value, `problem` tells why
    const char* problem;
};

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, WorkedOutLeftToRight)
{
    // The shared context for every case: $h1 is 4, %2 is 6, and %3 is itself an expression over
    // %2, so evaluating it has to look up a second parameter and gives 12.
    ValueContext context;
    context.variables["$h1"] = 4;
    context.parameters[2] = "6";
    context.parameters[3] = "[ %2 * 2 ]";
    const ValueCase& c = GetParam();
    Value v = Evaluate(c.token, context);
    // NaN compares unequal even to itself, so the marker for "no value" has to be tested with
    // isnan.
    if (std::isnan(c.value)) {
        EXPECT_FALSE(v) << *v;
        EXPECT_EQ(v.problem, c.problem);
    } else {
        // Stops the test here when there is no value, before the next line reads it.
        ASSERT_TRUE(v) << v.problem;
        EXPECT_NEAR(*v, c.value, 1e-9);
    }
}

// Marks the cases that must end in a problem text instead of a number.
const double kNone = std::nan("");

// Operators run left to right without precedence: [ 2 + 3 * 4 ] is (2 + 3) * 4 = 20, and inner
// brackets are needed to get 2 + 12 = 14. A bare word made of hex digits is a hex number, so C74
// is 12 * 256 + 7 * 16 + 4 = 3188, while v1 is none. Angles are in degrees, and $H1 finds $h1
// because case does not matter.
INSTANTIATE_TEST_SUITE_P(
    Reader, Values,
    ::testing::Values(ValueCase{"Integer", "-12", -12, ""}, ValueCase{"Real", "0.025", 0.025, ""},
                      ValueCase{"HexCast", "0xAB", 171, ""}, ValueCase{"BinaryCast", "0b101", 5, ""},
                      ValueCase{"BareHex", "C74", 3188, ""}, ValueCase{"BareHexLowerCase", "ef", 239, ""},
                      ValueCase{"NoPrecedence", "[ 2 + 3 * 4 ]", 20, ""},
                      ValueCase{"NestedBrackets", "[ 2 + [ 3 * 4 ] ]", 14, ""},
                      ValueCase{"Functions", "[ int[ 7 / 2 ] + cos[ 60 ] ]", 3.5, ""},
                      ValueCase{"GluedProduct", "2*sin[ 30 ]", 1, ""}, ValueCase{"Variable", "[$H1 * 0.5]", 2, ""},
                      ValueCase{"NegatedVariable", "-$h1", -4, ""}, ValueCase{"Parameter", "%2", 6, ""},
                      ValueCase{"ParameterHoldingAnExpression", "%3", 12, ""},
                      ValueCase{"Comparison", "[ 3 > 2 ]", 1, ""}, ValueCase{"Shift", "[ 1 << 4 ]", 16, ""},
                      ValueCase{"ParameterWithoutValue", "%7", kNone, "%7 has no value"},
                      ValueCase{"UndefinedVariable", "$nope", kNone, "$nope is not defined"},
                      ValueCase{"DivisionByZero", "[ 1 / 0 ]", kNone, "division by 0 in '[ 1 / 0 ]'"},
                      ValueCase{"Word", "v1", kNone, "'v1' is not a number"},
                      ValueCase{"Unclosed", "[ 1 + 2", kNone, "'[ 1 + 2' lacks a closing ]"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- scenes ---

TEST(Scene, PointsAreWrittenEastUpNorthWithTheirRows)
{
    Scene s = Read("Points( 0\n 1 2 3\n-4 5 6 )\nDefPoint( 5 7 8 9 )\nVecPoints( m 6 1 1 1 0 32767 0 )");
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_TRUE(Near(s.points[0].pos, 1, 3, 2));
    EXPECT_EQ(s.points[0].origin.line, 1u);
    EXPECT_TRUE(Near(s.points[1].pos, -4, 6, 5));
    EXPECT_EQ(s.points[1].origin.line, 2u);
    EXPECT_EQ(s.points[2].number, 5);
    EXPECT_TRUE(Near(s.points[2].pos, 7, 9, 8));
    EXPECT_EQ(s.points[3].number, 6);
    EXPECT_TRUE(Problems(s).empty());
}

struct SideCase {
    const char* name;
    const char* polygon;
    // In the order of Vec3, so 0 1 0 means the side facing north shows.
    double e, n, u; // the visible side's normal
};

class VisibleSide : public ::testing::TestWithParam<SideCase> {};

// An upright quad at north 0: (-3 0 0) (3 0 0) (3 12 0) (-3 12 0), clockwise seen from the
// north (where east is on the left).
TEST_P(VisibleSide, FollowsTheForm)
{
    Scene s = Read(std::string("Points( 0 -3 0 0  3 0 0  3 12 0  -3 12 0 )\n") + GetParam().polygon);
    ASSERT_EQ(s.faces.size(), 1u) << ::testing::PrintToString(Problems(s));
    EXPECT_TRUE(Near(s.faces[0].visible, GetParam().e, GetParam().n, GetParam().u));
    EXPECT_EQ(s.faces[0].origin.line, 1u);
}

// With "a" the order of the points decides the side, so listing them as 3 2 1 0 turns it from
// north to south, as "ai" does for the order 0 1 2 3. A manual normal is written east, up, north:
// 0 0 32767 is reduced to unit length and comes out as 0 1 0. The value after it is no point
// number; the list starts behind that.
INSTANTIATE_TEST_SUITE_P(
    Reader, VisibleSide,
    ::testing::Values(SideCase{"AutomaticClockwise", "Poly( a 0 1 2 3 )", 0, 1, 0},
                      SideCase{"AutomaticInverted", "Poly( ai 0 1 2 3 )", 0, -1, 0},
                      SideCase{"ManualNormal", "Poly( m 0 0 32767 0 0 1 2 3 )", 0, 1, 0},
                      SideCase{"ManualWithoutKeyword", "Poly( 0 0 -32767 0 0 1 2 3 )", 0, -1, 0},
                      SideCase{"TexPolyManual", "TexPoly( m 0 0 32767 0\n 0 0 0 1 255 0 2 255 255 3 0 255 )", 0, 1, 0},
                      SideCase{"ConcavePoly", "ConcavePoly( a 3 2 1 0 )", 0, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuickCase {
    const char* name;
    // What the shape builder returned, one entry per source line.
    std::vector<std::string> lines;
};

class QuickShapes : public ::testing::TestWithParam<QuickCase> {};

// Every face of every quick-shape box shows its visible side outward.
TEST_P(QuickShapes, EveryFaceIsSeenFromOutside)
{
    Scene s = Read(Join(GetParam().lines));
    // Asserted first, because the loops over the faces would pass without checking anything if
    // there were none.
    ASSERT_EQ(s.faces.size(), 6u) << ::testing::PrintToString(Problems(s));
    // The mean of the corners, built up in eighths. The divisor is fixed, so it is the box's
    // centre just when the scene holds its eight points and no others.
    Vec3 centre;
    for (const ScenePoint& p : s.points)
        centre = {centre.e + p.pos.e / 8, centre.n + p.pos.n / 8, centre.u + p.pos.u / 8};
    for (const Face& f : s.faces) {
        Vec3 c;
        for (const Vec3& p : f.points)
            c = {c.e + p.e / 4, c.n + p.n / 4, c.u + p.u / 4};
        // Points from the box's centre to the face's centre, which is outward for a box; a
        // positive product with the visible normal means the face shows to the outside.
        const Vec3 out{c.e - centre.e, c.n - centre.n, c.u - centre.u};
        EXPECT_GT(Dot(out, f.visible), 0) << "face on line " << f.origin.line + 1;
        // The name is compared as a std::string, so the text counts and not the address of the
        // literal.
        EXPECT_EQ(f.bitmap, GetParam().name == std::string("Cube") ? "cube1.bmp" : "standard.bmp");
    }
    // For each view, what a viewer sees of the box is only visible sides.
    for (Projection view : {Projection::Plan, Projection::Front, Projection::Side, Projection::Oblique}) {
        // The two angles are passed for all four views, so one loop covers the oblique view along
        // with the straight ones.
        const Basis b = BasisFor(view, 35, 30);
        for (const Face& f : s.faces) {
            Vec3 c;
            // Subtracting a quarter of the box's centre for each of the four points leaves the
            // face's centre relative to the box's centre.
            for (const Vec3& p : f.points)
                c = {c.e + p.e / 4 - centre.e / 4, c.n + p.n / 4 - centre.n / 4, c.u + p.u / 4 - centre.u / 4};
            // Faces seen edge-on, such as a cube's walls in plan view, give a product near 0 whose
            // sign is rounding noise; the margin leaves them out.
            if (Dot(c, b.toward) > 1e-9)
                EXPECT_GT(Dot(f.visible, b.toward), 0) << "line " << f.origin.line + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, QuickShapes,
                         ::testing::Values(QuickCase{"Cube", BuildCube({10, 0, kCubeTexture})},
                                           QuickCase{"Plate", BuildPlate({2, 30, 14, kStandardTexture})},
                                           QuickCase{"Block", BuildBlock({7, 12, 9, 3, kStandardTexture})},
                                           QuickCase{"Platform", BuildPlatform({40, 20, kStandardTexture})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scene, QuickPlatformHardenedSurfaceIsItsSenseBorder)
{
    const std::vector<std::string> lines = BuildPlatform({40, 20, kStandardTexture});
    std::size_t area16 = 0;
    // rfind with position 0 matches just at the start of the line. The loop has no other end, so
    // the platform must contain an Area16 line.
    while (lines[area16].rfind("Area16(", 0) != 0)
        ++area16;
    // A caret a few lines below the opening must select the Area16 block, whose first line is then
    // the scene's firstLine.
    Scene s = Read(Join(lines), area16 + 4);
    EXPECT_EQ(s.firstLine, area16);
    ASSERT_EQ(s.outlines.size(), 1u);
    const Outline& o = s.outlines[0];
    EXPECT_EQ(o.kind, Outline::Kind::SenseBorder);
    ASSERT_EQ(o.points.size(), 4u);
    // A platform of 40 by 20 reaches 20 east and 10 north from its centre. Points 0 and 2 of the
    // ring are opposite corners, so the two checks fix its whole extent.
    EXPECT_TRUE(Near(o.points[0], 20, -10, 0));
    EXPECT_TRUE(Near(o.points[2], -20, 10, 0));
    EXPECT_TRUE(s.faces.empty()); // the box before it is another stretch of source
}

TEST(Scene, Area16SenseBorderAndArea16NElevation)
{
    // A border of 25 gives a square from -25 to 25 on both axes; points 0 and 3 are the ends of
    // its western edge.
    Area16Params a;
    a.border = "25";
    Scene s = Read(Join(BuildArea16(a)));
    ASSERT_EQ(s.outlines.size(), 1u);
    EXPECT_TRUE(Near(s.outlines[0].points[0], -25, 25, 0));
    EXPECT_TRUE(Near(s.outlines[0].points[3], -25, -25, 0));

    Area16NParams n;
    n.x = "10";
    n.y = "20";
    // Parameter 4 scales the half sizes and parameter 6 gives the height: 10 * 2 = 20 east, 20 * 2
    // = 40 north, at 15 up.
    Scene e = Read(Join(BuildArea16N(n)), 0, {{4, "2"}, {6, "15"}});
    ASSERT_EQ(e.outlines.size(), 1u) << ::testing::PrintToString(Problems(e));
    EXPECT_EQ(e.outlines[0].kind, Outline::Kind::Elevation);
    EXPECT_TRUE(Near(e.outlines[0].points[0], -20, -40, 15));
    EXPECT_TRUE(Near(e.outlines[0].points[2], 20, 40, 15));
    // Without the parameters the outline cannot be placed: said, not drawn.
    Scene missing = Read(Join(BuildArea16N(n)));
    EXPECT_TRUE(missing.outlines.empty());
    ASSERT_FALSE(missing.problems.empty());
    // Looks just for the part that names the parameter, so the wording around it may change.
    EXPECT_NE(ProblemText(missing.problems[0]).find("%4 has no value"), std::string::npos);
}

TEST(Scene, TransformMatTurnsAboutTheUpAxis)
{
    // 30 degrees about the up axis, as the transform-matrix dialog writes it, and moved 10 north.
    Scene s = Read("Transform_Mat( 0 0 10\n 1*cos[ 30 ] 0 -sin[ 30 ]\n 0 1 0\n sin[ 30 ] 0 1*cos[ 30 ] )\n"
                   "Points( 0 10 0 0 )\nTransformEnd\nPoints( 1 10 0 0 )");
    ASSERT_EQ(s.points.size(), 2u) << ::testing::PrintToString(Problems(s));
    // The point is a row multiplied by the matrix: 10 times the first row gives 8.66 east and -5
    // north, and the shift makes the north 5. Multiplying the other way round would give 15, so
    // this also catches a transposed matrix.
    EXPECT_TRUE(Near(s.points[0].pos, 10 * std::cos(M_PI / 6), 10 - 10 * std::sin(M_PI / 6), 0));
    // Movers are indices into the statements, and Transform_Mat is statement 0. The second point
    // comes after TransformEnd and must list none.
    EXPECT_EQ(s.points[0].origin.movers, std::vector<int>{0});
    EXPECT_TRUE(Near(s.points[1].pos, 10, 0, 0));
    EXPECT_TRUE(s.points[1].origin.movers.empty());
}

TEST(Scene, SingularMatrixIsSkippedAndListed)
{
    // Three zeros for the shift and nine for the matrix. The points inside stay where they are
    // written, and comparing the whole list shows that the TransformEnd left behind is not
    // reported as well.
    Scene s = Read("Transform_Mat( 0 0 0 0 0 0 0 0 0 0 0 0 )\nPoints( 0 1 2 3 )\nTransformEnd");
    EXPECT_EQ(Problems(s), std::vector<std::string>{"Line 1: a matrix with determinant 0"});
    ASSERT_EQ(s.points.size(), 1u);
    EXPECT_TRUE(Near(s.points[0].pos, 1, 3, 2));
}

TEST(Scene, CallsDrawTheirSubroutineOncePerCall)
{
    Scene s = Read("Jump( :go )\n:box\nPoints( 0 10 0 0 )\nReturn\n:go\nRotatedCall( :box 0 0 90 )\n"
                   "TransformCall( :box 0 5 0 0 0 0 0 0 C74 )\nCall( :box )\nCall( :nowhere )");
    ASSERT_EQ(s.points.size(), 3u) << ::testing::PrintToString(Problems(s));
    EXPECT_TRUE(Near(s.points[0].pos, 0, -10, 0)); // heading 90 turns east to south
    EXPECT_TRUE(Near(s.points[1].pos, 10, 0, 5));  // a run-time heading counts as 0
    EXPECT_TRUE(Near(s.points[2].pos, 10, 0, 0));
    EXPECT_EQ(s.points[0].origin.movers, std::vector<int>{5});
    EXPECT_EQ(Problems(s), std::vector<std::string>{"Line 9: no label :nowhere in this block"});
}

TEST(Scene, CallCyclesAndDepthEnd)
{
    // The inner call is refused while :a is still being drawn, and the problem names the line of
    // that inner call, not of the outer one.
    Scene cycle = Read("Call( :a )\n:a\nPoints( 0 1 1 1 )\nCall( :a )\nReturn");
    EXPECT_EQ(cycle.points.size(), 1u);
    EXPECT_EQ(Problems(cycle), std::vector<std::string>{"Line 4: a call of :a from inside itself"});

    // Builds a chain of 21 calls, from :l0 to :l20, with the one point in the last label. That
    // lies beyond the limit of 16, so no point may appear, and the limit is to be reported once.
    std::string deep = "Call( :l0 )\n";
    for (int i = 0; i < 20; ++i)
        deep += ":l" + std::to_string(i) + "\nCall( :l" + std::to_string(i + 1) + " )\nReturn\n";
    deep += ":l20\nPoints( 0 1 1 1 )\nReturn\n";
    Scene d = Read(deep);
    EXPECT_TRUE(d.points.empty());
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_EQ(d.problems[0].text, "calls nested deeper than 16");
}

TEST(Scene, RunTimeConditionsMarkWhatTheyGuard)
{
    // Labels count as statements too, so the indices are 1 for IfVarRange, 3 for :skip and 5 for
    // IfVarAnd. The first condition guards what lies before its label, so the second dot is free
    // of it. The second condition names no label and guards everything to the end of the text.
    Scene s = Read("Points( 0 0 0 0 1 0 0 )\nIfVarRange( :skip 346 3 5 )\nDot( 1 1 1 )\n:skip\nDot( 2 2 2 )\n"
                   "IfVarAnd( : 28C 6 )\nDot( 3 3 3 )");
    ASSERT_EQ(s.dots.size(), 3u);
    EXPECT_EQ(s.dots[0].origin.condition, 1);
    EXPECT_EQ(s.dots[1].origin.condition, -1);
    EXPECT_EQ(s.dots[2].origin.condition, 5);
    EXPECT_TRUE(s.problems.empty());
}

TEST(Scene, MifFollowsTheParametersElseDrawsItsFirstBranchMarked)
{
    // One text read three ways: %1 as 1 takes the first branch, as 0 the Melse branch. Without a
    // value the first branch is drawn, marked as guessed and listed as a problem. One dot each
    // time shows that the branches are not both drawn.
    const std::string text = "Mif( %1 )\nDot( 1 0 0 )\nMelse\nDot( 2 0 0 )\nMifEnd";
    Scene on = Read(text, 0, {{1, "1"}});
    ASSERT_EQ(on.dots.size(), 1u);
    EXPECT_TRUE(Near(on.dots[0].pos, 1, 0, 0));
    EXPECT_FALSE(on.dots[0].origin.guessedMif);
    Scene off = Read(text, 0, {{1, "0"}});
    ASSERT_EQ(off.dots.size(), 1u);
    EXPECT_TRUE(Near(off.dots[0].pos, 2, 0, 0));
    Scene unknown = Read(text);
    ASSERT_EQ(unknown.dots.size(), 1u);
    EXPECT_TRUE(Near(unknown.dots[0].pos, 1, 0, 0));
    EXPECT_TRUE(unknown.dots[0].origin.guessedMif);
    EXPECT_EQ(Problems(unknown),
              std::vector<std::string>{"Line 1: Mif condition not known: its first branch is drawn"});
}

struct ProblemCase {
    const char* name;
    const char* text;
    std::vector<std::string> problems;
    // How many faces must still be drawn despite the problems.
    std::size_t faces;
};

class Problems_ : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Problems_, AreListedAndTheRestIsDrawn)
{
    // The options keep a pointer to this set, so it has to live until the scene is read. Of the
    // commands in the cases, Frobnicate is the one missing here; RGBSColor is known and so gives
    // no problem although it draws nothing.
    scasm::CommandSet commands({"Points", "Poly", "TexPoly", "RGBSColor", "Uvar"});
    ReadOptions options;
    options.commands = &commands;
    Scene s = ReadScene(GetParam().text, 0, true, options);
    EXPECT_EQ(Problems(s), GetParam().problems);
    EXPECT_EQ(s.faces.size(), GetParam().faces);
}

// A bad value costs as little as possible: Poly( a 0 1 9 2 3 ) drops point 9 and keeps a face of
// four. A point whose value is missing still uses up its number, so with %2 unset the next point
// is 2, Poly loses point 1 and two are left, too few for a face. Values are taken in threes: the
// ten after the first in Points leave one over, the eleven in TexPoly leave two.
INSTANTIATE_TEST_SUITE_P(
    Reader, Problems_,
    ::testing::Values(
        ProblemCase{"UnknownCommand",
                    "Points( 0 0 0 0 1 0 0 1 1 0 )\nFrobnicate( 1 )\nRGBSColor( ef 1 2 3 )\nPoly( a 0 1 2 )",
                    {"Line 2: unknown command Frobnicate"},
                    1},
        ProblemCase{"PointOutsideTheList",
                    "Points( 0 0 0 0 1 0 0 1 1 0 5 5 5 )\nPoly( a 0 1 9\n 2 3 )",
                    {"Line 2: point 9 is not in the point list"},
                    1},
        ProblemCase{"PointNumbersNoIndexCanHold",
                    "Points( 1.5 0 0 0 )\nPoints( 0 0 0 0 1 0 0 1 1 0 )\nPoly( a 0 1 2 100000000000 -1 0.5 )",
                    {"Line 1: '1.5' is no point number", "Line 3: point 100000000000 is not in the point list",
                     "Line 3: point -1 is not in the point list", "Line 3: point 0.5 is not in the point list"},
                    1},
        ProblemCase{"FewerThanThreePoints",
                    "Points( 0 0 0 0 1 0 0 )\nPoly( a 0 1 )",
                    {"Line 2: Poly has fewer than three points"},
                    0},
        ProblemCase{"ParameterWithoutValue",
                    "Points( 0 0 0 0 %2 0 0\n 1 1 0 )\nPoly( a 0 1 2 )",
                    {"Line 1: %2 has no value", "Line 3: point 1 is not in the point list",
                     "Line 3: Poly has fewer than three points"},
                    0},
        ProblemCase{
            "UvarGivesValues", "Uvar( $w [ 2 * 3 ] )\nPoints( 0 0 0 0 $w 0 0 [$w] 1 0 )\nPoly( a 0 1 2 )", {}, 1},
        ProblemCase{"LeftOverValues",
                    "Points( 0 0 0 0 1 0 0 1 1 0 7 )\nTexPoly( a 0 0 0 1 0 0 2 0 0 3 5 )",
                    {"Line 1: Points: 1 value left over", "Line 2: TexPoly: 2 values left over"},
                    1},
        ProblemCase{"UnclosedList", "Points( 0 0 0 0 1 0 0 1 1 0\n", {"Line 1: Points( has no closing )"}, 0},
        ProblemCase{
            "StrayText", "Points( 0 0 0 0 1 0 0 1 1 0 ) )\nPoly( a 0 1 2 )", {"Line 1: ')' starts no command"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scene, TheBlockAtTheCaretOrTheTextBetweenBlocks)
{
    const std::string text = "Dot( 0 0 0 )\n"                             // 0
                             "Area( 5 N1 E1 22 )\nDot( 1 0 0 )\nEndA\n"   // 1-3
                             "Dot( 2 0 0 )\n"                             // 4
                             "Area16( a 0 0 0 0 )\nDot( 3 0 0 )\nEnd16\n" // 5-7
                             "Dot( 4 0 0 )\n";                            // 8
    struct Case {
        // The caret's line, the line the text handed to the reader starts at, and the first and
        // last line the scene must report.
        std::size_t caret, scope, first, last;
        // The east value of the one dot expected; each stretch holds a different one, so it tells
        // which was read.
        double dot;
    } cases[] = {{0, 0, 0, 0, 0}, {2, 1, 1, 3, 1}, {3, 1, 1, 3, 1}, {4, 1, 4, 4, 2}, {6, 5, 5, 7, 3}, {8, 5, 8, 9, 4}};
    for (const Case& c : cases) {
        ReadOptions options;
        options.caretLine = c.caret;
        // The text is cut at the scope line and the same number is passed as its first line, so
        // the reported lines remain those of the whole document.
        Scene s = ReadScene(From(text, c.scope), c.scope, true, options);
        EXPECT_EQ(s.firstLine, c.first) << "caret " << c.caret;
        EXPECT_EQ(s.lastLine, c.last) << "caret " << c.caret;
        ASSERT_EQ(s.dots.size(), 1u) << "caret " << c.caret;
        EXPECT_EQ(s.dots[0].pos.e, c.dot) << "caret " << c.caret;
    }
}

TEST(Scene, ABlockBeyondTheBudgetShowsWhatWasRead)
{
    std::string text = "Area( 5 N1 E1 22 )\n";
    for (int i = 0; i < 50; ++i)
        text += "Dot( " + std::to_string(i) + " 0 0 )\n";
    text += "EndA\n";
    // The budget gave the reader the first 11 lines.
    const std::string_view budget = std::string_view(text).substr(0, From(text, 11).data() - text.data());
    // Passing false for `complete` tells the reader that the missing EndA is due to the cut.
    Scene s = ReadScene(budget, 0, false, ReadOptions());
    EXPECT_TRUE(s.truncated);
    EXPECT_EQ(s.dots.size(), 10u);
    ASSERT_FALSE(s.problems.empty());
    EXPECT_EQ(s.problems.back().text, "the block is too long: only its first lines are drawn");
}

TEST(Scene, SurfacesLinesVertexListsAndLibraryObjects)
{
    // Between StartSurface and EndSurface the moves and draws outline a face, reported on the line
    // of StartSurface; outside, the same commands draw a segment. That makes two faces with the
    // triangle list and two segments with the line list. In the vertex rows the three values after
    // the position are the normal, written east, up, north.
    Scene s =
        Read("Points( 0 0 0 0 1 0 0 1 0 1 )\nStartSurface\nMoveToPt( 0 )\nDrawToPt( 1 )\nDrawToPt( 2 )\n"
             "EndSurface\nMoveToPt( 0 )\nDrawToPt( 2 )\nDotPt( 1 )\n"
             "VertexList( 0\n 0 0 0 0 1 0 0 0\n 1 0 0 0 1 0 1 0\n 0 0 1 0 1 0 0 1 )\n"
             "DrawTriList( 0 0 1 2 )\nDrawLineList( 0 0 1 )\nCallLibObj( 0 5469BABC 267300F0 022E0DB1 C0F65F5C )");
    EXPECT_TRUE(s.problems.empty()) << ::testing::PrintToString(Problems(s));
    ASSERT_EQ(s.faces.size(), 2u);
    EXPECT_EQ(s.faces[0].origin.line, 1u);
    EXPECT_TRUE(Near(s.faces[1].visible, 0, 0, 1)); // the vertices' normals point up
    ASSERT_EQ(s.segments.size(), 2u);
    EXPECT_EQ(s.segments[0].origin.line, 7u);
    ASSERT_EQ(s.dots.size(), 1u);
    ASSERT_EQ(s.marks.size(), 1u);
    // The leading 0 of the call is not part of the id; the four words after it are joined with
    // single blanks.
    EXPECT_EQ(s.marks[0].id, "5469BABC 267300F0 022E0DB1 C0F65F5C");
}

TEST(Scene, GeographicPointsNeedTheRefPointScale)
{
    // 0.036" is 1/100000 of a degree: 1.113 m on the equator, at a scale of 0.5 m a unit.
    Scene s = Read("RefPoint( 7 :here 0.5 N0:00:00 E0:00:00 E= 0 )\nPoints( g 0\n N0:00:00.036 E0:00:00.036 5 )");
    ASSERT_EQ(s.points.size(), 1u) << ::testing::PrintToString(Problems(s));
    // 1.113 m divided by 0.5 m a unit is about 2.226 units, and the height of 5 m becomes 10 units
    // in the same way.
    EXPECT_NEAR(s.points[0].pos.e, 2 * 1.1131949, 1e-5);
    EXPECT_NEAR(s.points[0].pos.n, 2 * 1.1131949, 1e-5);
    EXPECT_NEAR(s.points[0].pos.u, 10, 1e-9);
    EXPECT_EQ(s.points[0].origin.line, 2u);
    // Without a RefPoint there is no scale to turn degrees into units, so the point is left out
    // and a problem listed in its place.
    Scene without = Read("Points( g 0 N0:00:00.036 E0:00:00.036 5 )");
    EXPECT_TRUE(without.points.empty());
    EXPECT_EQ(Problems(without),
              std::vector<std::string>{"Line 1: Points( g … ) needs a RefPoint with a scale above it"});
}

// --- projections and picking ---

struct PickCase {
    const char* name;
    Projection projection;
    // A word found in the generated source on the line below the face's TexPoly line.
    const char* face;
};

class Picking : public ::testing::TestWithParam<PickCase> {};

TEST_P(Picking, TheCentreOfTheQuickCubeHitsTheFaceTowardTheViewer)
{
    const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
    Scene s = Read(Join(cube));
    const Basis b = BasisFor(GetParam().projection);
    const Mapping m = Fit(s, b, 200, 200);
    // The cube's edge of 10 units fills the 200 pixels less the margin on both sides.
    EXPECT_NEAR(m.scale, (200 - 2 * kFitMargin) / 10, 1e-9);
    const std::vector<Painted> painted = Paint(s, b, m);
    // The near and the far face of the cube both cover the centre pixel, so the pick has to return
    // the one in front.
    const Painted* hit = Pick(painted, 100, 100);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->kind, Painted::Kind::Face);
    EXPECT_TRUE(hit->front);
    // The scene's line is used as an index into the generated lines, which works because Join
    // gives each entry one line.
    const std::size_t line = OriginOf(s, *hit).line;
    EXPECT_NE(cube[line + 1].find(GetParam().face), std::string::npos) << cube[line + 1];
    EXPECT_EQ(cube[line], "TexPoly( a");
    // This pixel lies in the margin around the cube, where a pick must find nothing.
    EXPECT_EQ(Pick(painted, 5, 5), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Reader, Picking,
                         ::testing::Values(PickCase{"Front", Projection::Front, "front"},
                                           PickCase{"Plan", Projection::Plan, "top"},
                                           PickCase{"Side", Projection::Side, "right"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont::geometry
