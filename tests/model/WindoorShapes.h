#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include <QString>

// Frame outlines and profile lists for window tests. Outlines start with the
// left side running down, as the frame-shape designer draws them.
namespace windoortest {

inline TRegion RectOutline(double W, double H) { return MakeRectRegion(0, 0, W, H); }

// A rectangle whose top is an arc from (W, spring) to (0, spring) rising by
// `rise` above the spring line.
inline TRegion ArchedOutline(double W, double H, double spring, double rise)
{
    TRegion outline = MakeRectRegion(0, spring, W, H);
    outline[3] = MakeArcLine({W, spring}, {0, spring}, rise, true);
    return outline;
}

// Vertical sides of different heights joined by a slanted top.
inline TRegion TrapezoidOutline(double W, double H, double leftTop, double rightTop)
{
    return {MakeLine(0, leftTop, 0, H), MakeLine(0, H, W, H), MakeLine(W, H, W, rightTop),
            MakeLine(W, rightTop, 0, leftTop)};
}

// n profiles of one width with ids prefix0, prefix1, ...
inline TXCS Profiles(int n, double width, const QString& prefix = QStringLiteral("xc"))
{
    TXCS list;
    for (int i = 0; i < n; ++i)
        list.append(TXC{width, prefix + QString::number(i)});
    return list;
}

}  // namespace windoortest
