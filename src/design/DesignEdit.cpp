/*
 * Implements edits of a window design that must lose nothing, plus the editor's view geometry.
 * Each edit copies the window, changes and rebuilds the copy, and returns it only if the counts of
 * WK, TS, SS and f_Regions still match the original. Otherwise the caller gets nothing and keeps
 * its own window. SameDesign strips the selection and computed lists first, so a change of
 * selection never counts as a change of design. FitDesignView and DesignMinimumSize both start
 * from BaseScale.
 */
#include "design/DesignEdit.h"

#include "storage/UWinCopy.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the window by value, so the caller's selection is untouched; -1 lies outside every index
// range and so reads as no selection.
TWindoor DesignOnly(TWindoor win)
{
    win.f_Ri = -1;
    win.f_Ti = -1;
    win.curObj = {};
    win.XCSizes.clear();
    win.Bolis.clear();
    return win;
}

// Compares list sizes only: a rebuild that reshapes items but keeps every count passes.
bool KeepsEverything(const TWindoor& before, const TWindoor& after)
{
    return after.WK.size() == before.WK.size() && after.TS.size() == before.TS.size()
           && after.SS.size() == before.SS.size() && after.f_Regions.size() == before.f_Regions.size();
}

void Shift(TLine& line, double dx, double dy)
{
    line.P1.X += dx;
    line.P2.X += dx;
    line.P1.Y += dy;
    line.P2.Y += dy;
}

} // namespace

bool SameDesign(const TWindoor& a, const TWindoor& b) { return DesignOnly(a) == DesignOnly(b); }

// Shifting both edge lines by the same amount keeps the bar's width; UpdateWaik runs on the copy,
// and its result is checked against the original's counts.
std::optional<TWindoor> MovedMullion(const TWindoor& win, int index, double dx, double dy)
{
    if (index < 0 || index >= win.TS.size())
        return std::nullopt;
    TWindoor moved = win;
    Shift(moved.TS[index].L1, dx, dy);
    Shift(moved.TS[index].L2, dx, dy);
    moved.UpdateWaik();
    if (!KeepsEverything(win, moved))
        return std::nullopt;
    return moved;
}

// Rebuilds at the window's own f_W and f_H; any reported loss or changed count rejects the result.
std::optional<TWindoor> RejoinedWindow(const TWindoor& win)
{
    TWinCopyLosses lost;
    TWindoor rebuilt = TWinCopy().CreateNewWin(win.f_W, win.f_H, win, &lost);
    if (!lost.IsEmpty() || !KeepsEverything(win, rebuilt))
        return std::nullopt;
    return rebuilt;
}

// Line y = kx + b through (x0, y0), with k negated because screen y grows down; e.g. angle 45 at
// (0, 0) gives k = -1 and returns (100, -100), up and right on screen.
TPointF SlantedMullionPoint(double x0, double y0, double angle)
{
    const double k = -std::tan(angle * M_PI / 180);
    const double b = y0 - k * x0;
    const double x1 = x0 + 100;
    return {x1, k * x1 + b};
}

// Example: W 1800, H 1200 gives 1800 / 360 = 5 mm per pixel.
double BaseScale(int W, int H) { return std::max(W, H) / 360.0; }

// Example: 1800x1200 on a 1000x700 surface leaves room 910x610, so the ratios are 1.978 and 1.967,
// and dv = min(5, 1.978) = 1.978; a non-positive base or room keeps the fallback.
TDesignView FitDesignView(int W, int H, QSize surface)
{
    TDesignView view;
    const double base = BaseScale(W, H);
    view.dv = base > 0 ? base : 1;
    const int roomW = surface.width() - view.posX - kDimensionRoom;
    const int roomH = surface.height() - view.posY - kDimensionRoom;
    if (base > 0 && roomW > 0 && roomH > 0)
        view.dv = std::min(base, std::max(double(W) / roomW, double(H) / roomH));
    return view;
}

// Example: 1800x1200 at base 5 needs 360+10+80 = 450 by 240+10+80 = 330 pixels; a zero size gives
// an empty QSize.
QSize DesignMinimumSize(int W, int H)
{
    const double base = BaseScale(W, H);
    if (!(base > 0))
        return {};
    return {int(std::ceil(W / base)) + 10 + kDimensionRoom, int(std::ceil(H / base)) + 10 + kDimensionRoom};
}

bool IsRectangularRegion(const TRegion& region)
{
    return IsRectRegion(region) && std::none_of(region.begin(), region.end(), [](const TLine& l) { return IsArc(l); });
}
