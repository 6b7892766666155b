/*
 * Builds the six sample window types used by the gallery database. Framed gives a rectangular
 * frame of four frame bars. The mullion helpers then split it, each picking the region to split by
 * a point inside it. Fill puts a sash arrangement into the region containing a point, so every
 * split must come before the fills that rely on it. Each design is wrapped as a TWins. Coupled
 * builds its two windows inside one TWins joined by a coupling bar.
 */
#include "gallery/GalleryWindows.h"

#include "model/Windoor.h"
#include "storage/WinSave.h"

namespace {

const TXC kFrame{60, QStringLiteral("1001")};
const TXC kMullion{70, QStringLiteral("1002")};
const TXC kCoupling{30, QStringLiteral("1003")};
const TXC kSash{50, QStringLiteral("1004")};
const TXC kBead{20, QStringLiteral("1005")};

TWindoor Framed(double W, double H)
{
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, kFrame));
    return win;
}

// The region containing the point.
int RegionAt(TWindoor& win, double x, double y)
{
    // SelRegion sets f_Ri as a side effect, and that value is read straight back as the result.
    win.SelRegion(x, y);
    return win.f_Ri;
}

void VerticalMullion(TWindoor& win, double x, double yInRegion)
{
    // The mullion spans the full frame height. The region it splits is the one containing (x,
    // yInRegion).
    win.AddTing(x, 0, x, win.f_H, kMullion, RegionAt(win, x, yInRegion), false);
}

void HorizontalMullion(TWindoor& win, double y, double xInRegion)
{
    win.AddTing(0, y, win.f_W, y, kMullion, RegionAt(win, xInRegion, y), false);
}

// Fills the region containing (x, y) with the arrangement `type`.
void Fill(TWindoor& win, TShanType type, double x, double y)
{
    const int region = RegionAt(win, x, y);
    const bool sliding = type == TL2 || type == TL3 || type == TL4;
    // Fixed panes use one bead per edge of their region. Sliding arrangements use 8 sides and the
    // others use 4.
    const int sides = type == GD ? int(win.GetFenGe(region).size()) : sliding ? 8 : 4;
    // Fixed panes get no sash bars.
    const TXCS sash = type == GD ? TXCS{} : TXCS(sides, kSash);
    // Every fill uses a share of 0.5, so two-panel sliding sashes split their region in half.
    win.AddShan({type, 0.5}, sash, {}, TXCS(sides, kBead), {}, region, {}, {});
}

TWins Sliding()
{
    TWindoor win = Framed(1500, 1500);
    Fill(win, TL2, 750, 750);
    return WrapWindoor(win);
}

TWins FixedAndCasement()
{
    TWindoor win = Framed(1200, 1500);
    VerticalMullion(win, 600, 750);
    Fill(win, GD, 300, 750);
    Fill(win, LPK, 900, 750);
    return WrapWindoor(win);
}

TWins TopHungOverCasement()
{
    TWindoor win = Framed(1800, 1600);
    HorizontalMullion(win, 500, 900);
    VerticalMullion(win, 900, 1000);
    // The top-hung sash is filled above the horizontal mullion at 500. The vertical mullion splits
    // only the lower region, chosen through the point (900, 1000).
    Fill(win, TPK, 900, 250);
    Fill(win, GD, 450, 1000);
    Fill(win, RPK, 1350, 1000);
    return WrapWindoor(win);
}

TWins Door()
{
    TWindoor win = Framed(900, 2100);
    HorizontalMullion(win, 450, 450);
    Fill(win, GD, 450, 200);
    Fill(win, RPK, 450, 1200);
    return WrapWindoor(win);
}

TWins Fixed()
{
    TWindoor win = Framed(600, 600);
    Fill(win, GD, 300, 300);
    return WrapWindoor(win);
}

// Two windows side by side joined by a coupling bar.
TWins Coupled()
{
    TWins wins;
    wins.f_endX = wins.f_width = 2400;
    wins.f_endY = wins.f_height = 1500;
    wins.Add({false, 0, 0, 2400, 1500});
    wins.SelRect(1200, 750);
    wins.AddVPjl(kCoupling, 1200, 750);
    // Each window is 1200 - 30/2 = 1185 wide, leaving room for half the coupling bar on each side.
    const double half = 1200 - kCoupling.Width / 2;
    for (int rect : {0, 1}) {
        TWindoor win = Framed(half, 1500);
        // The fill point is the centre in the window's own coordinates. The left window is fixed
        // and the right one slides.
        Fill(win, rect == 0 ? GD : TL2, half / 2, 750);
        win.f_Index = rect;
        // The target rectangle is selected by its centre before AddWin, and f_Index matches it.
        wins.SelRect(rect == 0 ? 600 : 1800, 750);
        wins.AddWin(std::move(win));
    }
    return wins;
}

} // namespace

QVector<TGalleryWindow> GalleryWindows()
{
    // The counts here become winCount and multiply the cut-line pieces in the gallery database.
    return {
        {QStringLiteral("TC1"), 12, QStringLiteral("教室推拉窗"), Sliding()},
        {QStringLiteral("PC1"), 8, QStringLiteral("办公室平开窗"), FixedAndCasement()},
        {QStringLiteral("XC1"), 6, QStringLiteral("楼梯间上悬窗"), TopHungOverCasement()},
        {QStringLiteral("M1"), 4, QStringLiteral("教室门"), Door()},
        {QStringLiteral("GC1"), 10, QStringLiteral("卫生间固定窗"), Fixed()},
        {QStringLiteral("LC1"), 2, QStringLiteral("走廊组合窗"), Coupled()},
    };
}
