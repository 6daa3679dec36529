#include "generators/areas/setscalex.h"

#include <utility>

namespace brelmont {

namespace {

const std::vector<std::pair<std::string, std::string>>& ScaleTable()
{
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"16", "real scale: 1.0  ( 1.0 )"},         {"15", "real scale: 0.5  ( 0.5 )"},
        {"14", "real scale: 0.25  ( 0.25 )"},       {"13", "real scale: 0.125000  ( 0.125 )"},
        {"12", "real scale: 0.062500  ( ~0.063 )"}, {"11", "real scale: 0.031250  ( ~0.032 )"},
        {"10", "real scale: 0.015625  ( ~0.016 )"}, {" 9", "real scale: 0.007813  ( ~0.008 )"},
        {" 8", "real scale: 0.003906  ( ~0.004 )"}, {" 7", "real scale: 0.001953  ( ~0.002 )"},
        {" 6", "real scale: 0.000977  ( ~0.001 )"},
    };
    return table;
}

// The marked place for the user's code, from the label ":h2" on.
void AddUserPlace(std::vector<std::string>& out, int emptyLines)
{
    out.insert(out.end(), {":h2  ", "  ", "; !!! Insert your points and polys below !!!  "});
    out.insert(out.end(), static_cast<std::size_t>(emptyLines), "  ");
    out.push_back("; !!! End of user code !!! ");
}

} // namespace

const std::vector<std::string>& BinaryScaleItems()
{
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v;
        for (const auto& [scale, text] : ScaleTable())
            v.push_back(scale);
        return v;
    }();
    return items;
}

std::optional<std::string> RealScaleText(const std::string& binaryScale)
{
    for (const auto& [scale, text] : ScaleTable())
        if (scale == binaryScale)
            return text;
    return std::nullopt;
}

std::vector<std::string> BuildSetScaleX(const SetScaleXParams& p)
{
    const std::string& b = p.binaryScale;
    const std::string tail = " )  ; set binary scale factor to " + b + " -> " + p.realScale;
    const std::string refPoint = "RefPoint( abs :h3 %4 %1 %2 E= %11 v1= %10 %13 %14 )";
    const std::string rotatedCall = "RotatedCall( :h2 0 0 %5 ) ; rotates object to user preset ";
    std::vector<std::string> out;
    switch (p.shape) {
    case ScaleShape::WithArea:
        out = {"Area( 5 %1 %2 %3 )",
               "    IfVarRange( : 346 %12 5 )",
               "    PerspectiveCall( :Persp )",
               "    Jump( : )",
               "  ",
               ":Persp",
               "    Perspective",
               "  ",
               "    " + refPoint,
               "  ",
               "SetScaleX( :h2 0 0 " + b + tail,
               "  ",
               rotatedCall,
               ":h3  ",
               "Return  ",
               "  "};
        AddUserPlace(out, 3);
        out.insert(out.end(), {"  ", "Return  ", "EndA "});
        break;
    case ScaleShape::WithRefPoint:
        out = {"  ", refPoint, "  ", "SetScaleX( :h2 0 0 " + b + tail, "  ", rotatedCall, ":h3  ", "Return  ", "  "};
        AddUserPlace(out, 3);
        out.push_back("Return  ");
        break;
    case ScaleShape::Alone:
        out = {"  ", "SetScaleX( :h2  0 0 " + b + tail, "  "};
        AddUserPlace(out, 2);
        out.push_back("Return  ");
        break;
    }
    return out;
}

} // namespace brelmont
