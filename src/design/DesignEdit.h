#pragma once
#include "model/Windoor.h"

#include <QPoint>
#include <QSize>
#include <optional>

// Edits of the window design editor that must not lose anything, and the
// editor's view geometry.

// Same frame, mullions, regions and sash groups: selection and computed
// lists left aside.
bool SameDesign(const TWindoor& a, const TWindoor& b);

// The window with mullion `index` shifted by (dx, dy) and rebuilt; nothing
// when there is no such mullion or when the rebuild would leave out any
// mullion or sash group (the mullion no longer crosses its region).
std::optional<TWindoor> MovedMullion(const TWindoor& win, int index, double dx, double dy);

// The window rebuilt at its own size so that every bar takes its joint
// styles; nothing when the rebuild would leave out the frame, a mullion or a
// sash group.
std::optional<TWindoor> RejoinedWindow(const TWindoor& win);

// The second point of a slanted mullion through (x0, y0) at `angle` degrees
// from the x axis, counter-clockwise as seen on screen (y grows downwards).
TPointF SlantedMullionPoint(double x0, double y0, double angle);

// Scale and origin of the editor's drawing. The scale never shows the window
// smaller than max(W, H) / 360 mm per pixel; a larger surface enlarges it.
struct TDesignView {
    double dv = 1;  // millimetres per pixel
    int posX = 10;  // pixel of the window's origin
    int posY = 10;
    // Pixel (x, y) as a model point, and back.
    TPointF ToModel(QPoint p) const { return {(p.x() - posX) * dv, (p.y() - posY) * dv}; }
};
// The room beside and below the window that the dimension chains take.
inline constexpr int kDimensionRoom = 80;
double BaseScale(int W, int H);
TDesignView FitDesignView(int W, int H, QSize surface);
// The surface the window needs at its base scale.
QSize DesignMinimumSize(int W, int H);

// A region the sliding, casement and louvre groups can fill: a rectangle of
// four straight sides (an arched side is not straight, whatever its chord).
bool IsRectangularRegion(const TRegion& region);
