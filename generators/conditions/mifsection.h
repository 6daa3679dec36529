// The mif / melse section: a SCASM conditional section with one condition or two joined
// by a logical operator, a jump, an optional melse branch and an optional nested mif.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

// One comparison. Parameter and value are the combo texts as shown; a text that is exactly
// "Uvar" stands for the user variable typed in the matching name field.
struct MifCondition {
    std::string parameter;
    std::string parameterName;
    std::string op;
    std::string value;
    std::string valueName;
};

struct MifSectionParams {
    MifCondition first;
    std::string logicalOp; // empty: one condition only
    MifCondition second;
    std::string label1;
    bool melse = false;
    std::string label2;
    bool nested = false; // forces the melse branch
    MifCondition nestedCondition;
    std::string label3;
};

// Parameter, operator and value joined with nothing between them ("%1==%2", "$name1>=%3").
std::string MifConditionText(const MifCondition& c);

// "mif( C1 )" or "mif( [C1] OP [C2] )".
std::string MifHeadLine(const MifSectionParams& p);

// The 6, 10 or 18 lines of the section.
std::vector<std::string> MifSectionLines(const MifSectionParams& p);

// Which parts of the dialog are shown for the given state.
struct MifVisibility {
    bool firstParameterName = false;  // Edit5
    bool firstValueName = false;      // Edit1
    bool secondRow = false;           // second condition's combos and labels
    bool secondParameterName = false; // Edit6
    bool secondValueName = false;     // Edit2
    bool secondLabel = false;         // Edit4 (melse jump)
    bool nestedRow = false;           // nested combos, labels and Edit9
    bool nestedParameterName = false; // Edit8
    bool nestedValueName = false;     // Edit7
    bool melseForced = false;         // the melse flag is set and locked by the nested flag

    bool operator==(const MifVisibility&) const = default;
};

MifVisibility MifSectionVisibility(const MifSectionParams& p);

} // namespace brelmont
