#pragma once
#include "design/FramDsg.h"

#include <QSize>
#include <optional>

class TCanvas;

// The drawing tools of the frame designer (its OptFlag).
enum TFrameTool : int {
    ftNone = 100,
    ftHorizontal = 101, // 横线
    ftVertical = 102,   // 竖线
    ftFree = 103,       // 斜线
    ftClosing = 104,    // 虚线: a closing line without a profile
    ftSemicircle = 105, // 圆
    ftQuarter = 106,    // 弧
};

// Where a line drawn with `tool` from `start` ends while the pointer is at
// `pointer`: horizontal and vertical lines keep one coordinate of the start.
TPointF ToolTarget(int tool, TPointF start, TPointF pointer);

// The bulge of a semicircle or quarter circle over a chord of length d;
// 0 for the straight tools.
double ToolBulge(int tool, double d);

// The line a finished drag adds: the release point snaps to an existing end
// within 8 pixels (used as it is, whatever the tool), otherwise follows
// ToolTarget. None without a tool, or for an arc whose ends admit no centre.
std::optional<TLine> ToolLine(const TFrame& frame, int tool, TPointF start, TPointF release);

// The designer's panel: the frame with notes, a green dotted cross-hair
// through the pointer, and while dragging the rubber line and the red dotted
// guide from the far point that shares the pointer's X or Y.
struct TDesignerScene {
    QSize size;
    TPointF pointer = NoPoint; // NoPoint: the pointer is not over the panel
    bool dragging = false;
    int tool = ftNone;
    TPointF start;
};
void DrawDesignerScene(TCanvas& canvas, const TFrame& frame, const TDesignerScene& scene);
