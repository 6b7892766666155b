#pragma once
#include "design/RecordingCanvas.h"
#include "model/UWins.h"
#include "model/Windoor.h"

#include "model/WindoorShapes.h"

#include <QString>
#include <initializer_list>

// Windows for drawing tests, built through the model's own operations.
namespace drawtest {

constexpr double kFar = 1000000;
constexpr double kFrame = 60;

// A W × H window with a frame of 60 mm on the given outline (a rectangle by
// default); a 1200 × 1500 window has the clear opening (60, 60)–(1140, 1440).
inline TWindoor FramedWindow(double W = 1200, double H = 1500, TRegion outline = {})
{
    if (outline.isEmpty())
        outline = windoortest::RectOutline(W, H);
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    qsizetype bars = 0;
    for (const TLine& line : outline)
        bars += line.IsHas ? 1 : 0;
    win.CreateWK(outline, windoortest::Profiles(int(bars), kFrame, QStringLiteral("wk")));
    return win;
}

inline void AddVerticalMullion(TWindoor& win, double x, int region, double width = kFrame)
{
    win.AddTing(x, 0, x, kFar, TXC{width, QStringLiteral("ting")}, region, false);
}

inline void AddHorizontalMullion(TWindoor& win, double y, int region, double width = kFrame)
{
    win.AddTing(0, y, kFar, y, TXC{width, QStringLiteral("ting")}, region, false);
}

// Sash frames 50 wide, beads 20, a sash mullion 60; profile lists as long as
// the arrangement takes them. `blades` are the blade profiles (louvers, and
// the lower pane of a divided sash).
inline void AddGroup(TWindoor& win, TShanType type, int region, double avgDv = 0.5,
                     const TXCS& blades = {})
{
    int count = 4;
    if (type == TL2 || type == TL3 || type == TL4 || type == TL3DF)
        count = 8;
    else if (type == GD)
        count = int(win.f_Regions.value(region).size());
    else if (type == BYH || type == BYS)
        count = 0;
    const TXCS clK = type == GD ? TXCS{} : windoortest::Profiles(count, 50, QStringLiteral("k"));
    const TXCS clYt = windoortest::Profiles(count, 20, QStringLiteral("y"));
    TXCS clT;
    if (type == PKLT || type == PKRT || type == PK2T)
        clT.append(TXC{60, QStringLiteral("st")});
    win.AddShan({type, avgDv}, clK, clT, clYt, blades, region, {}, {});
}

// Everything the window draws with the origin at (10, 10), 5 mm per pixel.
struct TDrawOptions {
    bool drawBZ = true;
    bool hasWkPrm = false;
    bool bzIsNum = true;
    int blColor = 0;
};

inline TRecordingCanvas DrawWindow(const TWindoor& win, TDrawOptions o = {})
{
    TRecordingCanvas c;
    win.Draw(c, 10, 10, 5, o.drawBZ, o.hasWkPrm, o.bzIsNum, o.blColor);
    return c;
}

// The primitives drawn in one colour, as trace lines.
inline QStringList TraceOf(const TRecordingCanvas& c, const QString& colour)
{
    return c.Trace().filter(QStringLiteral("=") + colour);
}

// 2400 × 1500 split by a 60 mm coupling bar centred on x 1200 into the
// rectangles 0..1170 and 1230..2400; a 1170 × 1500 window in each listed
// rectangle. At 5 mm per pixel from (10, 10) the rectangles cover x 10..244
// and 256..490, y 10..310.
inline TWins Coupled(std::initializer_list<int> windowRects)
{
    TWins wins;
    wins.f_endX = wins.f_width = 2400;
    wins.f_endY = wins.f_height = 1500;
    wins.Add({false, 0, 0, 2400, 1500});
    wins.SelRect(1200, 750);
    wins.AddVPjl(TXC{60, QStringLiteral("pjl")}, 1200, 750);
    for (int rect : windowRects) {
        TWindoor win = FramedWindow(1170, 1500);
        win.f_Index = rect;
        wins.SelRect(rect == 0 ? 600 : 1800, 750);
        wins.AddWin(win);
    }
    return wins;
}

}  // namespace drawtest
