/*
 * Builds both skeletons as lists with one string per line and no line ends, fresh on each call.
 * The airport variant is put together from the normal one, so an edit to the normal skeleton
 * reaches both.
 */
#include "templates/headertemplate.h"

namespace brelmont {

std::vector<std::string> NormalTemplateLines()
{
    // The labels :perspectivelabel, :RefPointend and :Start are referred to by earlier lines;
    // rename both ends together.
    return {
        "Area( 5 &1 %2 22 )",
        "",
        "IfVarRange( :346 %12 4 )",
        "",
        "PerspectiveCall( :perspectivelabel )",
        "",
        "Jump( : )",
        "",
        ":perspectivelabel",
        "",
        "Perspective",
        "",
        "RefPoint( 7 :RefPointend    %4 %1 %2 v1= %10 ) ; Change type of RefPoint",
        "",
        "Call( :Start )",
        "",
        ":RefPointend",
        "",
        "Return",
        "",
        ":Start",
        "",
        "; place your objectcode here",
        "",
        "",
        "",
        "Return",
        "",
        "EndA",
    };
}

std::vector<std::string> AirportHeaderTemplateLines()
{
    std::vector<std::string> lines = {
        ";macrodesk", ";defaultscale", ";Author", ";textures", "", ";notes", "", "; End of Airport 2.6 header", "", "",
    };
    const std::vector<std::string> normal = NormalTemplateLines();
    lines.insert(lines.end(), normal.begin(), normal.end());
    return lines;
}

} // namespace brelmont
