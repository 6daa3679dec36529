// What the benchmarks share: timing, the median of repeated runs, and one result row with
// its target.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace brelmont::bench {

inline double Seconds(QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One line of the report: the measurement, its value and whether it meets its target.
// The widths keep each benchmark's columns aligned with its own row captions.
inline void Row(const char* what, double value, const char* unit, double target, const char* targetText,
                int whatWidth = 34, int targetWidth = 28)
{
    std::printf("%-*s %10.3f %-3s  target %-*s %s\n", whatWidth, what, value, unit, targetWidth, targetText,
                value <= target ? "ok" : "MISSED");
}

} // namespace brelmont::bench
