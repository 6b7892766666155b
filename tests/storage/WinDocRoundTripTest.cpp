/*
 * Round-trip tests of the design document writer and reader. Each sample from WinDocSamples is
 * written with WinsToXml and read with LoadWinsXml. The result is compared either as text against
 * the write of AsReadBack(), or field by field where the reader changes a value on purpose:
 * coupling bars, line flags, the MB list of a sash, glass status, unknown insert names and
 * trailing zero characters. ReadsBackAsExpected does the text comparison and reports where the
 * texts part. Two further tests cover WrapWindoor's single rectangle and the cipher text from
 * SaveWinsXml.
 */
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <gtest/gtest.h>

using namespace windoc;

namespace {

// Reals come back rounded to 15 digits, so documents are compared rather
// than models: writing what was read gives the text of the expected model.
testing::AssertionResult ReadsBackAsExpected(const TWins& wins)
{
    // The model is written, read back and written again, and that second text is compared with the
    // write of the expected model, so both sides pass through the same writer.
    const QString written = WinsToXml(wins);
    const QString again = WinsToXml(LoadWinsXml(written));
    const QString expected = WinsToXml(AsReadBack(wins));
    if (again == expected)
        return testing::AssertionSuccess();
    // Walks to the first differing character and shows up to 80 characters of each text from
    // there; when one text is a prefix of the other, i ends at the shorter length and that side
    // shows nothing.
    qsizetype i = 0;
    while (i < again.size() && i < expected.size() && again[i] == expected[i])
        ++i;
    return testing::AssertionFailure() << "read back differs at " << i << ": "
                                       << again.mid(i, 80).toStdString() << "\n expected: "
                                       << expected.mid(i, 80).toStdString();
}

} // namespace

TEST(WinDocRoundTrip, CompositesWithEverySashKind)
{
    // All 19 kinds that SashKindsAreStoredByTheirCodes maps are tried, each in the same two-window
    // composite, so only the group differs between rounds.
    for (TShanType type : {GD, PK2, LPK, RPK, TPK, BPK, LTPK, RTPK, ZPK, TL2, TL3, TL4, TBTL, BYH, BYS, PKLT,
                           PKRT, PK2T, TL3DF}) {
        const TWins wins = CoupledComposite(WindowWithGroup(type));
        ASSERT_EQ(wins.f_wins.size(), 2u);
        // SS.value(0) gives a default group when SS is empty, so an empty list fails the assertion
        // instead of indexing out of range.
        ASSERT_FALSE(wins.f_wins[0]->SS.value(0).Shans.isEmpty()) << type;
        ASSERT_FALSE(wins.f_wins[1]->SS.value(0).Shans.isEmpty()) << "arched fixed glazing";
        EXPECT_TRUE(ReadsBackAsExpected(wins)) << type;
        const TWins read = LoadWinsXml(WinsToXml(wins));
        EXPECT_EQ(read.f_wins[0]->SS[0].ShuX.ShanType, type);
        EXPECT_EQ(read.f_Rect, wins.f_Rect);
    }
}

// The written text keeps the coupling bar's isFT of false and its J45 joins, yet the reader gives
// back isFT true and JCK at both ends; the profile and both lines come back unchanged.
TEST(WinDocRoundTrip, CouplingBarsComeBackAsSquareEndedFalseBars)
{
    const TWins wins = CoupledComposite(WindowWithGroup(LPK));
    ASSERT_EQ(wins.f_PJL.size(), 1);
    ASSERT_FALSE(wins.f_PJL[0].isFT);
    const QString text = WinsToXml(wins);
    EXPECT_TRUE(text.contains(QStringLiteral(R"(<pjl><bar RIndex="-1" IsFt="0" LJoin="J45" RJoin="J45" >)")));
    const TBar bar = LoadWinsXml(text).f_PJL[0];
    EXPECT_TRUE(bar.isFT);
    EXPECT_EQ(bar.CutType, (TCutType{JCK, JCK}));
    EXPECT_EQ(bar.XC, wins.f_PJL[0].XC);
    EXPECT_EQ(bar.L1, wins.f_PJL[0].L1);
    EXPECT_EQ(bar.L2, wins.f_PJL[0].L2);
}

// Whether a false IsHas survives depends on the element. oldReg lines keep the "true"/"false" form
// and bar lines keep "0"/"1", while fg and Reg lines read back true whatever was written.
TEST(WinDocRoundTrip, LineFlagsFollowTheElementTheyAreStoredIn)
{
    TWindoor win = WindowWithGroup(LPK);
    win.f_OldReg[1].IsHas = false;
    win.f_OldReg[2].IsHas = true;
    win.f_Regions[0][0].IsHas = false;
    win.SS[0].Shans[0].Region[0].IsHas = false;
    win.WK[0].L2.IsHas = false;
    win.TS[0].L1.IsHas = false;
    const TWindoor read = *LoadWinsXml(WinsToXml(WrapWindoor(win))).f_wins[0];
    EXPECT_FALSE(read.f_OldReg[1].IsHas) << "oldReg keeps \"false\"";
    EXPECT_TRUE(read.f_OldReg[2].IsHas) << "oldReg keeps \"true\"";
    EXPECT_TRUE(read.f_Regions[0][0].IsHas) << "fg lines are sides";
    EXPECT_TRUE(read.SS[0].Shans[0].Region[0].IsHas) << "Reg lines are sides";
    EXPECT_FALSE(read.WK[0].L2.IsHas) << "bar edges keep \"0\"";
    EXPECT_TRUE(read.WK[0].L1.IsHas) << "bar edges keep \"1\"";
    EXPECT_FALSE(read.TS[0].L1.IsHas);
}

// TL2 gives two sashes. The first gets three MB entries and the second none, so the test checks
// both that only the first entry is kept and that an empty list after a full one stays empty.
TEST(WinDocRoundTrip, OnlyTheFirstLouverFillOfASashIsStored)
{
    TWindoor win = WindowWithGroup(TL2);
    ASSERT_EQ(win.SS[0].Shans.size(), 2);
    const TMB fill{{700, 100}, {1200, 1400}, TXC{25, QStringLiteral("m")}, 9, 1};
    win.SS[0].Shans[0].MB = {fill, TMB{}, TMB{}};
    win.SS[0].Shans[1].MB.clear();
    const TWins read = LoadWinsXml(WinsToXml(WrapWindoor(win)));
    const TShans& sashes = read.f_wins[0]->SS[0].Shans;
    EXPECT_EQ(sashes[0].MB, TMBS{fill});
    EXPECT_TRUE(sashes[1].MB.isEmpty()) << "a sash without fills after one with fills";
}

// WindowWithGroup gives the first glass stus "ok" and the second an empty one; after reading, both
// have empty stus while ID, BH and cateID are kept.
TEST(WinDocRoundTrip, GlassStatusIsNotStored)
{
    const TWindoor win = WindowWithGroup(GD);
    ASSERT_EQ(win.SS[0].FaBl[0].stus, QStringLiteral("ok"));
    const TFaBolis read = LoadWinsXml(WinsToXml(WrapWindoor(win))).f_wins[0]->SS[0].FaBl;
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0], (TFaBoli{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("7"), {}}));
    EXPECT_EQ(read[1], (TFaBoli{QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("8"), {}}));
}

// WrapWindoor places one window in a composite of the window's own 2400 × 1500 size, with one
// rectangle flagged true, no coupling bars, no pjID and f_Index -1. The window's own f_Index is
// reset from 5 to 0, which the test mirrors before comparing.
TEST(WinDocRoundTrip, WrappedWindowFillsOneTakenRectangle)
{
    TWindoor win = WindowWithGroup(PK2);
    win.f_Index = 5;
    const TWins wins = WrapWindoor(win);
    EXPECT_EQ(wins.f_endX, 2400);
    EXPECT_EQ(wins.f_width, 2400);
    EXPECT_EQ(wins.f_endY, 1500);
    EXPECT_EQ(wins.f_height, 1500);
    EXPECT_EQ(wins.f_Rect, (QVector<TRectF>{{true, 0, 0, 2400, 1500}}));
    EXPECT_EQ(wins.f_Index, -1);
    EXPECT_TRUE(wins.f_PJL.isEmpty());
    EXPECT_TRUE(wins.f_pjID.isEmpty());
    ASSERT_EQ(wins.f_wins.size(), 1u);
    win.f_Index = 0;
    EXPECT_EQ(*wins.f_wins[0], win);
    EXPECT_TRUE(ReadsBackAsExpected(wins));
}

// A window with only the four WK bars from CreateWK still writes pjl, ts and wdxShans as empty
// elements, and the reader turns each back into an empty list.
TEST(WinDocRoundTrip, EmptyListsWriteEmptyElements)
{
    TWindoor win;
    win.f_W = 900;
    win.f_H = 1200;
    win.CreateWK(MakeRectRegion(0, 0, 900, 1200), TXCS(4, TXC{60, QStringLiteral("wk")}));
    const QString text = WinsToXml(WrapWindoor(win));
    for (const char* empty : {"<pjl></pjl>", "<ts></ts>", "<wdxShans></wdxShans>"})
        EXPECT_TRUE(text.contains(QLatin1String(empty))) << empty;
    const TWins read = LoadWinsXml(text);
    EXPECT_TRUE(read.f_PJL.isEmpty());
    EXPECT_TRUE(read.f_wins[0]->TS.isEmpty());
    EXPECT_TRUE(read.f_wins[0]->SS.isEmpty());
    EXPECT_EQ(read.f_wins[0]->WK.size(), 4);
}

// The arched window writes KIns as D90HYS and YTIns as D90SYH; replacing them with "D90" and an
// empty value, which the reader does not know, makes both read as D45.
TEST(WinDocRoundTrip, UnknownInsertTypesReadAsMitred)
{
    QString text = WinsToXml(WrapWindoor(ArchedWindow()));
    ASSERT_TRUE(text.contains(QLatin1String(R"(KIns="D90HYS")")));
    text.replace(QLatin1String(R"(KIns="D90HYS")"), QLatin1String(R"(KIns="D90")"));
    text.replace(QLatin1String(R"(YTIns="D90SYH")"), QLatin1String(R"(YTIns="")"));
    const TWindoor read = *LoadWinsXml(text).f_wins[0];
    EXPECT_EQ(read.f_KIns, D45);
    EXPECT_EQ(read.f_YTIns, D45);
}

// Decrypting the stored text with AesDecryptHex and the design key must give exactly the plain
// WinsToXml text.
TEST(WinDocRoundTrip, CipherTextDecryptsToTheDocument)
{
    const TWins wins = CoupledComposite(WindowWithGroup(PKLT));
    const CipherKeys keys = DefaultCipherKeys();
    const QString stored = SaveWinsXml(wins, keys);
    EXPECT_EQ(AesDecryptHex(stored, keys.designKey), WinsToXml(wins));
}

// Fifteen U+0000 characters follow the closing tag; the read result is still compared through
// AsReadBack, so the zeros must change nothing in what is read.
TEST(WinDocRoundTrip, TrailingZeroCharactersAreIgnored)
{
    const TWins wins = WrapWindoor(ArchedWindow());
    const QString text = WinsToXml(wins) + QString(15, QChar(u'\0'));
    EXPECT_EQ(WinsToXml(LoadWinsXml(text)), WinsToXml(AsReadBack(wins)));
}
