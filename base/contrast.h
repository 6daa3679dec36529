// Colour contrast as screens show it: the relative luminance of sRGB colours and the ratio
// between two of them (1:1 for equal colours, 21:1 for black on white). Text is readable
// at 4.5:1 and more.
#pragma once

#include <QColor>

namespace brelmont {

inline constexpr double kTextContrast = 4.5;

double RelativeLuminance(const QColor& c);
double ContrastRatio(const QColor& a, const QColor& b);

// `foreground` itself when it stands out from `background` by `minimum`; otherwise the
// colour nearest to it, on the way to black or white (whichever reaches the ratio), that does.
QColor WithContrast(const QColor& foreground, const QColor& background, double minimum = kTextContrast);

} // namespace brelmont
