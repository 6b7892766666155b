/*
 * Builds the sash group that fills one region. BuildShanGroup copies the region's shared data into
 * the group, then, by ShuX.ShanType, glazes the region directly, lays a louver, or splits the
 * region into pieces and gives each piece a sash. Each sash is a frame ring from BuildSashRing;
 * BuildBeadRing lines that ring's mitred clear opening with beads, and AddSash appends the sash to
 * the group in call order. Profile lists are checked before any sash is added, so a group gets all
 * its sashes or none, and only a refused blade fill discards the whole group.
 */
#include "model/UShan.h"

#include "model/Ting.h"

#include <cmath>
#include <utility>

namespace {

// One sash of an arrangement without a sash mullion: the piece it is built
// on, where its four profiles start in clK and clYt, whether entries 1 and 3
// are exchanged, and its marker.
struct TSashPlan {
    // The piece the sash frame is laid on; its lines are matched to the profiles by position.
    TRegion Piece;
    // Offset into clK and clYt of the sash's four profiles: 0 for the first set, 4 for the second.
    int First = 0;
    bool Swap = false;
    QString Marker;
};

// Takes four consecutive profiles from first; with swap the second and fourth are exchanged, so
// first 4 with swap gives list entries 4, 7, 6, 5. A list shorter than first + 4 yields fewer
// entries, which AddPlainSashes rules out beforehand.
TXCS SashProfiles(const TXCS& list, int first, bool swap)
{
    TXCS part = list.mid(first, 4);
    if (swap)
        std::swap(part[1], part[3]);
    return part;
}

void AddPlainSashes(WdxShan& group, const QVector<TSashPlan>& plans, const TXCS& clK,
                    const TXCS& clYt, TInsertType sashJoint)
{
    // Every plan is checked before any sash is built, so a short list leaves the group without any
    // of these sashes rather than with only some of them.
    for (const TSashPlan& plan : plans) {
        if (clK.size() < plan.First + 4 || clYt.size() < plan.First + 4)
            return;
    }
    for (const TSashPlan& plan : plans) {
        const TSashRing ring =
            BuildSashRing(plan.Piece, SashProfiles(clK, plan.First, plan.Swap), sashJoint);
        // The beads follow the clear opening of the sash ring, not the piece itself, so they sit
        // inside the frame.
        const TBarArr beads =
            BuildBeadRing(ring.Region, SashProfiles(clYt, plan.First, plan.Swap), sashJoint);
        AddSash(group, ring.SK, {}, ring.Region, {}, plan.Marker, beads);
    }
}

// Blades over the bounding box of `area`: horizontal blades (LayType 1) are
// counted over its height, vertical ones (2) over its width. Empty when the
// blade is too narrow or the blades too many.
std::optional<TMB> MakeLouver(const TRegion& area, const TXC& blade, int layType)
{
    // The negated comparison also refuses a NaN width.
    if (!(blade.Width >= kMinBladeWidth))
        return std::nullopt;
    const TBoundsF box = GetRegionBounds(area);
    const double span = layType == 1 ? box.MaxY - box.MinY : box.MaxX - box.MinX;
    // The span is rounded up to whole blades: a span of 1000 with 30-wide blades gives ceil(33.3)
    // = 34. A zero span gives Count 0, which is accepted.
    const double count = std::ceil(span / blade.Width);
    // Negated so that a NaN count is refused as well.
    if (!(count <= kMaxBladeCount))
        return std::nullopt;
    TMB mb;
    // The fill is stored as the corners of the bounding box, so a non-rectangular area is filled
    // over its whole box.
    mb.P1 = {box.MinX, box.MinY};
    mb.P2 = {box.MaxX, box.MaxY};
    mb.XC = blade;
    mb.LayType = layType;
    mb.Count = int(count);
    return mb;
}

// The line is taken by value, so the caller's line keeps its direction.
TLine Reversed(TLine line)
{
    std::swap(line.P1, line.P2);
    return line;
}

// A casement sash with a horizontal mullion at `ratio` of its clear height.
// One blade profile fills the lower pane with vertical blades; none glazes
// it; more leave it empty. False when the blade fill is refused.
bool AddDividedSash(WdxShan& group, const TRegion& piece, int rIndex, double ratio,
                    const TXCS& clK, const TXCS& clT, const TXCS& clYt, const TXCS& clMb,
                    TInsertType sashJoint, const QString& marker)
{
    // The whole clK list is used, one profile per piece line; the caller has already checked that
    // it is long enough.
    const TSashRing ring = BuildSashRing(piece, clK, sashJoint);
    // The clear opening is split with the mullion's width. The upper pane comes back at index 0
    // and the lower pane at index 1.
    const TRegions panes = SplitRegionAt(ring.Region, ratio, clT[0].Width);
    const TRegion& upper = panes[0];
    const TRegion& lower = panes[1];

    TBar mullion;
    // Sash frame bars carry -1, but the mullion keeps the region index.
    mullion.RIndex = rIndex;
    mullion.XC = clT[0];
    mullion.CutType = {JCK, JCK};
    mullion.L1 = upper[1];             // bottom side, left to right
    mullion.L2 = Reversed(lower[3]);  // top side, turned to run left to right

    TMBS blades;
    if (clMb.size() == 1) {
        const auto louver = MakeLouver(lower, clMb[0], 2);
        // A refused fill returns before AddSash, so nothing is appended for this sash.
        if (!louver)
            return false;
        blades.append(*louver);
    }

    // Both panes take their beads from the first four bead profiles. A pane of more than four
    // lines gets no beads, because BuildBeadRing then returns an empty ring.
    const TXCS beadProfiles = clYt.mid(0, 4);
    TBarArr beads = BuildBeadRing(upper, beadProfiles, sashJoint);
    // The lower pane is glazed only when no blade profile is given; with two or more blade
    // profiles it stays empty.
    if (clMb.isEmpty())
        beads += BuildBeadRing(lower, beadProfiles, sashJoint);

    AddSash(group, ring.SK, {mullion}, ring.Region, blades, marker, beads);
    return true;
}

}  // namespace

TSashRing BuildSashRing(const TRegion& piece, const TXCS& profiles, TInsertType joint)
{
    TSashRing ring;
    // Too few profiles give an empty ring, with no bars and no clear outline.
    if (profiles.size() < piece.size())
        return ring;
    for (qsizetype i = 0; i < piece.size(); ++i)
        ring.SK.append(MakeBar(profiles[i], -1, piece[i], false));
    // The clear opening is always taken from mitred corners, whatever the
    // joint of the sash frame itself.
    TBarArr mitred = ring.SK;
    BuildFrame(ring.SK, joint);
    BuildFrame(mitred, D45);
    for (const TBar& bar : mitred)
        ring.Region.append(bar.L2);
    return ring;
}

TBarArr BuildBeadRing(const TRegion& outline, const TXCS& profiles, TInsertType joint)
{
    TBarArr beads;
    // As in BuildSashRing, too few profiles give no beads at all.
    if (profiles.size() < outline.size())
        return beads;
    for (qsizetype i = 0; i < outline.size(); ++i)
        beads.append(MakeBar(profiles[i], -1, outline[i], false));
    BuildFrame(beads, joint);
    return beads;
}

void AddSash(WdxShan& group, const TBarArr& SK, const TBarArr& ST, const TRegion& outline,
             const TMBS& MB, const QString& marker, const TBarArr& YT)
{
    TShan shan;
    shan.SK = SK;
    shan.ST = ST;
    shan.YT = YT;
    shan.MB = MB;
    shan.OpenDir = marker;
    shan.Region = outline;
    // The group's sashes keep the order of the AddSash calls; the marker is stored in OpenDir.
    group.Shans.append(shan);
}

std::optional<WdxShan> BuildShanGroup(const TRegion& region, const TShuX& ShuX, int rIndex,
                                      const TXCS& clK, const TXCS& clT, const TXCS& clYt,
                                      const TXCS& clMb, const TShSh& ShaShan, const TFaBolis& FaBl,
                                      TInsertType sashJoint, TInsertType beadJoint)
{
    WdxShan group;
    group.RIndex = rIndex;
    group.ShuX = ShuX;
    group.ShaShan = ShaShan;
    group.FaBl = FaBl;
    // An empty region returns the group with its shared data but no sashes, before any profile is
    // read.
    if (region.isEmpty())
        return group;

    const QString L = QStringLiteral("L");
    const QString R = QStringLiteral("R");
    const QString M = QStringLiteral("M");
    // Widths of the meeting stile and rail; a missing entry fails the
    // length check of AddPlainSashes before it matters.
    const double stile = clK.value(2).Width;
    const double rail = clK.value(1).Width;

    switch (ShuX.ShanType) {
    case GD:
        // Fixed glazing has no sash frame: beads line the region itself, one profile per region
        // line, joined with beadJoint. With too few profiles nothing is added.
        if (clYt.size() >= region.size())
            AddSash(group, {}, {}, region, {}, QString(), BuildBeadRing(region, clYt, beadJoint));
        break;
    case LPK:
    case RPK:
    case TPK:
    case BPK:
    case LTPK:
    case RTPK:
    case ZPK:
        // One sash over the region's rectangle, using profiles 0–3.
        AddPlainSashes(group, {{GetRegionRect(region), 0, false, QStringLiteral("P")}}, clK, clYt,
                       sashJoint);
        break;
    case BYH:
    case BYS:
        if (!clMb.isEmpty()) {
            const TRegion rect = GetRegionRect(region);
            // BYH lays horizontal blades and BYS vertical ones. Without a blade profile the group
            // stays empty; a refused fill discards the group.
            const auto louver = MakeLouver(rect, clMb[0], ShuX.ShanType == BYH ? 1 : 2);
            if (!louver)
                return std::nullopt;
            AddSash(group, {}, {}, rect, {*louver}, QString(), {});
        }
        break;
    case PK2: {
        // Split at the AvgDv ratio line with no gap. Both sashes take profiles 0–3; p[1] is marked
        // R and p[0] L.
        const TRegions p = SplitRegionByLine(region, GetRatioLine(region, ShuX.AvgDv), 0);
        AddPlainSashes(group, {{p[1], 0, false, R}, {p[0], 0, false, L}}, clK, clYt, sashJoint);
        break;
    }
    case TL2: {
        // This split leaves a gap the width of the meeting stile, and the second sash takes
        // profiles 4–7.
        const TRegions p = SplitRegionByLine(region, GetRatioLine(region, ShuX.AvgDv), stile);
        AddPlainSashes(group, {{p[0], 0, false, R}, {p[1], 4, false, L}}, clK, clYt, sashJoint);
        break;
    }
    case TL3: {
        // The middle piece takes the second profile set. TL3DF below differs only in its split and
        // in exchanging profiles 1 and 3 for p[2].
        const TRegions p = SplitRegionWideMiddle(region, stile);
        AddPlainSashes(group, {{p[1], 4, false, M}, {p[0], 0, false, R}, {p[2], 0, false, L}}, clK,
                       clYt, sashJoint);
        break;
    }
    case TL3DF: {
        const TRegions p = SplitRegionThirds(region, stile);
        AddPlainSashes(group, {{p[1], 4, false, M}, {p[0], 0, false, R}, {p[2], 0, true, L}}, clK,
                       clYt, sashJoint);
        break;
    }
    case TL4: {
        // p[1] and p[2] take profiles 4–7, and p[2] and p[3] have profiles 1 and 3 exchanged.
        const TRegions p = SplitRegionQuarters(region, stile);
        AddPlainSashes(group,
                       {{p[1], 4, false, L}, {p[0], 0, false, R}, {p[2], 4, true, R},
                        {p[3], 0, true, L}},
                       clK, clYt, sashJoint);
        break;
    }
    case TBTL: {
        // The rows are split with the meeting rail's width; p[1] has profiles 1 and 3 exchanged.
        const TRegions p = SplitRegionRows(region, rail);
        AddPlainSashes(group, {{p[1], 0, true, QStringLiteral("T")}, {p[0], 0, false, QStringLiteral("B")}},
                       clK, clYt, sashJoint);
        break;
    }
    case PKLT:
    case PKRT:
    case PK2T: {
        const bool twoSashes = ShuX.ShanType == PK2T;
        const TRegions pieces =
            twoSashes ? SplitRegionByLine(region, GetRatioLine(region, ShuX.AvgDv), 0) : TRegions{region};
        for (const TRegion& piece : pieces) {
            // Every piece is checked before any sash is added. clYt needs four entries because the
            // beads take mid(0, 4), and clT needs its entry 0 for the mullion. A shortfall returns
            // the group without sashes.
            if (clK.size() < piece.size() || clT.isEmpty() || clYt.size() < 4)
                return group;
        }
        const auto divided = [&](const TRegion& piece, const QString& marker) {
            // ShuX.AvgDv serves both as the PK2T split ratio and as the mullion's height ratio
            // inside each sash.
            return AddDividedSash(group, piece, rIndex, ShuX.AvgDv, clK, clT, clYt, clMb, sashJoint,
                                  marker);
        };
        // && stops after a refused first fill. If the second fill is refused, the first sash is
        // already in the group, but the nullopt return discards the group.
        const bool laid = twoSashes ? divided(pieces[1], R) && divided(pieces[0], L)
                                    : divided(region, ShuX.ShanType == PKLT ? L : R);
        if (!laid)
            return std::nullopt;
        break;
    }
    }
    return group;
}
