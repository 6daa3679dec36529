// An empty point list: one placeholder point "0 0 0" per line, its index in a comment.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

// The most points a 32-bit point list holds.
constexpr int kMaxPoints = 800;

struct PointListParams {
    std::string firstText = "0"; // the first number as typed, for the opening line
    int first = 0;               // the same converted, where the indexes start
    int count = 1;               // the number of points (the slider), the end of the indexes
};

// The opening line, a point line for every index from `first` while it is below `count`,
// and the closing line.
std::vector<std::string> BuildPointList(const PointListParams& params);

// Whether the list would hold more than kMaxPoints point lines.
bool PointListTooLong(const PointListParams& params);

} // namespace brelmont
