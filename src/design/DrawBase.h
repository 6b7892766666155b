#pragma once
#include "design/Canvas.h"
#include "model/Jihe.h"

// Colours of window drawings.
namespace DrawColour {
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Teal(0, 128, 128);
inline const QColor Glass(203, 232, 246);
inline const QColor CouplingBar(41, 115, 184);
} // namespace DrawColour

enum TDimOrientation { DimHorizontal = 1, DimVertical = 2 };

// Model millimetres to pixels: X / dv + posX, Y / dv + posY, radii and
// bulges divided by dv, angles kept; an arc centre left unset stays unset.
// The result is still fractional; the primitives below round when they draw.
TPointF ScalePoint(TPointF p, double dv, double posX, double posY);
TLine ScaleLine(const TLine& line, double dv, double posX, double posY);

// The primitives take pixel coordinates and leave the pen black, solid,
// width 1 and the brush white.
void DrawBarPolygon(TCanvas& c, const TLine& outer, const TLine& inner, const QColor& fill);
// A polygon in the fill colour outlined by the pen colour.
void DrawFilledPolygon(TCanvas& c, const QVector<TPointF>& points, const QColor& pen, const QColor& fill);
// A closed outline filled in one colour, pen included: the polygon through
// the lines' start points plus the chord of every arc line.
void DrawFilledRegion(TCanvas& c, const TRegion& region, const QColor& colour);
void DrawArcBar(TCanvas& c, const TLine& outer, const TLine& inner);
void DrawStyledLine(TCanvas& c, TPointF p, TPointF q, const QColor& colour, TPenStyle style, int width);
void DrawStyledArc(TCanvas& c, const TLine& arc, TPenStyle style, const QColor& colour, int width);
// A line or an arc, whichever the line is.
void DrawStyledEdge(TCanvas& c, const TLine& line, TPenStyle style, const QColor& colour, int width);
// Texts are about 12 pixels high in the drawing font; a dimension's label
// keeps this gap from its line.
inline constexpr int kDimensionTextHeight = 12;
inline constexpr int kDimensionLabelGap = 4;
void DrawDimension(TCanvas& c, const QString& text, int x1, int y1, int x2, int y2,
                   TDimOrientation orientation, const QColor& colour);
// A frame template's size parameter: the label stands above a horizontal
// line and left of a vertical one, moved along the line where it would leave
// the canvas's visible area.
void DrawFrameDimension(TCanvas& c, const QString& text, int x1, int y1, int x2, int y2,
                        TDimOrientation orientation);
// The top-left corner of `text` at `p`, moved just as far as keeps the whole
// text inside the canvas's visible area.
QPoint TextInsideArea(const TCanvas& c, QPoint p, const QString& text);
void DrawStyledRect(TCanvas& c, QPoint a, QPoint b, const QColor& colour, TPenStyle style);

// Bounding box of the arc's circle and its end points, for TCanvas::Arc/Chord
// (the arc bulges to the positive side of P1 → P2, which on screen is the
// counter-clockwise way from P1 to P2).
struct TArcPixels {
    QRect Box;
    QPoint Start;
    QPoint End;
};
TArcPixels ArcPixels(const TLine& arc);
// The arc with its centre and radius taken from its chord and bulge when
// they were never set.
TLine WithArcCentre(const TLine& arc);
