/*
 * Checks the red opening symbols for every sash arrangement and marker by comparing the recorded
 * trace line for line. It also checks that the pen is back to black afterwards. Opening sashes
 * draw a V whose point sits at the middle of one side of the box. Sliding sashes draw an arrow
 * glyph, a fixed light draws "~", and other arrangements draw nothing.
 */
#include "design/OpeningSymbols.h"
#include "design/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// The box 10..110 × 20..80 with its middle at (60, 50).
const TPixelBox kBox{10, 20, 110, 80};

// Builds the trace line of a 1-wide red line with the given coordinates and style.
QString Red(const QString& coords, const QString& style = QStringLiteral("solid"))
{
    return QStringLiteral("line %1 pen=#ff0000 width=1 style=%2").arg(coords, style);
}

QString RedText(const QString& at, const QString& text)
{
    return QStringLiteral("text %1 color=#ff0000 \"%2\"").arg(at, text);
}

// Each pair runs from the middle of one side of the box to the two corners of the opposite side;
// the constant's name is the side the V points to.
const QStringList kPointRight{Red("110 50 10 20"), Red("110 50 10 80")};
const QStringList kPointLeft{Red("10 50 110 20"), Red("10 50 110 80")};
const QStringList kPointDown{Red("60 80 10 20"), Red("60 80 110 20")};
const QStringList kPointUp{Red("60 20 10 80"), Red("60 20 110 80")};

struct TSymbolCase {
    TShanType type;
    const char* marker;
    QStringList trace;
};

}  // namespace

TEST(OpeningSymbols, EveryArrangementAndMarker)
{
    // Glyphs stand 10 pixels in from the left or top, or 20 in from the right or bottom, at the
    // box's middle moved by −5. For example, "←" is at (20, 45) and "~" is at (55, 45). ZPK draws
    // two V's pointing up and down with a dotted middle line. The M marker and the divided sash
    // types draw nothing here.
    const TSymbolCase cases[] = {
        {GD, "", {RedText("55 45", "~")}},
        {PK2, "R", kPointLeft},
        {PK2, "L", kPointRight},
        {LPK, "P", kPointRight},
        {RPK, "P", kPointLeft},
        {TPK, "P", kPointDown},
        {BPK, "P", kPointUp},
        {LTPK, "P", kPointRight + kPointDown},
        {RTPK, "P", kPointLeft + kPointDown},
        {ZPK, "P", {Red("60 20 10 50"), Red("60 20 110 50"), Red("10 50 110 50", "dot"),
                    Red("60 80 10 50"), Red("60 80 110 50")}},
        {TL2, "L", {RedText("20 45", "←")}},
        {TL2, "R", {RedText("90 45", "→")}},
        {TL3, "M", {}},
        {TL3, "R", {RedText("90 45", "→")}},
        {TL4, "L", {RedText("20 45", "←")}},
        {TL3DF, "M", {}},
        {TL3DF, "L", {RedText("20 45", "←")}},
        {TBTL, "T", {RedText("55 30", "↑")}},
        {TBTL, "B", {RedText("55 60", "↓")}},
        {BYH, "", {}},
        {BYS, "", {}},
        {PKLT, "L", {}},
        {PKRT, "R", {}},
        {PK2T, "L", {}},
    };
    for (const TSymbolCase& c : cases) {
        TRecordingCanvas canvas;
        DrawOpeningSymbol(canvas, c.type, QString::fromLatin1(c.marker), kBox);
        EXPECT_EQ(canvas.Trace(), c.trace) << "type " << c.type << " marker " << c.marker;
        // Drawing a symbol must leave the canvas pen black for whatever is drawn next.
        EXPECT_EQ(canvas.PenColour(), QColor(Qt::black));
    }
}

// Sashes with an inner mullion mark the whole region instead; each sash of a
// PK2T pair draws its half from the middle.
TEST(OpeningSymbols, DividedSashes)
{
    // PKLT and PKRT draw a V over the whole box. Each half of a PK2T pair draws its V from the
    // box's middle (60, 50) to the corners on its marker's side. Other types draw nothing.
    const TSymbolCase cases[] = {
        {PKLT, "L", kPointRight},
        {PKRT, "R", kPointLeft},
        {PK2T, "L", {Red("60 50 10 20"), Red("60 50 10 80")}},
        {PK2T, "R", {Red("60 50 110 20"), Red("60 50 110 80")}},
        {LPK, "P", {}},
        {TL2, "L", {}},
    };
    for (const TSymbolCase& c : cases) {
        TRecordingCanvas canvas;
        DrawDividedSashSymbol(canvas, c.type, QString::fromLatin1(c.marker), kBox);
        EXPECT_EQ(canvas.Trace(), c.trace) << "type " << c.type << " marker " << c.marker;
    }
}

TEST(OpeningSymbols, BoxMiddleRoundsHalvesToEven)
{
    // The triangle spans 0..5 × 0..3, so its middles are 2.5 and 1.5, and rounding half to even
    // gives 2 for both.
    const TPixelBox box = PixelBox({MakeLine(0, 0, 5, 0), MakeLine(5, 0, 5, 3), MakeLine(5, 3, 0, 0)});
    EXPECT_EQ(box, (TPixelBox{0, 0, 5, 3}));
    EXPECT_EQ(box.MidX(), 2);
    EXPECT_EQ(box.MidY(), 2);
}
