#include "app/AppTestSupport.h"
#include "design/Canvas.h"
#include "design/forms/CanvasPanel.h"

#include <QImage>

namespace {

// A paint offset moves the drawing into view, and mouse positions come back
// in the drawing's own pixels, so a preview and its clicks stay aligned.
TEST(CanvasPanelTest, PaintOffsetShiftsTheDrawingAndTheMouseAlike)
{
    TCanvasPanel panel("pnl", QSize(60, 60));
    panel.paint = [](TCanvas& c) {
        c.SetPen(Qt::black);
        c.SetBrush(Qt::black);
        c.Rectangle(QPoint(-10, -10), QPoint(0, 0));
    };
    QPoint pressedAt;
    panel.pressed = [&](Qt::MouseButton, QPoint p) { pressedAt = p; };

    const auto darkCorner = [&panel] { return QColor(panel.grab().toImage().pixel(3, 3)).lightness() < 64; };
    EXPECT_FALSE(darkCorner()) << "without an offset the square lies outside the panel";
    panel.SetPaintOffset(QPoint(12, 12));
    EXPECT_TRUE(darkCorner());

    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(pressedAt, QPoint(8, 18));
}

} // namespace
