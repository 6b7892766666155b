#pragma once
#include "model/Jihe.h"
#include "model/Windoor.h"

#include <QVector>

// What a derived window lost compared with the window it came from. The
// model leaves out mullions that no longer cross their region and sash
// groups whose region no longer exists; a group rebuilt with fewer sashes,
// bars or beads than before counts as lost as well. The editors warn with
// this before the user replaces a design.
//
// Once a dividing mullion is lost, the regions that follow it are numbered
// differently, so later items may also land in other regions than before.
struct TWinCopyLosses {
    bool Frame = false;       // the frame could not be built on the new outline
    QVector<int> Mullions;    // indices into the old window's TS
    QVector<int> SashGroups;  // indices into the old window's SS

    bool IsEmpty() const { return !Frame && Mullions.isEmpty() && SashGroups.isEmpty(); }
    bool operator==(const TWinCopyLosses&) const = default;
};

// Derives new windows from an existing one: for new overall sizes, for a new
// frame outline, or for new mullion positions. The old window is never
// changed; the new one belongs to the caller. Every operation can report
// what it had to leave out through `_lost` (may be null).
class TWinCopy {
public:
    // A _W × _H window of the same series, frame template and joint styles,
    // with frame, mullions and sash groups scaled by the size ratios. Arcs
    // keep their bulge height and slanted mullions their slope.
    TWindoor CreateNewWin(double _W, double _H, const TWindoor& _oldWin,
                          TWinCopyLosses* _lost = nullptr) const;
    // As CreateNewWin, but the frame is built on `_region` (millimetres),
    // with the old frame's profiles in order.
    TWindoor CreateNewWin2(double _W, double _H, const TWindoor& _oldWin, const TRegion& _region,
                           TWinCopyLosses* _lost = nullptr) const;
    // Replaces `newWind` with `_oldWin` at its own size whose mullions move
    // from old to new positions. The lists hold running totals of the
    // dimension chain segments: heights (GetDemoVLine) and widths
    // (GetDemoHLine), entry i of a new list replacing entry i of the old.
    // A horizontal or vertical mullion whose position is not in its old
    // list is left out; slanted ones stay where they are.
    void CreateNewWinPrms(const TWindoor& _oldWin, TWindoor& newWind, const Arr& _oldH,
                          const Arr& _oldW, const Arr& _newH, const Arr& _newW,
                          TWinCopyLosses* _lost = nullptr) const;

    // CreateNewWin2 and CreateNewWinPrms in one step, everything taken from
    // `_oldWin` at its own size: the frame on `_region`, the mullions moved
    // by the lists, the sash groups with the old window's own profiles. In
    // two steps a group that does not fit the intermediate window would
    // hand on the parts it lost there.
    TWindoor CreateNewWinOnOutline(const TWindoor& _oldWin, const TRegion& _region, const Arr& _oldH,
                                   const Arr& _oldW, const Arr& _newH, const Arr& _newW,
                                   TWinCopyLosses* _lost = nullptr) const;

    // The first index whose value equals x at one decimal; -1 when none.
    static int FindPosition(const Arr& list, double x);

private:
    static void CopySettings(const TWindoor& from, TWindoor& to);
    static void CopyFrameScaled(const TWindoor& from, TWindoor& to, double sx, double sy,
                                TWinCopyLosses& lost);
    static void CopyFrameToRegion(const TWindoor& from, TWindoor& to, const TRegion& region,
                                  TWinCopyLosses& lost);
    static void CopyMullionsScaled(const TWindoor& from, TWindoor& to, double sx, double sy,
                                   TWinCopyLosses& lost);
    static void CopyMullionsByTable(const TWindoor& from, TWindoor& to, const Arr& oldH,
                                    const Arr& oldW, const Arr& newH, const Arr& newW,
                                    TWinCopyLosses& lost);
    static void CopySashGroups(const TWindoor& from, TWindoor& to, TWinCopyLosses& lost);
};
