#pragma once
#include "design/Canvas.h"

class QPainter;

// Paints onto a QPainter (a widget, an image or a printer page).
class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QPainter& painter) : m_painter(painter) {}

    void DrawLine(QPoint from, QPoint to) override;
    void Polygon(const QVector<QPoint>& points) override;
    void Rectangle(QPoint a, QPoint b, bool filled) override;
    void Arc(const QRect& box, QPoint start, QPoint end) override;
    void Chord(const QRect& box, QPoint start, QPoint end) override;
    void TextOut(QPoint p, const QString& text) override;
    int TextWidth(const QString& text) const override;

private:
    void applyPen(bool fill);

    QPainter& m_painter;
};
