#include "base/contrast.h"

#include <algorithm>
#include <cmath>

namespace brelmont {
namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double RelativeLuminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& foreground, const QColor& background, double minimum)
{
    if (ContrastRatio(foreground, background) >= minimum)
        return foreground.toRgb();
    // Towards the end that lies farther from the background, in small steps so that the hue
    // is kept as far as the ratio allows.
    const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background) ? QColor(Qt::white)
                                                                                                    : QColor(Qt::black);
    for (int step = 1; step <= 40; ++step) {
        const QColor c = Mix(foreground.toRgb(), end, step / 40.0);
        if (ContrastRatio(c, background) >= minimum)
            return c.toRgb();
    }
    return end;
}

} // namespace brelmont
