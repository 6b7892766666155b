/*
 * Builds each sash arrangement in the region numbered 1 of a 2400 × 1500 rectangle divided by an
 * upright mullion at x 600, rebuilds with UpdateWaik, and requires the groups to match with zero
 * tolerance and the XML design document to match as a string. ListsFor supplies profile lists
 * sized per arrangement. A last check covers CollectShanProfiles on a group that has a type but no
 * sashes.
 */
#include "model/Windoor.h"
#include "model/WindoorSashProfiles.h"
#include "storage/WinSave.h"

#include "WindoorAsserts.h"
#include "WindoorShapes.h"

#include <gtest/gtest.h>

using namespace windoortest;

namespace {

struct TGroupCase {
    TShanType type;
    int blades;  // blade profiles passed
};

// Profile lists of the length each arrangement takes, every entry with its
// own id and width so that an entry on the wrong side shows.
struct TLists {
    TXCS clK, clT, clYt, clMb;
};

// 8 profiles per sash for the sliding types, none for BYH and BYS, 4 otherwise; widths rise with
// the index (k3 is 56 wide, y3 is 23) so a swapped entry changes the result; GD keeps its yt list
// but drops clK.
TLists ListsFor(const TGroupCase& c)
{
    int perSash = 4;
    switch (c.type) {
    case TL2:
    case TL3:
    case TL4:
    case TL3DF:
        perSash = 8;
        break;
    case BYH:
    case BYS:
        perSash = 0;
        break;
    default:
        break;
    }
    TLists lists;
    for (int i = 0; i < perSash; ++i) {
        lists.clK.append(TXC{50.0 + 2 * i, QStringLiteral("k%1").arg(i)});
        lists.clYt.append(TXC{20.0 + i, QStringLiteral("y%1").arg(i)});
    }
    if (c.type == GD)
        lists.clK.clear();
    if (c.type == PKLT || c.type == PKRT || c.type == PK2T)
        lists.clT = {TXC{100, QStringLiteral("t")}};
    for (int i = 0; i < c.blades; ++i)
        lists.clMb.append(TXC{30, QStringLiteral("b%1").arg(i)});
    return lists;
}

}  // namespace

// Every arrangement, rebuilt from the profiles read back from its own bars,
// comes out as it was built.
TEST(WindoorRebuild, EveryArrangementKeepsItsProfiles)
{
    // Blade counts from 0 to 3 cover transom types with no, one and several blade profiles.
    const TGroupCase cases[] = {
        {GD, 0},   {PK2, 0},  {LPK, 0},  {RPK, 0},  {TPK, 0},   {BPK, 0},   {LTPK, 0},
        {RTPK, 0}, {ZPK, 0},  {TL2, 0},  {TL3, 0},  {TL4, 0},   {TBTL, 0},  {BYH, 1},
        {BYS, 1},  {PKLT, 0}, {PKLT, 1}, {PKLT, 2}, {PKRT, 0},  {PKRT, 3},  {PK2T, 0},
        {PK2T, 1}, {PK2T, 2}, {TL3DF, 0},
    };
    for (const TGroupCase& c : cases) {
        TWindoor win;
        win.f_SIns = D90SYH;
        win.CreateWK(RectOutline(2400, 1500), Profiles(4, 60));
        win.AddTing(600, 0, 600, 1000000, TXC{60, QStringLiteral("t")}, 0, false);
        const TLists lists = ListsFor(c);
        win.AddShan({c.type, 0.4}, lists.clK, lists.clT, lists.clYt, lists.clMb, 1, {},
                    {TFaBoli{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("7"), {}}});
        ASSERT_EQ(win.SS.size(), 1) << c.type;
        ASSERT_FALSE(win.SS[0].Shans.isEmpty()) << c.type;

        const WdxShans before = win.SS;
        win.UpdateWaik();
        // A tolerance of 0 requires every coordinate to come back bit for bit.
        EXPECT_TRUE(GroupListsNear(win.SS, before, 0)) << "type " << c.type << ", " << c.blades
                                                       << " blade profiles";
    }
}

// The design document written after a rebuild is the one written before.
TEST(WindoorRebuild, DocumentOfARebuiltWindowIsUnchanged)
{
    const TGroupCase cases[] = {{PKLT, 0}, {PKLT, 1}, {PKRT, 2}, {PK2T, 3}, {TL2, 0}, {BYH, 1}};
    for (const TGroupCase& c : cases) {
        TWindoor win;
        win.f_W = 2400;
        win.f_H = 1500;
        win.CreateWK(RectOutline(2400, 1500), Profiles(4, 60));
        win.AddTing(600, 0, 600, 1000000, TXC{60, QStringLiteral("t")}, 0, false);
        const TLists lists = ListsFor(c);
        ASSERT_TRUE(win.AddShan({c.type, 0.4}, lists.clK, lists.clT, lists.clYt, lists.clMb, 1, {}, {}));

        // The document of the wrapped window, taken before UpdateWaik, is compared as a whole
        // string.
        const QString before = WinsToXml(WrapWindoor(win));
        win.UpdateWaik();
        EXPECT_EQ(WinsToXml(WrapWindoor(win)), before)
            << "type " << c.type << ", " << c.blades << " blade profiles";
    }
}

TEST(WindoorRebuild, ProfilesOfAGroupWithoutSashesAreEmpty)
{
    // A group with a type set but an empty Shans list.
    WdxShan group;
    group.ShuX.ShanType = TL4;
    const TShanProfiles lists = CollectShanProfiles(group);
    EXPECT_TRUE(lists.clK.isEmpty() && lists.clT.isEmpty() && lists.clYt.isEmpty()
                && lists.clMb.isEmpty());
}
