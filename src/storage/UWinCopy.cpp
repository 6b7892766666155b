#include "storage/UWinCopy.h"

#include "model/WindoorSashProfiles.h"

#include <QString>

#include <optional>

namespace {

// The centre line of a mullion, from the middles of its edges' ends.
struct TCentreLine {
    TPointF A;
    TPointF B;
};

TCentreLine CentreLine(const TBar& bar)
{
    return {{(bar.L1.P1.X + bar.L2.P1.X) / 2, (bar.L1.P1.Y + bar.L2.P1.Y) / 2},
            {(bar.L1.P2.X + bar.L2.P2.X) / 2, (bar.L1.P2.Y + bar.L2.P2.Y) / 2}};
}

bool IsSlanted(TPointF A, TPointF B) { return A.X != B.X && A.Y != B.Y; }

// One profile per outline line that carries a bar, from the frame bars in
// order. A frame with fewer bars than such lines gives a short list, on
// which CreateWK builds nothing.
TXCS FrameProfiles(const TWindoor& win)
{
    TXCS profiles;
    qsizetype k = 0;
    for (const TLine& line : win.f_OldReg) {
        if (line.IsHas && k < win.WK.size())
            profiles.append(win.WK[k++].XC);
    }
    return profiles;
}

void NoteFrame(const TWindoor& from, const TWindoor& to, TWinCopyLosses& lost)
{
    lost.Frame = from.IsExistWk() && !to.IsExistWk();
}

// Adds the mullion `index` of the old window through the two points and
// notes it when the model leaves it out.
void AddMullion(TWindoor& to, const TBar& bar, int index, TPointF P, TPointF Q,
                TWinCopyLosses& lost)
{
    const qsizetype before = to.TS.size();
    to.AddTing(P.X, P.Y, Q.X, Q.Y, bar.XC, bar.RIndex, bar.isFT);
    if (to.TS.size() == before)
        lost.Mullions.append(index);
}

// A slanted mullion through B with the slope of the old centre line A–B;
// the second point lies 100 mm along X, on the side the slope rises to.
void AddSlantedMullion(TWindoor& to, const TBar& bar, int index, const TCentreLine& old, TPointF B,
                       TWinCopyLosses& lost)
{
    const double m = GetSlope(old.A, old.B);
    const double x2 = m > 0 ? B.X + 100 : B.X - 100;
    AddMullion(to, bar, index, B, {x2, GetLineY(B.X, B.Y, m, x2)}, lost);
}

// A group rebuilt in a region of another shape can come out with fewer
// sashes, bars or beads (a bead list longer than the region has sides
// gives none): that is a loss too, even though the group is there.
bool SameParts(const WdxShan& from, const WdxShan& to)
{
    if (from.Shans.size() != to.Shans.size())
        return false;
    for (qsizetype i = 0; i < from.Shans.size(); ++i) {
        const TShan& a = from.Shans[i];
        const TShan& b = to.Shans[i];
        if (a.SK.size() != b.SK.size() || a.ST.size() != b.ST.size() || a.YT.size() != b.YT.size()
            || a.MB.size() != b.MB.size())
            return false;
    }
    return true;
}

// "0.0" rounding read back, as the division tree shows positions.
double RoundTenth(double x) { return QString::number(x, 'f', 1).toDouble(); }

} // namespace

TWindoor TWinCopy::CreateNewWin(double _W, double _H, const TWindoor& _oldWin,
                                TWinCopyLosses* _lost) const
{
    TWinCopyLosses lost;
    TWindoor win;
    win.f_W = _W;
    win.f_H = _H;
    CopySettings(_oldWin, win);
    const double sx = _W / _oldWin.f_W;
    const double sy = _H / _oldWin.f_H;
    CopyFrameScaled(_oldWin, win, sx, sy, lost);
    CopyMullionsScaled(_oldWin, win, sx, sy, lost);
    CopySashGroups(_oldWin, win, lost);
    if (_lost)
        *_lost = lost;
    return win;
}

TWindoor TWinCopy::CreateNewWin2(double _W, double _H, const TWindoor& _oldWin,
                                 const TRegion& _region, TWinCopyLosses* _lost) const
{
    TWinCopyLosses lost;
    TWindoor win;
    win.f_W = _W;
    win.f_H = _H;
    CopySettings(_oldWin, win);
    const double sx = _W / _oldWin.f_W;
    const double sy = _H / _oldWin.f_H;
    CopyFrameToRegion(_oldWin, win, _region, lost);
    CopyMullionsScaled(_oldWin, win, sx, sy, lost);
    CopySashGroups(_oldWin, win, lost);
    if (_lost)
        *_lost = lost;
    return win;
}

void TWinCopy::CreateNewWinPrms(const TWindoor& _oldWin, TWindoor& newWind, const Arr& _oldH,
                                const Arr& _oldW, const Arr& _newH, const Arr& _newW,
                                TWinCopyLosses* _lost) const
{
    TWinCopyLosses lost;
    newWind = TWindoor();
    newWind.f_W = _oldWin.f_W;
    newWind.f_H = _oldWin.f_H;
    CopySettings(_oldWin, newWind);
    CopyFrameScaled(_oldWin, newWind, 1, 1, lost);
    CopyMullionsByTable(_oldWin, newWind, _oldH, _oldW, _newH, _newW, lost);
    CopySashGroups(_oldWin, newWind, lost);
    if (_lost)
        *_lost = lost;
}

TWindoor TWinCopy::CreateNewWinOnOutline(const TWindoor& _oldWin, const TRegion& _region, const Arr& _oldH,
                                         const Arr& _oldW, const Arr& _newH, const Arr& _newW,
                                         TWinCopyLosses* _lost) const
{
    TWinCopyLosses lost;
    TWindoor win;
    win.f_W = _oldWin.f_W;
    win.f_H = _oldWin.f_H;
    CopySettings(_oldWin, win);
    CopyFrameToRegion(_oldWin, win, _region, lost);
    CopyMullionsByTable(_oldWin, win, _oldH, _oldW, _newH, _newW, lost);
    CopySashGroups(_oldWin, win, lost);
    if (_lost)
        *_lost = lost;
    return win;
}

int TWinCopy::FindPosition(const Arr& list, double x)
{
    const double wanted = RoundTenth(x);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (RoundTenth(list[i]) == wanted)
            return int(i);
    }
    return -1;
}

void TWinCopy::CopySettings(const TWindoor& from, TWindoor& to)
{
    to.f_XlID = from.f_XlID;
    to.f_wkID = from.f_wkID;
    to.f_KIns = from.f_KIns;
    to.f_TIns = from.f_TIns;
    to.f_SIns = from.f_SIns;
    to.f_YTIns = from.f_YTIns;
}

void TWinCopy::CopyFrameScaled(const TWindoor& from, TWindoor& to, double sx, double sy,
                               TWinCopyLosses& lost)
{
    TRegion outline;
    for (const TLine& line : from.f_OldReg) {
        const TPointF P1{line.P1.X * sx, line.P1.Y * sy};
        const TPointF P2{line.P2.X * sx, line.P2.Y * sy};
        if (IsArc(line)) {
            // The bulge height stays; only the ends move.
            outline.append(MakeArcLine(P1, P2, line.Arc.H, line.IsHas));
        } else {
            TLine scaled = line;
            scaled.P1 = P1;
            scaled.P2 = P2;
            outline.append(scaled);
        }
    }
    to.CreateWK(outline, FrameProfiles(from));
    NoteFrame(from, to, lost);
}

void TWinCopy::CopyFrameToRegion(const TWindoor& from, TWindoor& to, const TRegion& region,
                                 TWinCopyLosses& lost)
{
    to.CreateWK(region, FrameProfiles(from));
    NoteFrame(from, to, lost);
}

void TWinCopy::CopyMullionsScaled(const TWindoor& from, TWindoor& to, double sx, double sy,
                                  TWinCopyLosses& lost)
{
    for (qsizetype i = 0; i < from.TS.size(); ++i) {
        const TBar& bar = from.TS[i];
        const TCentreLine old = CentreLine(bar);
        const TPointF A{old.A.X * sx, old.A.Y * sy};
        const TPointF B{old.B.X * sx, old.B.Y * sy};
        // Scaling both axes differently would turn a slanted mullion; it
        // keeps its slope through the scaled end instead.
        if (IsSlanted(A, B))
            AddSlantedMullion(to, bar, int(i), old, B, lost);
        else
            AddMullion(to, bar, int(i), A, B, lost);
    }
}

void TWinCopy::CopyMullionsByTable(const TWindoor& from, TWindoor& to, const Arr& oldH,
                                   const Arr& oldW, const Arr& newH, const Arr& newW,
                                   TWinCopyLosses& lost)
{
    // Entry i of the new list for the old position found at i; a position
    // not in the old list, or without a new entry, drops the mullion.
    const auto moved = [](const Arr& oldList, const Arr& newList, double at) -> std::optional<double> {
        const int i = FindPosition(oldList, at);
        if (i < 0 || i >= newList.size())
            return std::nullopt;
        return newList[i];
    };
    for (qsizetype i = 0; i < from.TS.size(); ++i) {
        const TBar& bar = from.TS[i];
        const TCentreLine old = CentreLine(bar);
        if (IsSlanted(old.A, old.B)) {
            AddSlantedMullion(to, bar, int(i), old, old.B, lost);
        } else if (old.A.Y == old.B.Y) {
            if (const auto y = moved(oldH, newH, old.A.Y))
                AddMullion(to, bar, int(i), {old.A.X, *y}, {old.B.X, *y}, lost);
            else
                lost.Mullions.append(int(i));
        } else if (const auto x = moved(oldW, newW, old.A.X)) {
            AddMullion(to, bar, int(i), {*x, old.A.Y}, {*x, old.B.Y}, lost);
        } else {
            lost.Mullions.append(int(i));
        }
    }
}

void TWinCopy::CopySashGroups(const TWindoor& from, TWindoor& to, TWinCopyLosses& lost)
{
    for (qsizetype j = 0; j < from.SS.size(); ++j) {
        const WdxShan& group = from.SS[j];
        const TShanProfiles lists = CollectShanProfiles(group);
        const qsizetype before = to.SS.size();
        to.AddShan(group.ShuX, lists.clK, lists.clT, lists.clYt, lists.clMb, group.RIndex,
                   group.ShaShan, group.FaBl);
        if (to.SS.size() == before || !SameParts(group, to.SS.last()))
            lost.SashGroups.append(int(j));
    }
}
