#include "model/WindoorSashProfiles.h"

namespace {

// Beads around one pane of a divided sash.
constexpr qsizetype kPaneBeads = 4;

}  // namespace

void CollectBarProfiles(const TBarArr& bars, TXCS& profiles)
{
    for (const TBar& bar : bars)
        profiles.append(bar.XC);
}

void CollectBladeProfiles(const TMBS& fills, TXCS& profiles)
{
    for (const TMB& fill : fills)
        profiles.append(fill.XC);
}

TShanProfiles CollectShanProfiles(const WdxShan& group)
{
    TShanProfiles lists;
    const auto sash = [&](qsizetype i) -> const TShan* {
        return i < group.Shans.size() ? &group.Shans[i] : nullptr;
    };
    // Frame and bead profiles of one sash, appended to those collected so far.
    const auto collectRing = [&](qsizetype i) {
        if (const TShan* s = sash(i)) {
            CollectBarProfiles(s->SK, lists.clK);
            CollectBarProfiles(s->YT, lists.clYt);
        }
    };
    switch (group.ShuX.ShanType) {
    case TL2:
        collectRing(0);
        collectRing(1);
        break;
    case TL3:
    case TL4:
    case TL3DF:
        // The first sash built carries the second group of profiles.
        collectRing(1);
        collectRing(0);
        break;
    case TBTL:
        // The lower sash (built first) has entries 1 and 3 exchanged; the
        // upper one carries the lists as they were given.
        collectRing(1);
        break;
    case BYH:
    case BYS:
        if (const TShan* s = sash(0))
            CollectBladeProfiles(s->MB, lists.clMb);
        break;
    case PKLT:
    case PKRT:
    case PK2T:
        if (const TShan* s = sash(0)) {
            CollectBarProfiles(s->SK, lists.clK);
            CollectBarProfiles(s->ST, lists.clT);
            CollectBarProfiles(s->YT, lists.clYt);
            CollectBladeProfiles(s->MB, lists.clMb);
            // A lower pane with neither blades nor beads was built from two
            // or more blade profiles, which the sash does not keep; two
            // placeholders leave it empty again.
            if (s->MB.isEmpty() && s->YT.size() <= kPaneBeads)
                lists.clMb = TXCS(2);
        }
        break;
    default:
        collectRing(0);
        break;
    }
    return lists;
}
