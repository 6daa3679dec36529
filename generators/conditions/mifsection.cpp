/*
 * Turns one MifSectionParams into the section's text lines and, separately, into flags for the
 * controls the dialog should show. MifSectionLines gets its first line from MifHeadLine, which
 * joins conditions made by MifConditionText. Both results test for "Uvar" against the same
 * constant, so a name field is flagged as shown exactly when its text goes into the section. The
 * functions keep no state.
 */
#include "generators/conditions/mifsection.h"

namespace brelmont {

namespace {

const std::string kUvar = "Uvar";

// Only the exact text "Uvar" is replaced; "uvar" or "Uvar " pass through as typed.
const std::string& Resolve(const std::string& comboText, const std::string& name)
{
    // Returns a reference to one of the two arguments, so both must outlive the use of the result.
    return comboText == kUvar ? name : comboText;
}

} // namespace

std::string MifConditionText(const MifCondition& c)
{
    return Resolve(c.parameter, c.parameterName) + c.op + Resolve(c.value, c.valueName);
}

std::string MifHeadLine(const MifSectionParams& p)
{
    if (p.logicalOp.empty())
        return "mif( " + MifConditionText(p.first) + " )";
    // With the operator "&", conditions "%1==2" and "%3<4" give "mif( [%1==2] & [%3<4] )". The
    // brackets appear only in this two-condition form.
    return "mif( [" + MifConditionText(p.first) + "] " + p.logicalOp + " [" + MifConditionText(p.second) + "] )";
}

std::vector<std::string> MifSectionLines(const MifSectionParams& p)
{
    // These four lines open every shape. The branches below add 14, 6 or 2 lines, which gives 18,
    // 10 or 6.
    std::vector<std::string> lines{MifHeadLine(p), " ", "Jump ( :" + p.label1 + " )", " "};
    if (p.nested) {
        // Nested is tested before melse, so it brings its own melse branch whatever p.melse says.
        // Here label2 belongs to the inner mif and label3 to the inner melse.
        lines.insert(lines.end(), {
                                      "melse",
                                      " ",
                                      "     mif( " + MifConditionText(p.nestedCondition) + " )",
                                      " ",
                                      "     Jump ( :" + p.label2 + " )",
                                      " ",
                                      "     melse",
                                      " ",
                                      "     Jump ( :" + p.label3 + " )",
                                      " ",
                                      "     mifend                  ; end of melse / mif",
                                      " ",
                                      "mifend                       ; end of mif",
                                      " ",
                                  });
    } else if (p.melse) {
        lines.insert(lines.end(), {"melse", " ", "Jump ( :" + p.label2 + " )", " ", "mifend", " "});
    } else {
        lines.insert(lines.end(), {"mifend", " "});
    }
    return lines;
}

MifVisibility MifSectionVisibility(const MifSectionParams& p)
{
    MifVisibility v;
    v.firstParameterName = p.first.parameter == kUvar;
    v.firstValueName = p.first.value == kUvar;
    v.secondRow = !p.logicalOp.empty();
    // While the logical operator is empty the whole second row is hidden, so a "Uvar" left in its
    // box must not bring up the name field alone.
    v.secondParameterName = v.secondRow && p.second.parameter == kUvar;
    v.secondValueName = v.secondRow && p.second.value == kUvar;
    v.melseForced = p.nested;
    v.secondLabel = p.melse || p.nested;
    v.nestedRow = p.nested;
    v.nestedParameterName = p.nested && p.nestedCondition.parameter == kUvar;
    v.nestedValueName = p.nested && p.nestedCondition.value == kUvar;
    return v;
}

} // namespace brelmont
