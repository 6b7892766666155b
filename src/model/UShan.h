#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include <optional>

// Construction of the sash group that fills one region: fixed glazing,
// opening and sliding sashes, louvers and sashes with an inner mullion.

// A sash frame with its clear opening.
struct TSashRing {
    TBarArr SK;      // sash frame bars joined with the sash joint
    TRegion Region;  // clear outline: the mitred inner edges in bar order
};

// Blade fills the model refuses: blades narrower than kMinBladeWidth, or
// more than kMaxBladeCount blades in one fill.
inline constexpr double kMinBladeWidth = 1;
inline constexpr int kMaxBladeCount = 10000;

// Builds the group of region `rIndex` for the arrangement of `ShuX`.
// clK: sash frame profiles, four per sash kind (eight for TL2, TL3, TL3DF,
//      TL4; one per region line for PKLT/PKRT on a region of more lines);
// clT: sash mullion profile in entry 0 (PKLT, PKRT, PK2T);
// clYt: bead profiles indexed like clK (GD: one per region line);
// clMb: blade profile in entry 0 (louvers, lower pane of divided sashes); its
//       id is the scheme's single-profile entry, as for every other bar.
// sashJoint joins sash frames and the beads inside sashes; beadJoint only the
// beads of fixed glazing. Profile lists too short for the arrangement give a
// group without sashes; a refused blade fill gives no group at all.
std::optional<WdxShan> BuildShanGroup(const TRegion& region, const TShuX& ShuX, int rIndex,
                                      const TXCS& clK, const TXCS& clT, const TXCS& clYt,
                                      const TXCS& clMb, const TShSh& ShaShan, const TFaBolis& FaBl,
                                      TInsertType sashJoint, TInsertType beadJoint);

// One bar per piece line with profiles[i] (sash bars carry RIndex -1).
TSashRing BuildSashRing(const TRegion& piece, const TXCS& profiles, TInsertType joint);
TBarArr BuildBeadRing(const TRegion& outline, const TXCS& profiles, TInsertType joint);

void AddSash(WdxShan& group, const TBarArr& SK, const TBarArr& ST, const TRegion& outline,
             const TMBS& MB, const QString& marker, const TBarArr& YT);
