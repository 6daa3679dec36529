/*
 * Builds the moving doors template as a list of lines in three stretches: a commented head that
 * tells how to call it, the double loop that BuildDoubleLoop makes from one parameter set, and two
 * empty part subroutines. The stretches are tied together only by plain names. DoorMove, leftdoor,
 * rightdoor and the variable 30A stand both in the fixed text and in the parameters, so a rename
 * must reach both.
 */
#include "templates/movingdoors.h"

#include "generators/loops/movementloop.h"

namespace brelmont {
namespace {

// An item as a pane shows it: every line feed inside it ends a line.
void AppendItem(std::vector<std::string>& lines, const std::string& item)
{
    // Text without a line feed is one line, and an empty item still gives one empty line. "a\nb"
    // gives "a" and "b"; "a\n" gives "a" and an empty line.
    std::size_t from = 0;
    for (std::size_t lf = item.find('\n'); lf != std::string::npos; lf = item.find('\n', from)) {
        lines.push_back(item.substr(from, lf - from));
        from = lf + 1;
    }
    lines.push_back(item.substr(from));
}

} // namespace

std::vector<std::string> MovingDoorsTemplateLines()
{
    std::vector<std::string> lines = {
        "; Moving doors: two door parts that turn open together, driven by one variable.",
        ";",
        "; Use it from your object code with the RefPoint of the door's hinges active:",
        ";     Call( :DoorMove )",
        "; The variable 30A selects the pose: 0 keeps both parts shut, the top of its range",
        "; (65534) opens them fully. Put the variable that drives your door in its place.",
        "; Each step turns :leftdoor by 0 to +90 and :rightdoor by 0 to -90 degrees about",
        "; the vertical axis, in steps of 15 degrees.",
        "; RotatedCall( :Label pitch bank heading ): the vertical axis is taken to be the",
        "; third angle, the heading, as in the scenery samples; the SCASM documentation at",
        "; hand does not say it in so many words. If your doors turn about another axis,",
        "; move the int[...] terms to the first or the second angle.",
    };

    DoubleLoopParams p;
    p.loopName = "DoorMove";
    p.stepName = "DoorStep";
    // Seven poses lie six steps apart: 6 * 15 = 90 degrees, the full turn that the head text
    // promises. A change of count or angle needs that text changed too.
    p.steps = 7;
    p.variable = "30A";
    p.command1 = p.command2 = "RotatedCall";
    p.object1 = "leftdoor";
    p.object2 = "rightdoor";
    p.axes1.rotationZ = {0, 15, false};
    p.axes2.rotationZ = {0, -15, false};
    p.additionalLine1 = "";
    p.additionalLine2 = "";
    for (const std::string& item : BuildDoubleLoop(p))
        AppendItem(lines, item);

    const std::vector<std::string> parts = {
        "; The two parts of the door, drawn in their shut position.",
        "",
        ":leftdoor",
        "; place the points and polygons of the left part here",
        "",
        "Return",
        "",
        ":rightdoor",
        "; place the points and polygons of the right part here",
        "",
        "Return",
    };
    lines.insert(lines.end(), parts.begin(), parts.end());
    return lines;
}

} // namespace brelmont
