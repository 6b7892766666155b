#pragma once
#include "design/Canvas.h"

#include <QStringList>

// Keeps every primitive with its pixel coordinates and colours, for tests
// and for the trace of the command-line renderer.
class TRecordingCanvas : public TCanvas {
public:
    enum class Kind { Line, Polygon, Rect, Arc, Chord, Text };

    // Records what falls in `area`, by default anything a drawing can reach.
    explicit TRecordingCanvas(QRect area = WholePixelRange()) : m_area(area) {}

    struct Primitive {
        Kind kind = Kind::Line;
        QVector<QPoint> points;  // line: 2; rect: 2 corners; arc/chord: box corners, start, end
        QColor pen;
        int width = 1;
        TPenStyle style = TPenStyle::Solid;
        QColor brush;  // invalid when not filled
        QString text;
        int fontSize = 0; // texts: as set on the canvas, 0 for its own font
    };

    void DrawLine(QPoint from, QPoint to) override;
    void Polygon(const QVector<QPoint>& points) override;
    void Rectangle(QPoint a, QPoint b, bool filled) override;
    void Arc(const QRect& box, QPoint start, QPoint end) override;
    void Chord(const QRect& box, QPoint start, QPoint end) override;
    void TextOut(QPoint p, const QString& text) override;
    // A fixed advance per character keeps traces independent of fonts.
    int TextWidth(const QString& text) const override { return int(text.size()) * 7; }
    QRect Area() const override { return m_area; }

    const QVector<Primitive>& Primitives() const { return m_items; }
    QVector<Primitive> OfKind(Kind kind) const;
    QVector<Primitive> Texts() const { return OfKind(Kind::Text); }
    // One line per primitive:
    //   line X1 Y1 X2 Y2 pen=#rrggbb width=W style=solid|dot
    //   polygon pen=# brush=# X,Y X,Y ...
    //   rect X1 Y1 X2 Y2 pen=# brush=#|none style=solid|dot
    //   arc L T R B SX SY EX EY pen=# width=W style=...
    //   chord L T R B SX SY EX EY pen=# brush=#
    //   text X Y color=# "TEXT"
    QStringList Trace() const;

private:
    Primitive make(Kind kind, QVector<QPoint> points, bool filled) const;

    QRect m_area;
    QVector<Primitive> m_items;
};
