#include "generators/loops/movementloop.h"

#include "generators/common/numberforms.h"

#include <array>
#include <span>
#include <stdexcept>

namespace brelmont {

namespace {

constexpr int kMaxSteps = 1000;

const char* FormName(LoopCommand form)
{
    return form == LoopCommand::RotatedCall ? "RotatedCall" : "TransformCall";
}

// A value of zero or more with a leading "+", a negative one with its "-".
std::string Signed(long long value)
{
    return value >= 0 ? "+" + FormatInt(value) : FormatInt(value);
}

// The axes of LoopAxes in their fixed order, for walking over them.
enum AxisIndex { kDispX, kDispZ, kDispY, kRotX, kRotY, kRotZ, kAxisCount };

const LoopAxis& AxisAt(const LoopAxes& a, int index)
{
    switch (index) {
    case kDispX:
        return a.displacementX;
    case kDispZ:
        return a.displacementZ;
    case kDispY:
        return a.displacementY;
    case kRotX:
        return a.rotationX;
    case kRotY:
        return a.rotationY;
    default:
        return a.rotationZ;
    }
}

// One call of every step: the object, its axes, and their offsets for the steps 0 .. N-1.
struct LoopCall {
    const std::string* objectName;
    const LoopAxes* axes;
    std::array<std::vector<std::string>, kAxisCount> offsets;
};

// What every step of a loop shares.
struct LoopFrame {
    const std::string& loopName;
    const std::string& stepName;
    int steps;
    const std::string& variable;
    LoopCommand form;
};

LoopCall PrepareCall(const LoopFrame& f, const std::string& objectName, const LoopAxes& axes)
{
    LoopCall call{&objectName, &axes, {}};
    const int first = f.form == LoopCommand::RotatedCall ? kRotX : kDispX;
    for (int a = first; a < kAxisCount; ++a)
        call.offsets[a] = LoopAxisOffsets(AxisAt(axes, a), f.form, f.steps);
    return call;
}

void AppendOperand(std::string& line, const LoopCall& c, int axis, std::size_t step)
{
    line += FormatInt(AxisAt(*c.axes, axis).start);
    line += c.offsets[axis][step];
}

std::string CallLine(LoopCommand form, const LoopCall& c, std::size_t step)
{
    std::string line = FormName(form);
    line += "( :";
    line += *c.objectName;
    if (form == LoopCommand::RotatedCall) {
        line += " int[";
        AppendOperand(line, c, kRotX, step);
        line += "]  int[";
        AppendOperand(line, c, kRotY, step);
        line += "]  int[";
        AppendOperand(line, c, kRotZ, step);
        line += "]  )";
    } else {
        for (int a : {kDispX, kDispZ, kDispY}) {
            line += ' ';
            AppendOperand(line, c, a, step);
        }
        // The rotation variables of TransformCall are always 0.
        for (int a : {kRotX, kRotY, kRotZ}) {
            line += ' ';
            AppendOperand(line, c, a, step);
            line += " 0";
        }
        line += " )";
    }
    return line;
}

// The one step algorithm of both loops: per step its label, its IfVarRange test, the calls
// in order, the extra lines, "Return"; then the final step, whose test jumps to :Endloop and
// whose calls keep the offsets of step N-1.
std::vector<std::string> BuildLoop(const LoopFrame& f, std::span<const LoopCall> calls,
                                   std::span<const std::string* const> extraLines)
{
    const int top = LoopRangeTop(f.variable);
    const std::vector<VariableSlice> slices = LoopSlices(top, f.steps);
    const std::size_t n = static_cast<std::size_t>(f.steps);

    std::vector<std::string> items;
    items.reserve(4 + (n + 1) * (3 + calls.size() + extraLines.size()));
    items.push_back("\n");
    items.push_back(":" + f.loopName + " ; Start of loop");

    auto addStep = [&](std::size_t i, const std::string& target, std::size_t offsetsOf) {
        items.push_back("\n:" + f.stepName + FormatInt(static_cast<long long>(i)));
        items.push_back("IfVarRange( :" + target + " " + f.variable + " " + FormatInt(slices[i].lower) + " " +
                        FormatInt(slices[i].upper) + " )");
        for (const LoopCall& c : calls)
            items.push_back(CallLine(f.form, c, offsetsOf));
        for (const std::string* line : extraLines)
            items.push_back(*line);
        items.push_back("Return\n");
    };
    for (std::size_t i = 0; i < n; ++i)
        addStep(i, f.stepName + FormatInt(static_cast<long long>(i + 1)), i);
    // The test of the final step is written "IfVarRange( :Endloop " + variable + ...
    addStep(n, "Endloop", n - 1);

    items.push_back("\n:Endloop");
    items.push_back(std::string("Return  ; End of loop (") + FormName(f.form) + ") -> " + f.loopName + "\n");
    return items;
}

} // namespace

std::optional<LoopCommand> LoopCommandOf(std::string_view text)
{
    if (text == "RotatedCall")
        return LoopCommand::RotatedCall;
    if (text == "TransformCall")
        return LoopCommand::TransformCall;
    return std::nullopt;
}

int LoopRangeTop(std::string_view variable)
{
    return variable == "282" ? 32767 : 65534;
}

std::vector<VariableSlice> LoopSlices(int top, int steps)
{
    if (steps < 1 || steps > kMaxSteps)
        throw std::invalid_argument("loop step count " + FormatInt(steps) + " outside 1 .. 1000");
    std::vector<VariableSlice> slices;
    slices.reserve(static_cast<std::size_t>(steps) + 1);
    const int width = top / (steps + 1);
    if (steps * (width + 1) <= top) {
        for (int k = 0; k < steps; ++k)
            slices.push_back({k * (width + 1), k * (width + 1) + width});
        slices.push_back({steps * (width + 1), top});
    } else {
        // The spacing width+1 would leave the last poses beyond the top: spread the slices
        // evenly over the range instead.
        const int spacing = (top + 1) / (steps + 1);
        for (int k = 0; k < steps; ++k)
            slices.push_back({k * spacing, k * spacing + spacing - 1});
        slices.push_back({steps * spacing, top});
    }
    return slices;
}

std::vector<std::string> LoopAxisOffsets(const LoopAxis& axis, LoopCommand form, int steps)
{
    std::vector<std::string> out;
    if (steps <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(steps));
    const long long step = axis.step;
    if (axis.reversed) {
        // Up to the middle step m = N/2, held there for one step, then back down.
        const int middle = steps / 2;
        long long value = 0;
        std::string text; // N = 1: no case applies and the offset stays empty
        for (int i = 0; i < steps; ++i) {
            if (i < middle) {
                value = step * i;
                text = Signed(value);
            } else if (i > middle) {
                value -= step;
                text = Signed(value);
            }
            out.push_back(text);
        }
        return out;
    }
    for (int i = 0; i < steps; ++i) {
        const long long magnitude = (step < 0 ? -step : step) * i;
        if (step < 0)
            out.push_back("-" + FormatInt(magnitude));
        else if (step > 0 || form == LoopCommand::RotatedCall)
            out.push_back("+" + FormatInt(magnitude));
        else
            out.emplace_back(); // TransformCall, step 0: the start value stands alone
    }
    return out;
}

std::vector<std::string> BuildMovementLoop(const MovementLoopParams& p)
{
    const std::optional<LoopCommand> form = LoopCommandOf(p.command);
    if (!form)
        return {};
    const LoopFrame frame{p.loopName, p.stepName, p.steps, p.variable, *form};
    const std::array<LoopCall, 1> calls{PrepareCall(frame, p.objectName, p.axes)};
    return BuildLoop(frame, calls, {});
}

DoubleLoopCommands CheckDoubleLoopCommands(std::string_view command1, std::string_view command2)
{
    const std::optional<LoopCommand> form1 = LoopCommandOf(command1);
    const std::optional<LoopCommand> form2 = LoopCommandOf(command2);
    if (form2 && form1 != form2)
        return DoubleLoopCommands::Mismatch;
    if (form1 && form1 == form2)
        return DoubleLoopCommands::Same;
    return DoubleLoopCommands::Unknown;
}

std::vector<std::string> BuildDoubleLoop(const DoubleLoopParams& p)
{
    if (CheckDoubleLoopCommands(p.command1, p.command2) != DoubleLoopCommands::Same)
        return {};
    const LoopFrame frame{p.loopName, p.stepName, p.steps, p.variable, *LoopCommandOf(p.command1)};
    const std::array<LoopCall, 2> calls{PrepareCall(frame, p.object1, p.axes1), PrepareCall(frame, p.object2, p.axes2)};
    const std::array<const std::string*, 2> extra{&p.additionalLine1, &p.additionalLine2};
    return BuildLoop(frame, calls, extra);
}

} // namespace brelmont
