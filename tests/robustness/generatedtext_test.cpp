// The worked examples of the generators, built by their cores, pass the SCASM checker: the
// program's own texts at the values the user guide shows must not be flagged.
#include "editor/scasmcheck.h"
#include "generators/areas/area16.h"
#include "generators/areas/area16n.h"
#include "generators/areas/pointlist.h"
#include "generators/areas/setscalex.h"
#include "generators/bitmaps/loadbitmap.h"
#include "generators/bitmaps/rgbscolor.h"
#include "generators/bitmaps/texpoly.h"
#include "generators/library/librarycall.h"
#include "generators/loops/movementloop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace brelmont;

namespace {

// The command names the program ships (data/scasm/), read as the editor reads them.
const scasm::CommandSet& Commands()
{
    // The lambda runs once, at the first call, so the cases share one parsed set. A file that
    // cannot be opened throws nothing here: the text just stays empty.
    static const scasm::CommandSet set = [] {
        std::ifstream in(BRELMONT_COMMANDS, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return scasm::CommandSet(scasm::ParseCommandNames(text.str()));
    }();
    return set;
}

// Holds a function instead of finished lines, so the generator runs inside the test body and not
// while the suite is being registered.
struct ExampleCase {
    const char* name;
    std::function<std::vector<std::string>()> build;
};

// GoogleTest finds this by argument lookup and prints the case name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const ExampleCase& c, std::ostream* out)
{
    *out << c.name;
}

// Puts a line feed after every item, the last one included: {"a", "b"} becomes "a\nb\n", and an
// empty list an empty text.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    return text;
}

class WorkedExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, PassTheChecker)
{
    // Stops the case when no command names were read, since the checker's verdict would then have
    // no command list to rest on.
    ASSERT_FALSE(Commands().names().empty());
    const std::string text = Joined(GetParam().build());
    std::string problems;
    // The checker counts lines from 0 and the report from 1, so a problem on the first line reads
    // "1: ...".
    for (const scasm::Problem& p : scasm::CheckSource(text, Commands()))
        problems += std::to_string(p.span.line + 1) + ": " + p.message + "\n";
    // Comparing the collected string with "" shows all problems in one failure, followed by the
    // generated text that their line numbers refer to.
    EXPECT_EQ(problems, "") << text;
}

// Derives realScale from the same text as binaryScale, so the two fields cannot disagree in a
// case. A text that RealScaleText has no answer for leaves realScale empty. The blank in " 9" is
// passed on as it stands, both to the field and to the lookup.
SetScaleXParams Scale(const char* binary, ScaleShape shape)
{
    SetScaleXParams p;
    p.binaryScale = binary;
    p.realScale = RealScaleText(binary).value_or("");
    p.shape = shape;
    return p;
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Generators, WorkedExamples,
    testing::Values(
        ExampleCase{"rgbs_color",
                    [] {
                        return BuildRgbsColor({ColorCommandKind::Surface, "EF", "255", "128", "0"});
                    }},
        ExampleCase{"rgbl_color",
                    [] {
                        return BuildRgbsColor({ColorCommandKind::Line, "E0", "0", "0", "0"});
                    }},
        ExampleCase{"load_bitmap",
                    [] {
                        // The file name appears whole and in two halves, and these have to agree:
                        // "stone" + ".bmp" is the "stone.bmp" of bitmap and usedBitmap.
                        LoadBitmapParams p;
                        p.night = p.winter = true;
                        p.classNumber = "3";
                        p.transparency = "E8";
                        p.red = "FF";
                        p.green = "80";
                        p.blue = "00";
                        p.bitmap = "stone.bmp";
                        p.usedBitmap = "stone.bmp";
                        p.variantBase = "stone";
                        p.variantExtension = ".bmp";
                        return BuildLoadBitmap(p);
                    }},
        ExampleCase{"texpoly_fasthack_defaults", [] { return BuildTexPoly(TexPolyParams{}); }},
        ExampleCase{"area16",
                    [] {
                        return BuildArea16({"12.3", "45.6", "100"});
                    }},
        ExampleCase{"area16n_at_start", [] { return BuildArea16N(Area16NParams{}); }},
        ExampleCase{"area16n_uvar",
                    [] {
                        // Differs from the case above in the elevation alone, which is a word here
                        // and not a number.
                        Area16NParams p;
                        p.elevation = "Uvar";
                        return BuildArea16N(p);
                    }},
        ExampleCase{"setscalex_with_area", [] { return BuildSetScaleX(Scale("12", ScaleShape::WithArea)); }},
        ExampleCase{"setscalex_with_refpoint", [] { return BuildSetScaleX(Scale(" 9", ScaleShape::WithRefPoint)); }},
        ExampleCase{"setscalex_alone", [] { return BuildSetScaleX(Scale("16", ScaleShape::Alone)); }},
        ExampleCase{"point_list_of_three",
                    [] {
                        return BuildPointList({"0", 0, 3});
                    }},
        ExampleCase{"library_call_line",
                    [] {
                        // Checks a call with four explicit ID parts and one at the defaults in a
                        // single text.
                        return std::vector<std::string>{
                            LibraryCallLine({"0", {"0165EC16", "0034BF15", "0184BF80", "03625C99"}}),
                            LibraryCallLine(LibraryCallParams{})};
                    }},
        ExampleCase{"movement_loop_rotated_call",
                    [] {
                        // The axes differ on purpose of coverage: X has a positive second value
                        // and the flag set, Y has a first value alone, Z has a negative second
                        // value.
                        MovementLoopParams p;
                        p.steps = 4;
                        p.axes.rotationX = {0, 10, true};
                        p.axes.rotationY = {90, 0, false};
                        p.axes.rotationZ = {0, -5, false};
                        return BuildMovementLoop(p);
                    }}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

} // namespace
