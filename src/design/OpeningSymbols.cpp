/*
 * Draws the red opening marks of sashes inside whole-pixel boxes. PixelBox gives the box of a
 * region's line ends. DrawOpeningSymbol picks a mark by sash type: a tilde, one or two V marks, a
 * pivot diamond or a slide arrow. DrawDividedSashSymbol draws the marks of PKLT, PKRT and PK2T,
 * which DrawOpeningSymbol leaves out.
 */
#include "design/OpeningSymbols.h"

#include "design/DrawBase.h"

#include <algorithm>

TPixelBox PixelBox(const TRegion& pixelRegion)
{
    // Needs at least one line: the box starts at the first end and widens over every end.
    const QPoint first = ToPixel(pixelRegion.first().P1.X, pixelRegion.first().P1.Y);
    TPixelBox box{first.x(), first.y(), first.x(), first.y()};
    for (const TLine& line : pixelRegion) {
        // Only line ends count, so an arc's bulge can stand outside the box.
        for (const TPointF& p : {line.P1, line.P2}) {
            const QPoint q = ToPixel(p.X, p.Y);
            box.MinX = std::min(box.MinX, q.x());
            box.MinY = std::min(box.MinY, q.y());
            box.MaxX = std::max(box.MaxX, q.x());
            box.MaxY = std::max(box.MaxY, q.y());
        }
    }
    return box;
}

namespace {

// Converts back to floating points for DrawStyledLine; all symbol lines are red and one pixel
// wide, solid unless a style is given.
void RedLine(TCanvas& c, QPoint a, QPoint b, TPenStyle style = TPenStyle::Solid)
{
    DrawStyledLine(c, {double(a.x()), double(a.y())}, {double(b.x()), double(b.y())},
                   DrawColour::Red, style, 1);
}

// Two red lines from the apex to both ends.
void Vee(TCanvas& c, QPoint apex, QPoint end1, QPoint end2)
{
    RedLine(c, apex, end1);
    RedLine(c, apex, end2);
}

void RedText(TCanvas& c, QPoint p, const QString& text)
{
    c.SetFontColour(DrawColour::Red);
    c.TextOut(p, text);
}

// A V with its point in the middle of one edge and its arms to the corners
// of the opposite edge.
void PointRight(TCanvas& c, const TPixelBox& b)
{
    Vee(c, {b.MaxX, b.MidY()}, {b.MinX, b.MinY}, {b.MinX, b.MaxY});
}

void PointLeft(TCanvas& c, const TPixelBox& b)
{
    Vee(c, {b.MinX, b.MidY()}, {b.MaxX, b.MinY}, {b.MaxX, b.MaxY});
}

void PointDown(TCanvas& c, const TPixelBox& b)
{
    Vee(c, {b.MidX(), b.MaxY}, {b.MinX, b.MinY}, {b.MaxX, b.MinY});
}

void PointUp(TCanvas& c, const TPixelBox& b)
{
    Vee(c, {b.MidX(), b.MinY}, {b.MinX, b.MaxY}, {b.MaxX, b.MaxY});
}

// Pivoting about the horizontal middle: a V from each edge to the pivot line.
void CentrePivot(TCanvas& c, const TPixelBox& b)
{
    const QPoint left{b.MinX, b.MidY()};
    const QPoint right{b.MaxX, b.MidY()};
    // Two Vs meeting the ends of the horizontal middle line, one from the top edge and one from
    // the bottom, make a diamond cut by the dotted line.
    Vee(c, {b.MidX(), b.MinY}, left, right);
    RedLine(c, left, right, TPenStyle::Dot);
    Vee(c, {b.MidX(), b.MaxY}, left, right);
}

// The direction a sliding sash moves, by its marker; the middle sash ("M")
// has none.
void SlideArrow(TCanvas& c, const QString& marker, const TPixelBox& b)
{
    // Any other marker, not only "M", draws nothing.
    if (marker == QLatin1String("L"))
        RedText(c, {b.MinX + 10, b.MidY() - 5}, QStringLiteral("←"));
    else if (marker == QLatin1String("R"))
        RedText(c, {b.MaxX - 20, b.MidY() - 5}, QStringLiteral("→"));
    else if (marker == QLatin1String("T"))
        RedText(c, {b.MidX() - 5, b.MinY + 10}, QStringLiteral("↑"));
    else if (marker == QLatin1String("B"))
        RedText(c, {b.MidX() - 5, b.MaxY - 20}, QStringLiteral("↓"));
}

}  // namespace

void DrawOpeningSymbol(TCanvas& c, TShanType type, const QString& marker, const TPixelBox& box)
{
    switch (type) {
    case GD:
        RedText(c, {box.MidX() - 5, box.MidY() - 5}, QStringLiteral("~"));
        break;
    case PK2:
        // Marker "R" points the V left; any other marker, the empty one too, points it right.
        if (marker == QLatin1String("R"))
            PointLeft(c, box);
        else
            PointRight(c, box);
        break;
    case LPK:
        PointRight(c, box);
        break;
    case RPK:
        PointLeft(c, box);
        break;
    case TPK:
        PointDown(c, box);
        break;
    case BPK:
        PointUp(c, box);
        break;
    // Draws two Vs on the same box, one across the other.
    case LTPK:
        PointRight(c, box);
        PointDown(c, box);
        break;
    case RTPK:
        PointLeft(c, box);
        PointDown(c, box);
        break;
    case ZPK:
        CentrePivot(c, box);
        break;
    case TL2:
    case TL3:
    case TL4:
    case TBTL:
    case TL3DF:
        SlideArrow(c, marker, box);
        break;
    // These draw nothing here; PKLT, PKRT and PK2T get their mark from DrawDividedSashSymbol.
    case BYH:
    case BYS:
    case PKLT:
    case PKRT:
    case PK2T:
        break;
    }
}

void DrawDividedSashSymbol(TCanvas& c, TShanType type, const QString& marker, const TPixelBox& box)
{
    // The centre is used only by PK2T.
    const QPoint centre{box.MidX(), box.MidY()};
    switch (type) {
    case PKLT:
        PointRight(c, box);
        break;
    case PKRT:
        PointLeft(c, box);
        break;
    case PK2T:
        // Each of the two sashes draws its half of the symbol from the
        // centre of the whole region.
        if (marker == QLatin1String("L"))
            Vee(c, centre, {box.MinX, box.MinY}, {box.MinX, box.MaxY});
        else
            Vee(c, centre, {box.MaxX, box.MinY}, {box.MaxX, box.MaxY});
        break;
    // Every other type draws nothing here.
    default:
        break;
    }
}
