#include "generators/areas/pointlist.h"

#include "generators/common/numberforms.h"

namespace brelmont {

bool PointListTooLong(const PointListParams& p)
{
    return static_cast<long long>(p.count) - p.first > kMaxPoints;
}

std::vector<std::string> BuildPointList(const PointListParams& p)
{
    std::vector<std::string> out;
    out.push_back("Points( " + p.firstText + "    ; Start of pointlist ");
    for (long long i = p.first; i < p.count; ++i)
        out.push_back("    0   0   0  ;  point " + FormatInt(i));
    out.push_back(" ) ; End of pointlist");
    return out;
}

} // namespace brelmont
