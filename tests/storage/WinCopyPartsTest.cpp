#include "storage/UWinCopy.h"

#include "model/WindoorShapes.h"

#include <gtest/gtest.h>

using namespace windoortest;

namespace {

// W × H, one fixed pane with a bead on each of its four sides.
TWindoor GlazedWindow(double W, double H)
{
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    win.CreateWK(RectOutline(W, H), Profiles(4, 60, QStringLiteral("wk")));
    win.AddShan({GD, 1}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 0, {}, {});
    return win;
}

int Beads(const WdxShan& group)
{
    int beads = 0;
    for (const TShan& shan : group.Shans)
        beads += int(shan.YT.size());
    return beads;
}

} // namespace

// A group that is rebuilt but comes out with fewer beads than it had has
// lost part of itself: it is reported like a group that is gone.
TEST(WinCopyParts, AGroupRebuiltWithFewerPartsIsReported)
{
    const TWindoor old = GlazedWindow(1200, 1500);
    ASSERT_EQ(old.SS.size(), 1);
    ASSERT_EQ(Beads(old.SS[0]), 4);
    const struct {
        const char* name;
        TRegion outline;
        QVector<int> lost;
    } cases[] = {
        {"another rectangle keeps every bead", RectOutline(1200, 1500), {}},
        {"a triangle has three sides for four beads",
         {MakeLine(600, 0, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 600, 0)},
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWinCopyLosses lost;
        const TWindoor win = TWinCopy().CreateNewWin2(1200, 1500, old, c.outline, &lost);
        EXPECT_FALSE(lost.Frame);
        EXPECT_EQ(lost.SashGroups, c.lost);
        if (c.lost.isEmpty()) {
            ASSERT_EQ(win.SS.size(), 1);
            EXPECT_EQ(Beads(win.SS[0]), 4);
        }
    }
}
