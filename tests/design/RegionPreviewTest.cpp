#include "design/RegionPreview.h"
#include "design/RecordingCanvas.h"

#include "model/WindoorShapes.h"

#include <gtest/gtest.h>

namespace {

TRecordingCanvas Preview(const TRegion& region)
{
    TRecordingCanvas c;
    DrawRegionPreview(c, region);
    return c;
}

}  // namespace

// The longer side spans 70 pixels from a 5-pixel margin wherever the region
// lies; each line carries its number near its middle.
TEST(RegionPreview, FitsTheRegionAndNumbersItsLines)
{
    const QStringList expected{
        "line 5 5 5 40 pen=#000000 width=1 style=solid",   "text 2 20 color=#ff0000 \"1\"",
        "line 5 40 75 40 pen=#000000 width=1 style=solid", "text 37 37 color=#ff0000 \"2\"",
        "line 75 40 75 5 pen=#000000 width=1 style=solid", "text 72 20 color=#ff0000 \"3\"",
        "line 75 5 5 5 pen=#000000 width=1 style=solid",   "text 37 2 color=#ff0000 \"4\"",
    };
    EXPECT_EQ(Preview(MakeRectRegion(0, 0, 1400, 700)).Trace(), expected);
    EXPECT_EQ(Preview(MakeRectRegion(100, 200, 1500, 900)).Trace(), expected);
}

// Only end points fit the region into the picture; the arc bulges beyond it
// and is labelled at the middle of the curve.
TEST(RegionPreview, ArcIsDrawnAsArcAndLabelledOnTheCurve)
{
    const TRecordingCanvas c = Preview(windoortest::ArchedOutline(1200, 1500, 400, 400));
    const auto arcs = c.OfKind(TRecordingCanvas::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_EQ(arcs[0].pen, QColor(Qt::black));
    EXPECT_EQ(arcs[0].points[2], QPoint(75, 5));
    EXPECT_EQ(arcs[0].points[3], QPoint(5, 5));
    EXPECT_EQ(c.Trace().last(), "text 37 -21 color=#ff0000 \"4\"");
}

TEST(RegionPreview, NothingForAnEmptyOrPointRegion)
{
    EXPECT_TRUE(Preview({}).Primitives().isEmpty());
    EXPECT_TRUE(Preview({MakeLine(5, 5, 5, 5)}).Primitives().isEmpty());
}
