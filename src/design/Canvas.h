#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

enum class TPenStyle { Solid, Dot };

// A 2-D raster surface in integer pixels. Every drawing of windows, frames
// and previews goes through it: the Qt backend paints, the recording backend
// keeps the primitives for tests and traces.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    void SetPen(const QColor& colour, int width = 1, TPenStyle style = TPenStyle::Solid)
    {
        m_penColour = colour;
        m_penWidth = width;
        m_penStyle = style;
    }
    void SetBrush(const QColor& colour) { m_brush = colour; }
    void SetFontColour(const QColor& colour) { m_fontColour = colour; }
    // Texts in `pixels` (bold or not); 0 gives back the canvas's own font.
    void SetFontSize(int pixels, bool bold = false)
    {
        m_fontSize = pixels;
        m_fontBold = bold;
    }
    // Pen black, solid, width 1; brush white: the state every primitive leaves.
    void ResetPenAndBrush()
    {
        SetPen(Qt::black);
        SetBrush(Qt::white);
    }

    QColor PenColour() const { return m_penColour; }
    int PenWidth() const { return m_penWidth; }
    TPenStyle PenStyle() const { return m_penStyle; }
    QColor Brush() const { return m_brush; }
    QColor FontColour() const { return m_fontColour; }
    int FontSize() const { return m_fontSize; }
    bool FontBold() const { return m_fontBold; }

    void MoveTo(QPoint p) { m_current = p; }
    // A line from the current position to p, which becomes the current position.
    void LineTo(QPoint p)
    {
        DrawLine(m_current, p);
        m_current = p;
    }
    virtual void DrawLine(QPoint from, QPoint to) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(const QVector<QPoint>& points) = 0;
    // Outlined with the pen; filled with the brush unless `filled` is false.
    virtual void Rectangle(QPoint a, QPoint b, bool filled = true) = 0;
    // `box` is the circle's bounding box from corner (left, top) to corner
    // (right, bottom), as QRect(QPoint, QPoint) builds it. The arc runs
    // counter-clockwise on screen from the ray towards `start` to the ray towards `end`.
    virtual void Arc(const QRect& box, QPoint start, QPoint end) = 0;
    virtual void Chord(const QRect& box, QPoint start, QPoint end) = 0;
    // Text with its top-left corner at p in the font colour.
    virtual void TextOut(QPoint p, const QString& text) = 0;
    virtual int TextWidth(const QString& text) const = 0;
    // The pixels that can be seen; drawings skip repeated figures outside it,
    // so that a stored design of any size draws in bounded time.
    virtual QRect Area() const = 0;

private:
    QColor m_penColour = Qt::black;
    int m_penWidth = 1;
    TPenStyle m_penStyle = TPenStyle::Solid;
    QColor m_brush = Qt::white;
    QColor m_fontColour = Qt::black;
    int m_fontSize = 0;
    bool m_fontBold = false;
    QPoint m_current;
};

// Pixel rounding: to the nearest integer, halves to even; huge values are
// clamped to ±2^24 and NaN gives 0.
int RoundPixel(double v);
// Every pixel RoundPixel can give.
QRect WholePixelRange();
QPoint ToPixel(double x, double y);

// Start and sweep, in degrees counter-clockwise on screen, of the arc on the
// circle of `box` from the ray towards `start` to the ray towards `end`.
// Equal rays give the full circle.
struct TArcSweep {
    double Start = 0;
    double Span = 360;
};
TArcSweep ArcSweep(const QRect& box, QPoint start, QPoint end);
