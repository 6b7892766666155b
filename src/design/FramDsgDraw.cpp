#include "design/FramDsg.h"

#include "design/DrawBase.h"

#include <cmath>
#include <numbers>

namespace {

// A 5 × 5 red square centred on the point.
void EndMark(TCanvas& c, TPointF p)
{
    const QPoint q = ToPixel(p.X, p.Y);
    c.SetPen(DrawColour::Red);
    c.SetBrush(DrawColour::Red);
    c.Rectangle(q - QPoint(2, 2), q + QPoint(3, 3));
    c.ResetPenAndBrush();
}

void EndMarks(TCanvas& c, const TLine& line)
{
    EndMark(c, line.P1);
    EndMark(c, line.P2);
}

void RedText(TCanvas& c, double x, double y, const QString& text)
{
    c.SetFontColour(DrawColour::Red);
    c.TextOut(ToPixel(x, y), text);
}

// One dimension per pair of consecutive parameters, named after the larger.
template <typename Dimension>
void Dimensions(const TPrms& prms, Dimension dimension)
{
    for (qsizetype i = 1; i < prms.size(); ++i)
        dimension(prms[i].Name, RoundPixel(prms[i - 1].Value), RoundPixel(prms[i].Value));
}

} // namespace

void TFrame::Draw(TCanvas& canvas, bool hasNote, bool hasXh) const
{
    int n = 1;
    for (const TLine& line : fLines) {
        if (IsArc(line)) {
            if (!line.IsHas) {
                DrawStyledArc(canvas, line, TPenStyle::Dot, DrawColour::Black, 1);
                continue;
            }
            if (hasNote)
                EndMarks(canvas, line);
            DrawStyledArc(canvas, line, TPenStyle::Solid, DrawColour::Black, 2);
            if (hasXh) {
                const double top = line.Arc.O.Y + line.Arc.R * std::sin(-line.Arc.A / 2 * std::numbers::pi / 180);
                RedText(canvas, (line.P1.X + line.P2.X) / 2 - 3, top - 3, QStringLiteral("弧") + QString::number(n++));
            }
        } else if (line.IsHas) {
            if (hasNote)
                EndMarks(canvas, line);
            DrawStyledLine(canvas, line.P1, line.P2, DrawColour::Black, TPenStyle::Solid, 2);
            if (hasXh)
                RedText(canvas, (line.P1.X + line.P2.X) / 2 - 3, (line.P1.Y + line.P2.Y) / 2 - 3, QString::number(n++));
        } else if (hasNote) {
            EndMarks(canvas, line);
            DrawStyledLine(canvas, line.P1, line.P2, DrawColour::Black, TPenStyle::Dot, 1);
        }
    }
    if (!hasNote)
        return;
    Dimensions(PrmH, [&](const QString& name, int y1, int y2) {
        DrawFrameDimension(canvas, name, 10, y1, 10, y2, DimVertical);
    });
    Dimensions(PrmW, [&](const QString& name, int x1, int x2) {
        DrawFrameDimension(canvas, name, x1, 10, x2, 10, DimHorizontal);
    });
}
