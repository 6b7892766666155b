#include "design/RecordingCanvas.h"
#include "model/Jihe.h"
#include "storage/WinDrawXml.h"
#include "storage/WinDocCheck.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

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
        // The frame's outer corners: the bounding box of the frame bars.
        QRect frame;
        for (const TRecordingCanvas::Primitive& p : canvas.Primitives())
            if (p.kind == TRecordingCanvas::Kind::Polygon)
                for (const QPoint& q : p.points)
                    frame |= QRect(q, QSize(1, 1));
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_EQ(frame.topLeft(), QPoint(1, 1)) << "origin";
        EXPECT_EQ(frame.bottomRight(), c.farCorner);
    }
}

// Whatever a stored design claims, drawing it does work in proportion to
// the image, not to its counts or coordinates: a louver fill gives at most
// one line per pixel row or column of the image.
TEST(WinDrawXml, StoredDesignsDrawWithinTheImage)
{
    const struct {
        const char* what;
        int layType;
        double pitch;
        TPointF p1, p2;
        bool seen;  // some blade line falls on the image
    } cases[] = {
        {"blades thinner than a pixel", 1, 0.001, {60, 60}, {2340, 1440}, true},
        {"vertical blades thinner than a pixel", 2, 0.001, {60, 60}, {2340, 1440}, true},
        {"blades a pixel apart", 1, 19.5, {60, 60}, {2340, 1440}, true},
        {"fill far beyond the window", 1, 1, {-1e5, -1e5}, {1e5, 1e5}, false},
        {"vertical fill far beyond the window", 2, 1e-3, {-1e5, -1e5}, {1e5, 1e5}, false},
        {"fill reaching in from far above", 1, 1e3, {60, -1e5}, {2340, 1e5}, true},
    };
    for (const auto& c : cases) {
        TWindoor win = windoc::WindowWithGroup(BYH);
        ASSERT_FALSE(win.SS[0].Shans[0].MB.isEmpty());
        win.SS[0].Shans[0].MB[0] = TMB{c.p1, c.p2, TXC{c.pitch, QStringLiteral("b")}, kMaxStoredLouverCount, c.layType};
        win.WK[0].L1.P1 = {-kMaxDesignSize, kMaxDesignSize};
        const QString document = WinsToXml(WrapWindoor(win));
        TRecordingCanvas canvas(QRect(0, 0, 128, 128));
        DrawWinsXml(canvas, QSize(128, 128), document, 0, false);
        const auto lines = canvas.OfKind(TRecordingCanvas::Kind::Line);
        EXPECT_EQ(!lines.isEmpty(), c.seen) << c.what;
        EXPECT_LE(lines.size(), 128 + 40) << c.what << ": the blade lines and a few symbol lines";
    }
}
