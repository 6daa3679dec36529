// The transform matrix generator: one Transform_Mat block (a translation and a 3 x 3 matrix
// whose cells are numbers or SCASM expressions), a free command line and TransformEnd.
//
// The window holds 27 small fields in five matrices (translate, scale, rotation on X, Z and
// Y; axes always ordered X, Z, Y) and decides from which of them each cell comes. Fields
// written by the generator itself count as edits and run their change rules at once, so
// one refresh may start others inside it; this model keeps that order of events exactly,
// without any windowing, and the window mirrors its state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brelmont {

// The three rotations and the fields that make each.
enum class Rotation { X = 0, Z = 1, Y = 2 };

class TransformMatModel {
public:
    static constexpr int kFields = 27;    // Edit1 .. Edit27
    static constexpr int kIndicators = 5; // "Mat 1" .. "Mat 5"
    static constexpr const char* kStartCommand = ";<----- Insert command here !";

    TransformMatModel();

    // Field n (1 .. 27) as it stands.
    const std::string& field(int n) const;
    bool enabled(int n) const;
    const std::string& command() const { return command_; }
    // Indicator i (0 .. 4): translate, scale, rotation X, Z, Y in use.
    bool indicator(int i) const { return indicators_[static_cast<std::size_t>(i)]; }
    bool experimentMode() const { return experiment_; }
    bool fillFlag(Rotation r) const { return fill_[static_cast<std::size_t>(r)]; }
    bool fillWasSet(Rotation r) const { return fillWasSet_[static_cast<std::size_t>(r)]; }

    // The lines of the last refresh, and how many refreshes ran so far (nested ones too).
    const std::vector<std::string>& lines() const { return lines_; }
    long refreshCount() const { return refreshes_; }

    // The user changed field n to `text`: the field's change rule runs, then a refresh.
    void editField(int n, const std::string& text);
    // The command line's text changed (typed, chosen or set): a refresh.
    void editCommand(const std::string& text);
    // The generator on its own (on showing, after "Write to source").
    void refresh();

    // "Open fields for experiments" (after its note was shown): the six off-diagonal scale
    // fields open, the fifteen rotation fields close at "0", the matrix is the scale matrix.
    void openExperiments();
    // "Close additional fields": back to the rotations, the six fields closed at "0".
    void closeExperiments();

    // The five fields of a rotation: its four angle fields (cos, sin, -sin, cos), then its fill field.
    static std::array<int, 5> RotationFields(Rotation r);
    // The six off-diagonal fields of the scale matrix.
    static const std::array<int, 6>& OffDiagonalScaleFields();

private:
    void setField(int n, const std::string& text); // a write by the program; an edit if it changes the text
    void fieldChanged(int n);
    void applyFill(Rotation r);
    bool rotationInUse(Rotation r) const;
    bool zero(int n) const { return field(n) == "0"; }
    std::string factor(int n) const; // "<text>*", or nothing for "0"

    std::array<std::string, kFields + 1> fields_; // [0] unused
    std::array<bool, kFields + 1> enabled_{};
    std::string command_ = kStartCommand;
    std::array<bool, kIndicators> indicators_{};
    std::array<bool, 3> fill_{};
    std::array<bool, 3> fillWasSet_{};
    bool experiment_ = false;
    std::vector<std::string> lines_;
    long refreshes_ = 0;
};

// The Light command for the command line, from a colour in the layout 0x00BBGGRR:
// "Light( p 5 0 0 0 60 0.1 0.001 F8 R G B    0 0 ) ".
std::string TransformLightCommand(std::uint32_t colorValue);

// The side file of the command list.
constexpr const char* kTransformCommandsFile = "transmatcom.ini";

} // namespace brelmont
