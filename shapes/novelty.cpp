/*
 * Fills the shared box template from the four novelty fields, supplies the comment block that
 * frames the result, and sorts the texts typed into the "Intellect" field. It keeps no state: the
 * page calls these functions and acts on what they return.
 */
#include "shapes/novelty.h"

#include "generators/common/numberforms.h"

namespace brelmont {

BoxParams GirlBox(const GirlParams& p)
{
    // Whole-number halves: 7 becomes 3, so an odd value loses one unit of width.
    return {FormatInt(p.bosom / 2), FormatInt(p.waist / 2), FormatInt(p.upperTight),
            FormatInt(p.refPoint),  "nakedwoman.bmp",       "3DGirl"};
}

std::vector<std::string> BuildGirl(const GirlParams& p)
{
    return BuildBoxTemplate(GirlBox(p));
}

std::vector<std::string> NoveltyCommentBlock()
{
    const std::string notSerious = "; I'm NOT a serious object designer! ";
    const std::string abusing = "; I'm abusing Tivvo's fine editor for rubbish! ";
    const std::string noSerious = "; You are NO serious object designer! ";
    std::vector<std::string> lines;
    // Appends the line `times` times.
    auto add = [&lines](const std::string& line, int times = 1) { lines.insert(lines.end(), times, line); };
    add(notSerious);
    add("");
    add(abusing);
    add(notSerious);
    add("");
    add("; I'm not working hard enough to become a SCASM WIZARD! ");
    add(notSerious, 12);
    add("");
    add(abusing);
    add("");
    add(notSerious, 9);
    add("; I'm not working hard enough to become a SCASM WIZARD like Tivvo! ");
    add("", 2);
    add("; SCASM IS FUN! ");
    add("; BUT: I'm NOT a serious object designer! ");
    add("", 2);
    add(notSerious, 6);
    add("", 3);
    add("; I hope you have enjoyed this! Regards Tivvo 08.06.2001 ");
    add("", 3);
    // Two blanks after NO: this line differs from noSerious and can't be merged into the five
    // below.
    add("; You are NO  serious object designer! ");
    add(noSerious, 5);
    return lines;
}

QuotientCheck CheckQuotient(std::string_view text)
{
    if (text.empty())
        return QuotientCheck::Ignore;
    if (text == "-")
        return QuotientCheck::NiceTry;
    // 50 is still accepted, 51 isn't; negative numbers pass.
    return ParseInteger(text) > 50 ? QuotientCheck::TooHigh : QuotientCheck::Accept;
}

} // namespace brelmont
