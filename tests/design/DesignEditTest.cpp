/*
 * Checks the design editing helpers on a sample window divided by two mullions with fixed glazing.
 * TEditHistory keeps a bounded list of states for undo and redo, with the current state passed in
 * on each call. MovedMullion and RejoinedWindow return a changed copy or nothing, leaving the
 * input alone. SameDesign compares designs while ignoring selection and size lists. FitDesignView,
 * DesignMinimumSize and TDesignView::ToModel convert between model units and screen pixels. The
 * overlay functions draw the cursor cross and the selection outline on a recording canvas and
 * restore its pen.
 */
#include "design/DesignEdit.h"
#include "design/DesignOverlay.h"
#include "design/EditHistory.h"
#include "design/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// One profile shared by every bar of the sample windows.
const TXC kProfile{60, QStringLiteral("-1")};

// A 1200 × 1500 window with a vertical mullion at 600, a horizontal one at
// 500 in the right part, and fixed glazing above it.
TWindoor Divided()
{
    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    // The outer frame is built from the full 1200 × 1500 rectangle.
    win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), TXCS(4, kProfile));
    // The far end lies well beyond the frame; the region passed as 0 is the whole opening.
    win.AddTing(600, 0, 600, 1000000, kProfile, 0, false);
    const int right = win.GetFGHigh();
    // The value taken from GetFGHigh after the first mullion is passed as the region of this
    // second mullion.
    win.AddTing(0, 500, 1000000, 500, kProfile, right, false);
    win.AddShan({GD, 1}, {}, {}, TXCS(4, kProfile), {}, win.GetFGHigh() - 1, {}, {});
    return win;
}

// Midway between the bar's two side lines, taken at their first points.
double CentreX(const TBar& bar) { return (bar.L1.P1.X + bar.L2.P1.X) / 2; }
double CentreY(const TBar& bar) { return (bar.L1.P1.Y + bar.L2.P1.Y) / 2; }

} // namespace

TEST(EditHistory, UndoAndRedoWalkTheSnapshots)
{
    // Keeps at most 3 states. Undo takes the current state and returns the one before it, and Redo
    // takes the current state and returns the next one, or false when there is none.
    TEditHistory<int> h(3);
    EXPECT_FALSE(h.Undo(0));
    h.Record(1);
    h.Record(2);
    EXPECT_EQ(h.Undo(3), 2);
    EXPECT_EQ(h.Undo(2), 1);
    EXPECT_FALSE(h.Undo(1));
    // Redo hands back the states that the undos set aside, in order.
    EXPECT_EQ(h.Redo(1), 2);
    EXPECT_EQ(h.Redo(2), 3);
    EXPECT_FALSE(h.CanRedo());

    // A change after undoing ends redoing; the oldest states drop off past the limit.
    EXPECT_EQ(h.Undo(3), 2);
    // Recording after an undo clears whatever could have been redone.
    h.Record(2);
    EXPECT_FALSE(h.CanRedo());
    h.Record(4);
    // The stored states are now 1, 2, 4 and 5, which is over the limit of 3, so 1 drops off.
    h.Record(5);
    EXPECT_EQ(h.Undo(6), 5);
    EXPECT_EQ(h.Undo(5), 4);
    EXPECT_EQ(h.Undo(4), 2);
    // After undoing to 2 nothing older remains.
    EXPECT_FALSE(h.CanUndo());
}

TEST(DesignEdit, SameDesignLeavesSelectionAndListsAside)
{
    const TWindoor win = Divided();
    TWindoor other = win;
    other.SelRegion(300, 700);
    other.XCSizes.append(TXCSzArr{});
    // Selection and XCSizes differ, yet the designs count as the same.
    EXPECT_TRUE(SameDesign(win, other));
    other.DeleteSelShan();
    // Removing a sash and changing f_KIns each count as a change of design.
    other.f_KIns = D90SYH;
    EXPECT_FALSE(SameDesign(win, other));
}

TEST(DesignEdit, MovesKeepEverythingOrAreRefused)
{
    const TWindoor win = Divided();
    ASSERT_EQ(win.TS.size(), 2);
    ASSERT_EQ(win.SS.size(), 1);
    const struct {
        const char* name;
        int mullion;
        double dx;
        double dy;
        bool kept;
    } cases[] = {
        {"a little right", 0, 5, 0, true},
        {"left to near the frame", 0, -500, 0, true},
        {"out of the frame", 0, -600, 0, false},
        {"up and down are no move across", 0, 0, 300, true},
        {"horizontal one down", 1, 0, 40, true},
        {"horizontal one below the frame", 1, 0, 1000, false},
        {"no such mullion", 2, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing comes back when the move is refused; the const original is never touched.
        const std::optional<TWindoor> moved = MovedMullion(win, c.mullion, c.dx, c.dy);
        ASSERT_EQ(moved.has_value(), c.kept);
        if (!moved)
            continue;
        // A kept move must keep both mullions and the sash.
        EXPECT_EQ(moved->TS.size(), 2);
        EXPECT_EQ(moved->SS.size(), 1);
        const TBar& bar = moved->TS[c.mullion];
        if (c.mullion == 0)
            EXPECT_DOUBLE_EQ(CentreX(bar), 600 + c.dx);
        else
            EXPECT_DOUBLE_EQ(CentreY(bar), 500 + c.dy);
    }
}

TEST(DesignEdit, RejoiningKeepsEverythingOrIsRefused)
{
    TWindoor win = Divided();
    win.f_KIns = D90HYS;
    // Rebuilds the window; f_KIns carries over, while the frame bars WK differ from before.
    const std::optional<TWindoor> rejoined = RejoinedWindow(win);
    ASSERT_TRUE(rejoined);
    EXPECT_EQ(rejoined->f_KIns, D90HYS);
    EXPECT_NE(rejoined->WK, win.WK);
    EXPECT_EQ(rejoined->TS.size(), 2);
    EXPECT_EQ(rejoined->SS.size(), 1);

    // A stored design whose mullion lies outside its region: the rebuild would lose it.
    TWindoor stray = Divided();
    TBar outside = stray.TS[0];
    for (TLine* l : {&outside.L1, &outside.L2}) {
        l->P1.X += 5000;
        l->P2.X += 5000;
    }
    // Appends the shifted copy as a third mullion, 5000 to the right of the frame.
    stray.TingAdd2(outside);
    EXPECT_FALSE(RejoinedWindow(stray));
}

TEST(DesignEdit, SlantedMullionRisesToTheRightAtPositiveAngles)
{
    const TPointF p = SlantedMullionPoint(500, 500, 45);
    // At 45° from (500,500) the point lies 100 right and 100 higher on screen, where y grows
    // downwards.
    EXPECT_NEAR(p.X, 600, 1e-9);
    EXPECT_NEAR(p.Y, 400, 1e-9);
    const TPointF q = SlantedMullionPoint(0, 100, -30);
    // A negative angle falls to the right: y grows by 100·tan 30°.
    EXPECT_NEAR(q.Y, 100 + 100 * std::tan(M_PI / 6), 1e-9);
}

TEST(DesignEdit, OnlyStraightFourSidedRectanglesTakeSashes)
{
    EXPECT_TRUE(IsRectangularRegion(MakeRectRegion(0, 0, 100, 200)));
    const TRegion arched = {MakeLine(0, 600, 0, 1500), MakeLine(0, 1500, 1200, 1500),
                            MakeLine(1200, 1500, 1200, 600), MakeArcLine({1200, 600}, {0, 600}, 600, true)};
    // An arc among the four sides rules the region out, and so does a three-sided one.
    EXPECT_FALSE(IsRectangularRegion(arched));
    EXPECT_FALSE(IsRectangularRegion({MakeLine(0, 0, 0, 10), MakeLine(0, 10, 10, 10), MakeLine(10, 10, 0, 0)}));
}

TEST(DesignEdit, ViewFillsTheSurfaceButNeverBelowTheBaseScale)
{
    const struct {
        int W;
        int H;
        QSize surface;
        double dv;
    } cases[] = {
        {1800, 900, {1000, 1000}, 1800.0 / (1000 - 10 - kDimensionRoom)},
        {900, 1800, {1000, 600}, 1800.0 / (600 - 10 - kDimensionRoom)},
        {1800, 900, {300, 200}, 5},
        {1800, 900, {0, 0}, 5},
        {0, 0, {500, 500}, 1},
    };
    for (const auto& c : cases) {
        const TDesignView view = FitDesignView(c.W, c.H, c.surface);
        EXPECT_DOUBLE_EQ(view.dv, c.dv) << c.W << "x" << c.H;
        EXPECT_EQ(view.posX, 10);
        EXPECT_EQ(view.posY, 10);
    }
    // At the cap of 5 the window needs 1800/5 = 360 by 900/5 = 180 pixels plus the margin and
    // dimension room.
    EXPECT_EQ(DesignMinimumSize(1800, 900), QSize(360 + 10 + kDimensionRoom, 180 + 10 + kDimensionRoom));
    const TDesignView view{2, 10, 10};
    // Subtracts the 10 offset and multiplies by dv 2: (210-10)×2 = 400 and (110-10)×2 = 200.
    EXPECT_EQ(view.ToModel({210, 110}), (TPointF{400, 200}));
}

TEST(DesignOverlay, CrossShowsThePointersShareOfWidthAndHeight)
{
    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    TRecordingCanvas c;
    // The pointer (210,310) maps to model (400,600): 400/1200 gives 33.33% of the width and
    // 600/1500 gives 40.00% of the height.
    DrawCross(c, win, TDesignView{2, 10, 10}, {210, 310}, QRect(0, 0, 800, 600));
    const auto lines = c.OfKind(TRecordingCanvas::Kind::Line);
    ASSERT_EQ(lines.size(), 2);
    // The lines run across the whole 800 × 600 area, ending at 599 and 799.
    EXPECT_EQ(lines[0].points, (QVector<QPoint>{{210, 0}, {210, 599}}));
    EXPECT_EQ(lines[1].points, (QVector<QPoint>{{0, 310}, {799, 310}}));
    for (const auto& l : lines)
        EXPECT_EQ(l.pen, QColor(0, 128, 0));
    const auto texts = c.Texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "400.0(33.33%)");
    EXPECT_EQ(texts[0].points, QVector<QPoint>{QPoint(210, 5)});
    EXPECT_EQ(texts[1].text, "600.0(40.00%)");
    EXPECT_EQ(texts[1].points, QVector<QPoint>{QPoint(5, 298)});
    // Pen and font colour are back to black afterwards.
    EXPECT_EQ(c.PenColour(), QColor(0, 0, 0));
    EXPECT_EQ(c.FontColour(), QColor(0, 0, 0));
}

TEST(DesignOverlay, SelectionIsOutlinedWide)
{
    TWindoor win = Divided();
    // Selects the region left of the mullion.
    win.SelRegion(300, 700);
    TRecordingCanvas c;
    DrawSelection(c, win, TDesignView{1, 0, 0});
    const auto lines = c.OfKind(TRecordingCanvas::Kind::Line);
    ASSERT_GE(lines.size(), 4);
    for (const auto& l : lines) {
        // A selected region is outlined in red, 3 wide.
        EXPECT_EQ(l.pen, QColor(255, 0, 0));
        EXPECT_EQ(l.width, 3);
    }
    win.SelRegion(600, 700);
    // Selecting a point on the mullion makes f_Ti 0, and the outline turns green.
    win.SelTing(600, 700);
    ASSERT_EQ(win.f_Ti, 0);
    TRecordingCanvas m;
    DrawSelection(m, win, TDesignView{1, 0, 0});
    const auto bar = m.OfKind(TRecordingCanvas::Kind::Line);
    ASSERT_GE(bar.size(), 4);
    for (const auto& l : bar)
        EXPECT_EQ(l.pen, QColor(0, 128, 0));
}
