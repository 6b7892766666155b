#pragma once
#include "model/DataType.h"

// The profile lists a sash group was built from, read back from its bars so
// that a rebuilt group (TWindoor::UpdateWaik) gets the same profiles. The
// lists come out in the order BuildShanGroup consumes them.

struct TShanProfiles {
    TXCS clK;   // sash frame
    TXCS clT;   // sash mullion
    TXCS clYt;  // glazing beads
    TXCS clMb;  // louver blades
};

// Appends the profile of every bar.
void CollectBarProfiles(const TBarArr& bars, TXCS& profiles);
// Appends one blade profile per louver fill.
void CollectBladeProfiles(const TMBS& fills, TXCS& profiles);

TShanProfiles CollectShanProfiles(const WdxShan& group);
