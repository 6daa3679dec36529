// Variable-driven SCASM loops: a subroutine that draws objects in one of N+1 poses, the pose
// chosen by the value of one SCASM variable. Each step is a label, an IfVarRange test on the
// step's slice of the variable's range, the object calls with the step's displacement and
// rotation, and a Return. The movement loop makes one call per step, the double loop two
// calls and two free lines; both come from the same step algorithm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelmont {

// One animated quantity: a start value, the change per step, and whether the value turns
// back at the middle of the loop.
struct LoopAxis {
    int start = 0;
    int step = 0;
    bool reversed = false;
};

// The six quantities of one call; displacements in the operand order X, Z, Y.
struct LoopAxes {
    LoopAxis displacementX;
    LoopAxis displacementZ;
    LoopAxis displacementY;
    LoopAxis rotationX;
    LoopAxis rotationY;
    LoopAxis rotationZ;
};

// The two call forms. RotatedCall uses the rotations only.
enum class LoopCommand { RotatedCall, TransformCall };

// The form named exactly by `text` ("RotatedCall" or "TransformCall"), or nothing.
std::optional<LoopCommand> LoopCommandOf(std::string_view text);

struct MovementLoopParams {
    std::string loopName = "Newlabel";
    std::string stepName = "Step";
    int steps = 1; // N, 1 .. 1000
    std::string command = "RotatedCall";
    std::string variable = "30A";
    std::string objectName = "object";
    LoopAxes axes;
};

struct DoubleLoopParams {
    std::string loopName = "Newlabel";
    std::string stepName = "Step";
    int steps = 1; // N, 1 .. 1000
    std::string variable = "30A";
    std::string command1 = "RotatedCall";
    std::string command2 = "RotatedCall";
    std::string object1 = "object1";
    std::string object2 = "object2";
    LoopAxes axes1;
    LoopAxes axes2;
    std::string additionalLine1 = "; Additional line 1";
    std::string additionalLine2 = "; Additional line 2";
};

// Largest value of the variable: 32767 for exactly "282", else 65534.
int LoopRangeTop(std::string_view variable);

struct VariableSlice {
    int lower = 0;
    int upper = 0;
    bool operator==(const VariableSlice&) const = default;
};

// The N+1 slices of 0 .. top, step 0 first; the last one belongs to the final step.
// With w = top / (N+1), step k covers k(w+1) .. k(w+1)+w and the final step N(w+1) .. top.
// Where that spacing would put the final step beyond the top (large N), the spacing
// s = (top+1) / (N+1) is used instead: step k covers ks .. ks+s-1, the final step Ns .. top,
// so that every pose of the loop stays reachable.
// Throws std::invalid_argument for N outside 1 .. 1000.
std::vector<VariableSlice> LoopSlices(int top, int steps);

// The offset texts of one axis for the steps 0 .. N-1 (the final step repeats step N-1's).
// They are written right after the start value: start 90 and "+15" read "90+15".
std::vector<std::string> LoopAxisOffsets(const LoopAxis& axis, LoopCommand form, int steps);

// The items of the movement loop; none when the command is neither call form.
std::vector<std::string> BuildMovementLoop(const MovementLoopParams& p);

// Whether the two commands of a double loop can be built.
enum class DoubleLoopCommands {
    Same,     // both RotatedCall or both TransformCall
    Mismatch, // command 2 names a form that command 1 does not
    Unknown,  // any other combination: nothing is built, nothing is reported
};
DoubleLoopCommands CheckDoubleLoopCommands(std::string_view command1, std::string_view command2);

// The items of the double loop; none unless both commands name the same form.
std::vector<std::string> BuildDoubleLoop(const DoubleLoopParams& p);

} // namespace brelmont
