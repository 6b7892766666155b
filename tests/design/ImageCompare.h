#pragma once
#include <QImage>
#include <QString>

// Comparison of a rendered image with a stored reference that tolerates the
// small differences of text antialiasing between font engines: a pixel
// counts as different when one of its channels differs by more than
// `channelTolerance`, and the images match when at most `maxDifferentShare`
// of the pixels differ.
struct TImageTolerance {
    int channelTolerance = 48;
    double maxDifferentShare = 0.001;
};

struct TImageComparison {
    bool sameSize = false;
    qsizetype differentPixels = 0;
    qsizetype allowedPixels = 0;
    QImage differences;  // the differing pixels in red on white
    bool Matches() const { return sameSize && differentPixels <= allowedPixels; }
};

TImageComparison CompareImages(const QImage& actual, const QImage& reference, TImageTolerance tolerance = {});
