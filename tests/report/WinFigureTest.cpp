/*
 * Draws each window of the sample project into boxes of different shapes on a recording canvas.
 * The tests take the bounding box of everything recorded and check that the drawing stays inside
 * its box and nearly spans it on one side. A design that cannot be read is drawn as a single text
 * note.
 */
#include "ReportFixture.h"
#include "design/RecordingCanvas.h"
#include "report/WinFigure.h"

namespace {

// Everything drawn, texts as wide as the recording canvas measures them.
QRect Drawn(const TRecordingCanvas& rec)
{
    // Starts as a null rectangle, so the first union just takes the first point.
    QRect box;
    for (const TRecordingCanvas::Primitive& p : rec.Primitives()) {
        // Only the first two points of arcs and chords enter the box. A text adds its measured
        // width and a height of 12 from its anchor.
        const int count = p.kind == TRecordingCanvas::Kind::Arc || p.kind == TRecordingCanvas::Kind::Chord
            ? 2 : int(p.points.size());
        for (int i = 0; i < count; ++i)
            box |= QRect(p.points[i], QSize(1, 1));
        if (p.kind == TRecordingCanvas::Kind::Text)
            box |= QRect(p.points[0], QSize(rec.TextWidth(p.text), 12));
    }
    return box;
}

} // namespace

using WinFigure = ReportFixture;

TEST_F(WinFigure, EveryWindowFillsItsBoxWithoutLeavingIt)
{
    const QString key = ReportDesignKey();
    // A square, two landscape boxes and one portrait box, so both limits of the aspect ratio are
    // tried.
    const QRect boxes[] = {{40, 150, 214, 214}, {400, 600, 330, 267}, {45, 200, 300, 120}, {45, 200, 120, 300}};
    const TResultSet wins = data->OpenQuery("SELECT winCode,winPath FROM wdx_dsgn_ProWins ORDER BY winID");
    ASSERT_GT(wins.RecordCount(), 0);
    for (int r = 0; r < wins.RecordCount(); ++r) {
        // LoadReportDesign gives null for a design it cannot read, which the assert turns into a
        // failure.
        const auto design = LoadReportDesign(wins.Value(r, "winPath"), key);
        ASSERT_NE(design, nullptr);
        for (const QRect& box : boxes) {
            SCOPED_TRACE(QString("%1 in %2x%3").arg(wins.Value(r, "winCode")).arg(box.width()).arg(box.height()).toStdString());
            TRecordingCanvas rec;
            // WindowDrawing returns a callable that draws into the given box.
            WindowDrawing(design, 0)(rec, box);
            const QRect drawn = Drawn(rec);
            EXPECT_TRUE(box.contains(drawn)) << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
                                             << drawn.height();
            // Large enough to read: one side nearly spans the box.
            EXPECT_TRUE(drawn.width() > box.width() * 0.85 || drawn.height() > box.height() * 0.85);
        }
    }
}

TEST_F(WinFigure, AnUnreadableDesignIsDrawnAsANote)
{
    EXPECT_EQ(LoadReportDesign("not a cipher", ReportDesignKey()), nullptr);
    TRecordingCanvas rec;
    const QRect box(50, 50, 200, 150);
    // A null design draws exactly one text, the note, and it stays inside the box.
    WindowDrawing(nullptr, 0)(rec, box);
    ASSERT_EQ(rec.Texts().size(), 1);
    EXPECT_EQ(rec.Texts()[0].text, "窗型图无法读取");
    EXPECT_TRUE(box.contains(Drawn(rec)));
}
