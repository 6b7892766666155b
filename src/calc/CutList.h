#pragma once
#include "data/BLL.h"
#include "model/DataType.h"

#include <QString>

// The pieces of a window's profile cut list. Every bar refers to its profile
// through a material-scheme entry (wdx_cl_sel.ID in XC.ID); the entry gives
// the profile's code and name, a correction value added to the length, and
// the auxiliary profiles cut with it. TWindoor::CalXcSizes puts the pieces
// together in the order the window is visited.
namespace CutList {

// Extent of an outline, arc bulges included (unlike ::GetRegionBounds, so
// calls name it CutList::GetRegionBounds). An empty outline leaves the
// starting values, which IsValid rejects.
struct TRegionBounds {
    double Left = 99999999;
    double Top = 99999999;
    double Width = -99999999;
    double Height = -99999999;
    bool IsValid() const;
};
TRegionBounds GetRegionBounds(const TRegion& outline);

// A profile is chosen: its id is neither empty nor "-1".
bool HasProfile(const TXC& xc);

// The longer of the bar's two edges (arc lengths for an arc bar); the joints
// are already in the edges. -1 for a bar without a profile.
double GetBarCutLength(const TBar& bar);

// Lengths by the precision codes of the settings (JQD for profiles, BLJQD
// for glass): 0 one decimal always shown, 1 rounded to whole millimetres,
// 2 decimals dropped. Other codes: the general number format for profiles,
// "0.0" for glass.
QString FormatProfileLength(const TSysSet& sysSet, double x);
QString FormatGlassLength(const TSysSet& sysSet, double x);

// The auxiliary lines of scheme entry `entryId` for a main piece of
// `lengthText`: one per auxiliary entry whose profile is needed from that
// length on (zcMin), `fcSl` pieces each.
void AddAuxLines(TXCSizes& lines, const QString& entryId, const QString& lengthText, double agl1, double agl2);

// Appends the main line `line` (dbID, rjLength, angles, flag, index and count
// set by the caller) completed from its scheme entry, with its auxiliary
// lines for `auxLength`. A missing entry is listed as "未找到".
void AddEntryLine(TXCSizeArr& lines, TXCSize line, const QString& auxLength);

// The insect-screen profiles of a group (top, bottom, left, right) sized by
// the glazed pane just computed; nothing for a pane of no size. `sashJoint`
// is the window's sash joint: D45 cuts them mitred.
void AddScreenLines(TXCSizeArr& lines, const WdxShan& group, const TSysSet& sysSet, double height,
                    double width, int index, TInsertType sashJoint);

// Louver blades or door-panel strips: one line per fill with the number of
// strips over `height` (horizontal) or `width` (vertical) as its count.
void AddStripLines(TXCSizeArr& lines, const TMBS& MB, const TSysSet& sysSet, double height, double width,
                   int index);

} // namespace CutList
