#pragma once
#include "design/Canvas.h"

#include <QFont>

class QPainter;

// The font of every text in window drawings: a face with Chinese glyphs, at
// a pixel size that keeps dimension labels legible at editor scale and still
// fits the opening symbols of a thumbnail.
QFont DrawingFont();

// Paints onto a QPainter (a widget, an image or a printer page). The painter
// draws texts in `font` while the canvas lives and gets its own font back
// afterwards.
class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QPainter& painter, const QFont& font = DrawingFont());
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

    void DrawLine(QPoint from, QPoint to) override;
    void Polygon(const QVector<QPoint>& points) override;
    void Rectangle(QPoint a, QPoint b, bool filled) override;
    void Arc(const QRect& box, QPoint start, QPoint end) override;
    void Chord(const QRect& box, QPoint start, QPoint end) override;
    void TextOut(QPoint p, const QString& text) override;
    int TextWidth(const QString& text) const override;
    // The painter's device as the drawing's coordinates see it.
    QRect Area() const override;

private:
    void applyPen(bool fill);
    void applyFont() const;

    QPainter& m_painter;
    QFont m_painterFont;
    QFont m_font;
};
