/*
 * Builds the sample models for the storage tests, and the model the reader is expected to give
 * back. SmallComposite fills every field by hand. WindowWithGroup and ArchedWindow build windows
 * through the model's own CreateWK, AddTing and AddShan calls. CoupledComposite places them in one
 * rectangle split by a coupling bar, calling SelRect before AddVPjl and before each AddWin.
 * AsReadBack copies a composite and applies the reader's known changes, so tests can compare
 * written text.
 */
#include "WinDocSamples.h"

#include "model/Jihe.h"

namespace windoc {

// Every value here is mirrored in kSmallDocument in WinDocTextTest, so a change here needs the
// same change in that text.
TWins SmallComposite()
{
    TWins wins;
    wins.f_endX = wins.f_width = 1200;
    wins.f_endY = wins.f_height = 1500;
    // The ampersand makes the writer escape PjID as "P&amp;1".
    wins.f_pjID = QStringLiteral("P&1");
    wins.Add({true, 0, 0, 600, 1500});
    // The second rectangle starts at 630, matching the second coupling bar line; the first ends at
    // 600 with the first line.
    wins.Add({false, 630, 0, 1200, 1500});
    wins.f_PJL = {TBar{-1, TXC{60, QStringLiteral("pj")}, MakeLine(600, 0, 600, 1500), MakeLine(630, 0, 630, 1500),
                       TCutType{J45, J45}, false}};

    TWindoor win;
    win.f_W = 600;
    win.f_H = 1500;
    win.f_XlID = QStringLiteral("1000");
    win.f_Index = 0;
    win.f_KIns = D90SYH;
    win.f_SIns = D90HYS;
    win.f_wkID = QStringLiteral("1");
    TLine inner = MakeLine(60, 60, 60, 1440);
    // On a bar line, a false flag is written as IsHas="0" and read back as false.
    inner.IsHas = false;
    win.WK = {TBar{1, TXC{60, QStringLiteral("k")}, MakeLine(0, 0, 0, 1500), inner, TCutType{JYK, JCK}, false}};
    TLine region = MakeLine(60, 60, 540, 60);
    // R of 1/3, like AvgDv below, shows the 15-digit form 0.333333333333333 in the written text.
    region.Arc = TArc{0.25, 1.0 / 3, -1, NoPoint};
    // The reader turns this fg line's flag back to true, which AsReadBack reproduces.
    region.IsHas = false;
    win.f_Regions = {{region}};

    TShan sash;
    sash.OpenDir = QStringLiteral("L");
    sash.SK = {TBar{-1, TXC{50, QStringLiteral("sk")}, MakeLine(60, 60, 540, 60), MakeLine(110, 110, 490, 110),
                    TCutType{J45, J45}, true}};
    sash.MB = {TMB{{60, 60}, {540, 1440}, TXC{30, QStringLiteral("b")}, 3, 2}};
    sash.Region = {MakeLine(60, 1440, 540, 1440)};
    WdxShan group;
    group.RIndex = 0;
    // TL3DF is written as shanType code 18.
    group.ShuX = TShuX{TL3DF, 1.0 / 3};
    group.ShaShan.HLT = TXC{20, QStringLiteral("s1")};
    group.Shans = {sash};
    group.FaBl = {TFaBoli{QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("x")}};
    win.SS = {group};
    TLine closing = MakeLine(0, 0, 0, 1500);
    // This oldReg line is written as IsHas="false" and keeps that flag through a read.
    closing.IsHas = false;
    win.f_OldReg = {closing};
    wins.AddWin(win);
    return wins;
}

namespace {

struct TGroupProfiles {
    TXCS clK, clT, clYt, clMb;
};

// Builds the profile lists for a group of the given kind. clK and clYt get four entries, eight for
// TL2, TL3, TL4 and TL3DF, and none for BYH and BYS; GD then drops clK. PKLT, PKRT and PK2T gain
// one clT, and BYH, BYS and PK2T one clMb. Widths grow with the index, e.g. k3 is 50 + 2·3 = 56
// wide and y3 is 20 + 3 = 23, so a profile written in the wrong place changes the text.
TGroupProfiles ProfilesFor(TShanType type)
{
    int perSash = 4;
    if (type == TL2 || type == TL3 || type == TL4 || type == TL3DF)
        perSash = 8;
    if (type == BYH || type == BYS)
        perSash = 0;
    TGroupProfiles p;
    for (int i = 0; i < perSash; ++i) {
        p.clK.append(TXC{50.0 + 2 * i, QStringLiteral("k%1").arg(i)});
        p.clYt.append(TXC{20.0 + i, QStringLiteral("y%1").arg(i)});
    }
    if (type == GD)
        p.clK.clear();
    if (type == PKLT || type == PKRT || type == PK2T)
        p.clT = {TXC{100, QStringLiteral("t")}};
    if (type == BYH || type == BYS || type == PK2T)
        p.clMb = {TXC{30, QStringLiteral("b")}};
    return p;
}

} // namespace

TWindoor WindowWithGroup(TShanType type)
{
    TWindoor win;
    win.f_W = 2400;
    win.f_H = 1500;
    win.f_XlID = QStringLiteral("1000");
    win.f_wkID = QStringLiteral("1");
    win.f_SIns = D90SYH;
    win.CreateWK(MakeRectRegion(0, 0, 2400, 1500), TXCS(4, TXC{60, QStringLiteral("wk")}));
    win.AddTing(600, 0, 600, 1000000, TXC{60, QStringLiteral("t")}, 0, false);
    const TGroupProfiles p = ProfilesFor(type);
    const TShSh screen{TXC{10, QStringLiteral("ht")}, TXC{11, QStringLiteral("hb")}, TXC{12, QStringLiteral("vl")},
                       TXC{13, QStringLiteral("vr")}};
    // The first glass has stus "ok" and the second none, which GlassStatusIsNotStored relies on.
    win.AddShan({type, 0.4}, p.clK, p.clT, p.clYt, p.clMb, 1, screen,
                {TFaBoli{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("ok")},
                 TFaBoli{QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("8"), {}}});
    return win;
}

TWindoor ArchedWindow()
{
    TRegion outline = MakeRectRegion(0, 600, 1200, 1500);
    // Side 3 of the rectangle from (0, 600) to (1200, 1500) is replaced by an arc from (1200, 600)
    // to (0, 600) with 300 as its third argument, and side 1 has its flag cleared before CreateWK
    // gets three profiles.
    outline[3] = MakeArcLine({1200, 600}, {0, 600}, 300, true);
    outline[1].IsHas = false;
    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    // D90HYS and D90SYH are the values UnknownInsertTypesReadAsMitred looks for and replaces.
    win.f_KIns = D90HYS;
    win.f_YTIns = D90SYH;
    win.CreateWK(outline, TXCS(3, TXC{70, QStringLiteral("wk")}));
    win.AddTing(0, 900, 1000000, 900, TXC{40, QStringLiteral("ft")}, 0, true);
    win.AddShan({GD, 0.5}, {}, {}, TXCS(4, TXC{20, QStringLiteral("yt")}), {}, 0, {}, {});
    return win;
}

TWins CoupledComposite(TWindoor left)
{
    TWins wins;
    wins.f_endX = wins.f_width = 4200;
    wins.f_endY = wins.f_height = 1500;
    wins.f_pjID = QStringLiteral("7");
    wins.Add({false, 0, 0, 4200, 1500});
    // SelRect(100, 100) picks the one rectangle before AddVPjl adds the 60-wide bar at x 2430. The
    // left window gets f_Index 0, then SelRect(3000, 700) points right of the bar and the right
    // window copies the f_Index that call leaves.
    wins.SelRect(100, 100);
    wins.AddVPjl(TXC{60, QStringLiteral("pj")}, 2430, 700);
    left.f_Index = 0;
    wins.AddWin(left);
    wins.SelRect(3000, 700);
    TWindoor right = ArchedWindow();
    right.f_Index = wins.f_Index;
    wins.AddWin(right);
    return wins;
}

TWins AsReadBack(const TWins& wins)
{
    // Each change below matches a reader behaviour a test checks. Coupling bars get isFT true and
    // JCK at both ends, fg and Reg lines get IsHas true, and stus is cleared. f_Index, f_Ti, f_Ri,
    // curObj, XCSizes and Bolis are reset.
    TWins r = wins;
    r.f_Index = -1;
    for (TBar& bar : r.f_PJL) {
        bar.isFT = true;
        bar.CutType = {JCK, JCK};
    }
    const auto realSides = [](TRegion& lines) {
        for (TLine& line : lines)
            line.IsHas = true;
    };
    for (auto& win : r.f_wins) {
        win->f_Ti = -1;
        win->f_Ri = -1;
        win->curObj = {};
        win->XCSizes.clear();
        win->Bolis.clear();
        for (TRegion& region : win->f_Regions)
            realSides(region);
        for (WdxShan& group : win->SS) {
            for (TShan& sash : group.Shans) {
                realSides(sash.Region);
                // mid(0, 1) keeps at most the first entry and leaves an empty list empty.
                sash.MB = sash.MB.mid(0, 1);
            }
            for (TFaBoli& glass : group.FaBl)
                glass.stus.clear();
        }
    }
    return r;
}

} // namespace windoc
