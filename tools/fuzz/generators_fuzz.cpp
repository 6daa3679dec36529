// Every generator core fed random parameters: no crash, no sanitizer report, every line
// valid UTF-8. Counts and sizes stay in the ranges their sliders allow; texts are anything.
#include "base/errors.h"
#include "fuzzinput.h"
#include "generators/areas/area16.h"
#include "generators/areas/area16n.h"
#include "generators/areas/pointlist.h"
#include "generators/areas/setscalex.h"
#include "generators/bitmaps/loadbitmap.h"
#include "generators/bitmaps/replacebitmap.h"
#include "generators/bitmaps/rgbscolor.h"
#include "generators/bitmaps/texpoly.h"
#include "generators/conditions/localvarbase.h"
#include "generators/conditions/mifsection.h"
#include "generators/conditions/variabletransfer.h"
#include "generators/library/librarycall.h"
#include "generators/library/libraryobject.h"
#include "generators/library/objectcatalogue.h"
#include "generators/loops/movementloop.h"
#include "generators/loops/rotation.h"
#include "generators/matrices/transformmat.h"
#include "shapes/novelty.h"
#include "shapes/quickshapes.h"
#include "templates/owntemplate.h"

using brelmont::fuzz::IsUtf8;

namespace {

using brelmont::fuzz::FuzzInput;

// Slider-sized numbers: large enough to reach every branch, small enough that no product of
// a value and a step count leaves the int range.
int Position(FuzzInput& in)
{
    // The loop targets take at most 1000 steps, so the largest product is 1000 * 1000000 =
    // 1000000000, below the 2147483647 that a 32-bit int holds. Raising either bound means working
    // this out again.
    return in.intIn(-1000000, 1000000);
}

brelmont::LoopAxis Axis(FuzzInput& in)
{
    // Inside braces the draws run left to right, so the same input bytes give the same axis with
    // every compiler and a kept input replays unchanged. Function-call parentheses would leave
    // that order open.
    return {Position(in), Position(in), in.flag()};
}

brelmont::LoopAxes Axes(FuzzInput& in)
{
    return {Axis(in), Axis(in), Axis(in), Axis(in), Axis(in), Axis(in)};
}

brelmont::MifCondition Condition(FuzzInput& in)
{
    // Random text would hardly ever spell "Uvar", so a flag supplies the word itself for either
    // side of the condition.
    return {in.flag() ? "Uvar" : in.text(), in.text(), in.text(8), in.flag() ? "Uvar" : in.text(), in.text()};
}

brelmont::ObjectId Id(FuzzInput& in)
{
    return {in.text(10), in.text(10), in.text(10), in.text(10)};
}

} // namespace

// The input picks a branch and then supplies its parameters in the order of the statements.
// Adding, removing or reordering branches or draws therefore changes what inputs kept from earlier
// runs decode to.
BRELMONT_FUZZ_TARGET(LoopGenerators)
{
    using namespace brelmont;
    RunOneOf(
        in,
        [&] {
            RotationParams p;
            p.labelName = in.text();
            p.objectName = in.text();
            p.deltaX = Position(in);
            p.deltaZ = Position(in);
            p.deltaY = Position(in);
            p.degreesX = Position(in);
            p.degreesY = Position(in);
            p.degreesZ = Position(in);
            p.variableX = in.text();
            p.variableY = in.text();
            p.variableZ = in.text();
            BRELMONT_FUZZ_CHECK_LINES(BuildRotation(p));
        },
        [&] {
            MovementLoopParams p;
            p.loopName = in.text();
            p.stepName = in.text();
            p.steps = in.intIn(1, 1000);
            // The first flag chooses between a known command and free text, the second between the
            // two known commands.
            p.command = in.flag() ? (in.flag() ? "RotatedCall" : "TransformCall") : in.text();
            p.variable = in.flag() ? "282" : in.text();
            p.objectName = in.text();
            p.axes = Axes(in);
            BRELMONT_FUZZ_CHECK_LINES(BuildMovementLoop(p));
        },
        [&] {
            DoubleLoopParams p;
            p.loopName = in.text();
            p.stepName = in.text();
            p.steps = in.intIn(1, 1000);
            p.variable = in.flag() ? "282" : in.text();
            // Each command is drawn on its own, so equal pairs, mixed pairs and pairs with an
            // unknown command can all come up.
            p.command1 = in.flag() ? "RotatedCall" : (in.flag() ? "TransformCall" : in.text());
            p.command2 = in.flag() ? "RotatedCall" : (in.flag() ? "TransformCall" : in.text());
            p.object1 = in.text();
            p.object2 = in.text();
            p.axes1 = Axes(in);
            p.axes2 = Axes(in);
            p.additionalLine1 = in.text();
            p.additionalLine2 = in.text();
            CheckDoubleLoopCommands(p.command1, p.command2);
            BRELMONT_FUZZ_CHECK_LINES(BuildDoubleLoop(p));
        },
        [&] {
            // The text need not be a number. The checks below still demand a top of at least 0,
            // because the last slice ends there and no slice may start below 0.
            const int top = LoopRangeTop(in.text());
            const int steps = in.intIn(1, 1000);
            const std::vector<VariableSlice> slices = LoopSlices(top, steps);
            // This has to stand before back(): steps is at least 1, so a list that passes holds
            // two or more slices and has a last one. One step must give two slices, 1000 steps
            // 1001.
            BRELMONT_FUZZ_CHECK(slices.size() == static_cast<std::size_t>(steps) + 1, "one slice a step");
            BRELMONT_FUZZ_CHECK(slices.back().upper == top, "the last slice ends at the top");
            // A slice with lower equal to upper passes. It has to, as a small top can meet many
            // steps: with top 3 and 1000 steps, 1001 slices share the four values 0 to 3.
            for (const VariableSlice& s : slices)
                BRELMONT_FUZZ_CHECK(s.lower <= s.upper && s.lower >= 0 && s.upper <= top, "a slice out of range");
            BRELMONT_FUZZ_CHECK_LINES(
                LoopAxisOffsets(Axis(in), in.flag() ? LoopCommand::RotatedCall : LoopCommand::TransformCall, steps));
        });
}

BRELMONT_FUZZ_TARGET(ConditionGenerators)
{
    using namespace brelmont;
    RunOneOf(
        in,
        [&] {
            MifSectionParams p;
            p.first = Condition(in);
            // Two separate cases: no operator at all, or arbitrary text in its place.
            p.logicalOp = in.flag() ? "" : in.text(4);
            p.second = Condition(in);
            p.label1 = in.text();
            p.melse = in.flag();
            p.label2 = in.text();
            // The flags do not decide what gets filled: label2, the nested condition and label3
            // receive texts even when melse and nested are off, so the builders also meet
            // leftovers in fields that are switched off.
            p.nested = in.flag();
            p.nestedCondition = Condition(in);
            p.label3 = in.text();
            // Nothing looks at the result. The call is here to show that it returns for any mix of
            // flags and texts.
            MifSectionVisibility(p);
            BRELMONT_FUZZ_CHECK(IsUtf8(MifHeadLine(p)), "head line");
            BRELMONT_FUZZ_CHECK_LINES(MifSectionLines(p));
        },
        [&] {
            // These functions return a single string, so it is tested directly instead of through
            // the check for a list of lines.
            BRELMONT_FUZZ_CHECK(IsUtf8(Low64k2varLine(in.text(), in.text())), "Low64k2var line");
            BRELMONT_FUZZ_CHECK(IsUtf8(Var2Low64kLine(in.text(), in.text())), "Var2Low64k line");
            BRELMONT_FUZZ_CHECK_LINES(LocalVarbaseLines());
        },
        [&] {
            VariableList list = BuiltInVariableList();
            // Up to 16 edits act on the same list, so later ones meet what earlier ones left
            // behind. The loop also ends once the input is used up.
            for (int i = 0; i < 16 && !in.empty(); ++i) {
                // The index for deleting is a raw byte, 0 to 255, and is not reduced to the size
                // of the list. It may lie past the end, and DeleteVariable has to cope with that.
                if (in.flag())
                    AddVariable(list, in.text(), in.text());
                else
                    DeleteVariable(list, static_cast<std::size_t>(in.byte()));
            }
        });
}

BRELMONT_FUZZ_TARGET(BitmapGenerators)
{
    using namespace brelmont;
    RunOneOf(
        in,
        [&] {
            RgbsColorParams p;
            p.kind = in.flag() ? ColorCommandKind::Surface : ColorCommandKind::Line;
            p.attribute = in.text();
            p.red = in.text();
            p.green = in.text();
            p.blue = in.text();
            BRELMONT_FUZZ_CHECK_LINES(BuildRgbsColor(p));
            // Any 32-bit colour is allowed, but the component index stays within 0 to 2.
            const int c = GetColor(in.u32(), in.intIn(0, 2));
            BRELMONT_FUZZ_CHECK(c >= 0 && c <= 255, "a colour component out of range");
        },
        [&] {
            LoadBitmapParams p;
            p.night = in.flag();
            p.winter = in.flag();
            p.autumn = in.flag();
            p.spring = in.flag();
            const auto& classes = LoadBitmapClassNames();
            // A flag chooses between a listed class name and free text. A name without a number
            // falls through to a random class number, so the builder runs in both cases.
            if (auto number = LoadBitmapClassNumber(in.flag() ? classes[in.byte() % classes.size()] : in.text()))
                p.classNumber = *number;
            else
                p.classNumber = in.text(4);
            p.transparency = in.text(4);
            // Red goes through the hexadecimal helper with a value in its range while green and
            // blue are free text, so well-formed and arbitrary components stand side by side in
            // one command.
            p.red = LoadBitmapHexComponent(in.intIn(0, 255));
            p.green = in.text(4);
            p.blue = in.text(4);
            // The path is split first and its parts go into the parameters, so the builder is
            // tested on what SplitBitmapPath really returns, including its answer to a path that
            // makes no sense.
            const LoadedBitmapNames names = SplitBitmapPath(in.text(128));
            p.bitmap = names.fileName;
            p.usedBitmap = in.text();
            p.variantBase = names.baseName;
            p.variantExtension = names.extension;
            // The count must be exactly one whatever the flags and texts are; an empty result
            // fails as well as a second line.
            BRELMONT_FUZZ_CHECK(BuildLoadBitmap(p).size() == 1, "LoadBitmap is one line");
            BRELMONT_FUZZ_CHECK_LINES(BuildLoadBitmap(p));
            BRELMONT_FUZZ_CHECK(IsUtf8(LoadBitmapFlags(p)), "flags");
        },
        [&] {
            LoadBitmapParams p;
            p.bitmap = in.text();
            const std::string found = in.text();
            // The same found name goes through the substitution line and through FoundBitmapFile,
            // so both are tried on identical text.
            BRELMONT_FUZZ_CHECK(IsUtf8(SubstitutionLine(WithFoundName(p, found))), "substitution line");
            BRELMONT_FUZZ_CHECK(IsUtf8(FoundBitmapFile(found)), "found bitmap file");
            BRELMONT_FUZZ_CHECK(IsUtf8(AsReplacementLine(in.text(256))), "replacement line");
        },
        [&] {
            TexPolyParams p;
            p.type = in.text();
            for (int i = 0; i < 4; ++i) {
                p.points[std::size_t(i)] = in.text(8);
                p.u[std::size_t(i)] = in.text(8);
                p.v[std::size_t(i)] = in.text(8);
            }
            // This runs after the random texts are in place, so whatever it sets replaces them.
            // Placed before the loop, its values would be overwritten.
            if (in.flag())
                SetWholeBitmap(p);
            BRELMONT_FUZZ_CHECK(BuildTexPoly(p).size() == 7, "TexPoly is seven lines");
            BRELMONT_FUZZ_CHECK_LINES(BuildTexPoly(p));
            // The positions may be negative or huge and the last two arguments may be 0, so a
            // division by them would show up here. No point is a valid answer; a point that is
            // returned must have both coordinates in 0 to 255.
            if (auto point = TexturePointAt(in.anyInt(), in.anyInt(), in.intIn(0, 100000), in.intIn(0, 100000)))
                BRELMONT_FUZZ_CHECK(point->x >= 0 && point->x < 256 && point->y >= 0 && point->y < 256,
                                    "a texture point outside the square");
        });
}

BRELMONT_FUZZ_TARGET(AreaGenerators)
{
    using namespace brelmont;
    // The separator is drawn before the branch is picked, so it takes its share of the input even
    // in branches that do not use it. Moving it into a branch would shift the later draws of kept
    // inputs.
    const std::string sep = in.flag() ? "." : ",";
    RunOneOf(
        in,
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildArea16({in.text(), in.text(), in.text()}));
            Area16Form form{Position(in), Position(in), Position(in), in.text(), in.text(), in.text()};
            // The remainder is 0, 1 or 2, for example 200 % 3 = 2. The divisor has to follow the
            // number of sliders, or a new one would not be reached.
            const auto moved = static_cast<Area16Slider>(in.byte() % 3);
            BRELMONT_FUZZ_CHECK_LINES(MoveArea16Slider(form, moved, sep));
            BRELMONT_FUZZ_CHECK(!Area16DistanceText(in.anyInt(), sep).empty(), "distance text");
        },
        [&] {
            Area16NParams p;
            p.elevation = in.flag() ? "Uvar" : in.text();
            p.uvarName = in.text();
            p.uvarExpression = in.text();
            p.x = in.text();
            p.y = in.text();
            BRELMONT_FUZZ_CHECK_LINES(BuildArea16N(p));
        },
        [&] {
            PointListParams p;
            p.firstText = in.text();
            // Any int reaches the ends of the range, where first plus count could overflow; the
            // narrow range keeps ordinary lists frequent.
            p.first = in.flag() ? in.anyInt() : in.intIn(-1000, 1000);
            p.count = in.intIn(0, kMaxPoints);
            // The length test is asked first, as a precondition of building. A list it refuses is
            // skipped and does not count as a failure.
            if (!PointListTooLong(p))
                BRELMONT_FUZZ_CHECK_LINES(BuildPointList(p));
        },
        [&] {
            SetScaleXParams p;
            const auto& items = BinaryScaleItems();
            p.binaryScale = in.flag() ? items[in.byte() % items.size()] : in.text();
            // A binary scale with a known real value brings its matching text, any other gets
            // random text. The argument of value_or is evaluated in both cases, so the input
            // advances equally either way.
            p.realScale = RealScaleText(p.binaryScale).value_or(in.text());
            p.shape = static_cast<ScaleShape>(in.byte() % 3);
            BRELMONT_FUZZ_CHECK_LINES(BuildSetScaleX(p));
        });
}

BRELMONT_FUZZ_TARGET(MatrixGenerator)
{
    using namespace brelmont;
    // One model lives through all the steps, so the target tests sequences of edits and not just
    // single ones.
    TransformMatModel model;
    for (int i = 0; i < 24 && !in.empty(); ++i) {
        // Typing into a field is the most frequent step: it stands three times.
        const auto editField = [&] {
            const int n = in.intIn(1, TransformMatModel::kFields);
            // A disabled field is left alone, as typing into it is not a step this target allows.
            // The fields count from 1, not from 0.
            if (model.enabled(n))
                model.editField(n, in.text());
        };
        RunOneOf(
            in, editField, editField, editField, [&] { model.editCommand(in.text(64)); },
            [&] { in.flag() ? model.openExperiments() : model.closeExperiments(); }, [&] { model.refresh(); });
        // Checking after each step ties a failure to the edit that caused it, before a later edit
        // can cover it up.
        BRELMONT_FUZZ_CHECK_LINES(model.lines());
    }
    BRELMONT_FUZZ_CHECK(IsUtf8(TransformLightCommand(in.u32())), "light command");
}

BRELMONT_FUZZ_TARGET(LibraryGenerators)
{
    using namespace brelmont;
    RunOneOf(
        in,
        [&] {
            std::array<std::uint32_t, 4> draws{};
            // The mask clears the top bit, so 0xFFFFFFFF becomes 2147483647 and each draw fits a
            // non-negative int. Each of the four draws then has its own modulus.
            for (std::size_t k = 0; k < 4; ++k)
                draws[k] = ReduceDraw(in.u32() & 0x7FFFFFFFu, kObjectIdModuli[k]);
            LibraryObjectParams p;
            p.power = in.intIn(0, 255);
            p.size = Position(in);
            try {
                p.scale = ParseScale(in.text(), ".");
            } catch (const ConversionError&) {
                // Refused text is an expected outcome, so the object is still built, with scale 1.
                // Only ConversionError counts as a refusal; other exceptions are not caught here.
                p.scale = 1.0f;
            }
            p.type = in.text();
            p.name = in.text();
            p.id = ObjectIdFromDraws(draws, in.flag() ? std::optional<std::string>(in.text(10)) : std::nullopt);
            // The scale was read with a point above, whatever is chosen here, so this affects only
            // the parameters handed to the line builders.
            if (in.flag())
                p.decimalSeparator.assign(1, ',');
            BRELMONT_FUZZ_CHECK_LINES(LibraryObjectLines(p));
            BRELMONT_FUZZ_CHECK_LINES(LibraryDefaultLines(p));
        },
        [&] {
            LibraryCallParams p;
            p.offset = in.text();
            p.id = Id(in);
            BRELMONT_FUZZ_CHECK_LINES(LibraryCallLines(p));
        },
        [&] {
            const std::string line = CatalogueLine(Id(in), in.text());
            // Either a line made by CatalogueLine or unrelated text is taken apart, so the
            // extraction sees both its proper format and lines too short or wrongly laid out for
            // it.
            const CatalogueSelection s = ExtractCatalogueSelection(in.flag() ? line : in.text(64));
            // Cutting at a byte position can split a character: "ü" is the two bytes C3 BC, and a
            // cut between them leaves a lone C3, which is not valid UTF-8.
            BRELMONT_FUZZ_CHECK(IsUtf8(s.extracted), "the extracted selection cut a character");
            for (const std::string& part : s.id)
                BRELMONT_FUZZ_CHECK(IsUtf8(part), "an identifier part cut a character");
        });
}

BRELMONT_FUZZ_TARGET(ShapeGenerators)
{
    using namespace brelmont;
    // Drawn ahead of the branch for the shapes that take a texture; the branches without one use
    // up the same input.
    const std::string texture = in.text();
    RunOneOf(
        in,
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildCube({Position(in), Position(in), texture}));
        },
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildPlate({Position(in), Position(in), Position(in), texture}));
        },
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildBlock({Position(in), Position(in), Position(in), Position(in), texture}));
        },
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildPlatform({Position(in), Position(in), texture}));
        },
        [&] {
            BRELMONT_FUZZ_CHECK_LINES(BuildGirl({Position(in), Position(in), Position(in), Position(in)}));
            BRELMONT_FUZZ_CHECK_LINES(
                BuildBoxTemplate({in.text(), in.text(), in.text(), in.text(), in.text(), in.text()}));
        },
        [&] {
            // Being refused with ConversionError is a normal answer to random text, so it is
            // swallowed and the checks below still run.
            try {
                CheckQuotient(in.text());
            } catch (const ConversionError&) {
            }
            BRELMONT_FUZZ_CHECK(IsUtf8(FolderPartOf(in.text(128))), "folder part cut a character");
            BRELMONT_FUZZ_CHECK(IsUtf8(OwnTemplateStatus(in.text(128))), "status");
        });
}
