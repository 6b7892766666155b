/*
 * Compares two images pixel by pixel after converting both to RGB32. A pixel differs when its
 * largest channel difference exceeds the tolerance, and each differing pixel is marked red on a
 * white image of the same size. The allowed count comes from the tolerated share of the area.
 * Images of different sizes return at once with zero counts and no difference image.
 */
#include "ImageCompare.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>

TImageComparison CompareImages(const QImage& actual, const QImage& reference, TImageTolerance tolerance)
{
    TImageComparison result;
    result.sameSize = actual.size() == reference.size();
    if (!result.sameSize)
        return result;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage r = reference.convertToFormat(QImage::Format_RGB32);
    result.differences = QImage(a.size(), QImage::Format_RGB32);
    result.differences.fill(Qt::white);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = r.pixel(x, y);
            const int delta = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            if (delta > tolerance.channelTolerance) {
                ++result.differentPixels;
                result.differences.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    // The allowed count is truncated: a 376 × 288 image has 108288 pixels, and at the default
    // 0.001 that allows 108.
    result.allowedPixels = qsizetype(tolerance.maxDifferentShare * a.width() * a.height());
    return result;
}
