#include "design/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Stored designs may hold any number: keep pixels within what a painter can
// take (and what converts to int without undefined behaviour).
constexpr int kPixelLimit = 1 << 24;
} // namespace

QRect WholePixelRange() { return QRect(QPoint(-kPixelLimit, -kPixelLimit), QPoint(kPixelLimit, kPixelLimit)); }

int RoundPixel(double v)
{
    constexpr double kLimit = kPixelLimit;
    if (std::isnan(v))
        return 0;
    v = std::clamp(v, -kLimit, kLimit);
    // Halves to even, independent of the current rounding mode.
    const double f = std::floor(v);
    const double diff = v - f;
    double r = f;
    if (diff > 0.5)
        r = f + 1;
    else if (diff == 0.5)
        r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    return int(r);
}

QPoint ToPixel(double x, double y) { return {RoundPixel(x), RoundPixel(y)}; }

namespace {

double ScreenAngle(double cx, double cy, QPoint p)
{
    // Screen Y grows downwards; counter-clockwise on screen is the mathematical sense with Y flipped.
    const double a = std::atan2(cy - p.y(), p.x() - cx) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

} // namespace

TArcSweep ArcSweep(const QRect& box, QPoint start, QPoint end)
{
    // The box is given by its corner points (left, top) and (right, bottom).
    const double cx = (box.left() + box.right()) / 2.0;
    const double cy = (box.top() + box.bottom()) / 2.0;
    const double a0 = ScreenAngle(cx, cy, start);
    const double a1 = ScreenAngle(cx, cy, end);
    double span = a1 - a0;
    if (span <= 0)
        span += 360.0;
    return {a0, span};
}
