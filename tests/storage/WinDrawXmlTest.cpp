#include "design/RecordingCanvas.h"
#include "model/Jihe.h"
#include "storage/WinDrawXml.h"
#include "storage/WinSave.h"

#include <gtest/gtest.h>

namespace {

QString WindowDocument(double w, double h)
{
    TWindoor win;
    win.f_W = w;
    win.f_H = h;
    win.CreateWK(MakeRectRegion(0, 0, w, h), TXCS(4, TXC{60, QStringLiteral("wk")}));
    return WinsToXml(WrapWindoor(win));
}

} // namespace

// The larger side of the composite spans the matching image side less the
// margin; the other image side plays no part. Sizes give 10 mm per pixel.
TEST(WinDrawXml, LargerSideSpansTheImageLessTheMargin)
{
    const struct {
        double w, h;
        QSize image;
        bool dims;
        QPoint farCorner;
    } cases[] = {
        {2400, 1200, {242, 50}, false, {241, 121}},
        {2400, 1200, {290, 500}, true, {241, 121}},
        {1200, 2400, {1000, 242}, false, {121, 241}},
        {1200, 2400, {60, 290}, true, {121, 241}},
        {1500, 1500, {152, 1002}, false, {151, 151}}, // a square is scaled by its width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.image.width() << "x"
                                        << c.image.height() << (c.dims ? " with dimensions" : ""));
        TRecordingCanvas canvas;
        DrawWinsXml(canvas, c.image, WindowDocument(c.w, c.h), 0, c.dims);
        ASSERT_FALSE(canvas.Primitives().isEmpty());
        const TRecordingCanvas::Primitive& rect = canvas.Primitives().front();
        ASSERT_EQ(rect.kind, TRecordingCanvas::Kind::Rect);
        EXPECT_EQ(rect.points.value(0), QPoint(1, 1)) << "origin";
        EXPECT_EQ(rect.points.value(1), c.farCorner);
    }
}
