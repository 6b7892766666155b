/*
 * Exercises SaveWinResults, which writes a composite window's profile, glass and hardware rows
 * into wdx_dsgn_ProCl, wdx_dsgn_ProBls and wdx_dsgn_ProPJ. Each test wraps one window, or only
 * coupling bars, in a TWins, seeds hardware items and entries through the fixture, saves under
 * project p1 and window w1, and reads the tables back in rowid order. The cases cover row content
 * and order, the hardware component chosen per arrangement type, multiplication by the window
 * count, rejection of non-whole counts before any write, undoing everything when an insert fails,
 * and storing quoted ids as given.
 */
#include "SchemeFixture.h"
#include "calc/WinResults.h"

#include <gtest/gtest.h>

namespace {

class WinResultsTest : public SchemeFixture {
protected:
    // A composite holding `win`, with hardware set `fjID`.
    static TWins Composite(const TWindoor& win, int fjID = 1)
    {
        // The composite's extent is the window's size, and a full rectangle is added before the
        // window itself; f_pjID holds the hardware set id as decimal text.
        TWins wins;
        wins.f_width = wins.f_endX = win.f_W;
        wins.f_height = wins.f_endY = win.f_H;
        wins.Add({true, 0, 0, win.f_W, win.f_H});
        wins.AddWin(win);
        wins.f_pjID = QString::number(fjID);
        return wins;
    }

    QVector<QStringList> ProfileRows()
    {
        return Rows(QStringLiteral("SELECT proID,winID,clID,clCode,clName,length,clCount,Angl1,Angl2 "
                                   "FROM wdx_dsgn_ProCl ORDER BY rowid"));
    }
    QVector<QStringList> GlassRows()
    {
        return Rows(QStringLiteral("SELECT proID,winID,blID,length,width,blCount,cateType,polPs,flag "
                                   "FROM wdx_dsgn_ProBls ORDER BY rowid"));
    }
    QVector<QStringList> HardwareRows()
    {
        return Rows(QStringLiteral("SELECT proID,winID,wjID,pjCount FROM wdx_dsgn_ProPJ ORDER BY rowid"));
    }
    // The sum over all three result tables; zero shows that a save left nothing behind.
    int ResultRowCount() { return int(ProfileRows().size() + GlassRows().size() + HardwareRows().size()); }
};

TEST_F(WinResultsTest, ProfileGlassAndHardwareRowsOfAWindow)
{
    Precision(0, 1);
    const TArrangementScheme s = ArrangementScheme();
    // Gives the frame entry an auxiliary profile with two pieces per bar, which shows up as the
    // second row.
    Entry(Profile(QStringLiteral("FA"), QStringLiteral("加强钢"), 0, 2), 1, s.frame);
    HardwareItem(1, 11, 2, kFrameBarComponent);
    HardwareItem(1, 12, 1, kFrameBarComponent);
    HardwareItem(1, 16, 3, 6);
    HardwareItem(1, 18, 5, 8);   // another arrangement's items
    HardwareItem(2, 21, 1, kFrameBarComponent);  // another set's items
    TWins wins = Composite(ArrangementWindow(PKLT, s));

    // The count "3" is the number of windows; every piece count below is multiplied by it.
    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("3")));

    const TWindoor& win = *wins.f_wins[0];
    ASSERT_FALSE(win.XCSizes.isEmpty()) << "the lists are computed while saving";
    QVector<QStringList> expected;
    for (const TXCSzArr& element : win.XCSizes) {
        // The expected profile rows list each element's main line (ZC), then its auxiliary lines
        // (FC), with the count times 3 and both angles rounded to whole degrees with a degree
        // sign.
        for (const TXCSize& line : TXCSizes{element.ZC} + element.FC)
            expected << QStringList{"p1", "w1", line.dbID, line.xcCode, line.xcName, line.length,
                                    QString::number(3 * line.count), QString::number(qRound(line.agl1)) + "°",
                                    QString::number(qRound(line.agl2)) + "°"};
    }
    EXPECT_EQ(ProfileRows(), expected);
    // The frame bars with their auxiliary profile, two pieces each.
    const QVector<QStringList> rows = ProfileRows();
    // One frame bar piece times three windows gives count 3.
    EXPECT_EQ(rows[0], (QStringList{"p1", "w1", s.frame, "F", "F名", "1500", "3", "45°", "45°"}));
    // The auxiliary profile has an id nine above the frame's and a length of 1501 against the
    // frame's 1500; two pieces times three windows gives count 6.
    EXPECT_EQ(rows[1], (QStringList{"p1", "w1", QString::number(s.frame.toInt() + 9), "FA", "加强钢", "1501", "6",
                                    "45°", "45°"}));

    QVector<QStringList> panes;
    for (const TBoli& pane : win.Bolis)
        panes << QStringList{"p1", "w1", pane.cateID, pane.L, pane.W, "3", "1", "", "BL"};
    EXPECT_EQ(GlassRows(), panes);
    EXPECT_EQ(panes.size(), 3) << "fixed pane A, then the upper and lower pane of the divided sash";

    QVector<QStringList> hardware;
    // Item 11 (2 per set) and item 12 (1 per set) are written for each of the four frame bars: 2×3
    // = 6 and 1×3 = 3.
    for (int bar = 0; bar < 4; ++bar)
        hardware << QStringList{"p1", "w1", "11", "6"} << QStringList{"p1", "w1", "12", "3"};
    // Item 16 is 3 per set × 3 windows = 9, taken once for the sash group. Item 18 (component 8)
    // and item 21 (set 2) produce no row.
    hardware << QStringList{"p1", "w1", "16", "9"};
    EXPECT_EQ(HardwareRows(), hardware) << "per frame bar, then per sash group; fixed glazing has none";
}

TEST_F(WinResultsTest, HardwareComponentOfEveryArrangement)
{
    const TArrangementScheme s = ArrangementScheme();
    // Items 101 to 112 are tied to components 1 to 12, one each, so the item id shows which
    // component was chosen.
    for (int component = 1; component <= 12; ++component)
        HardwareItem(1, 100 + component, 1, component);
    const struct {
        TShanType type;
        int component;
    } cases[] = {
        {PK2, 8},  {LPK, 6},  {RPK, 6},  {TPK, 7},  {BPK, 7},   {LTPK, 10}, {RTPK, 10},
        {ZPK, 9},  {TL2, 2},  {TL3, 3},  {TL4, 4},  {TBTL, 5},  {BYH, 12},  {BYS, 12},
        {PKLT, 6}, {PKRT, 6}, {PK2T, 8}, {TL3DF, 3}, {GD, 0},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so every case sees only its own hardware rows.
        t.exec(QStringLiteral("DELETE FROM wdx_dsgn_ProPJ"));
        TWins wins = Composite(ArrangementWindow(c.type, s));
        ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("1")));
        QStringList items;
        for (const QStringList& row : HardwareRows())
            items << row[2];
        // Four 101 rows appear for every type, so component 1 is the one taken per frame bar.
        QStringList expected(4, QStringLiteral("101"));
        // Fixed glazing (component 0) adds no sash row, only the four frame-bar rows.
        if (c.component != 0)
            expected << QString::number(100 + c.component);
        EXPECT_EQ(items, expected) << c.type;
    }
}

TEST_F(WinResultsTest, LouverCountTimesWindowCount)
{
    const QString blade = MainEntry(QStringLiteral("B30"), 0, 4);
    TWindoor win = FramedWindow(860, 1120, TXC{60, MainEntry(QStringLiteral("K60"))});
    // Adds a louver sash whose blade profile comes in 30-wide pieces.
    win.AddShan({BYH, 0.5}, {}, {}, {}, {TXC{30, blade}}, 0, {}, {});
    TWins wins = Composite(win);
    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("3")));
    const QVector<QStringList> rows = ProfileRows();
    // Four frame bars, then the single blade line.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[4][2], blade);
    // 102 is the window count 3 times 34 blades per window.
    EXPECT_EQ(rows[4][6], "102");
    EXPECT_EQ(rows[4][7], "90°");
}

TEST_F(WinResultsTest, CouplingBarsComeFirstWithTheirPlainLength)
{
    const QString coupling = MainEntry(QStringLiteral("PJ90"), 5);
    TWins wins;
    wins.f_width = wins.f_endX = 1000;
    wins.f_height = wins.f_endY = 1200;
    TBar vertical;
    vertical.XC = TXC{90, coupling};
    vertical.L1 = MakeLine(0, 1200, 0, 0);
    TBar horizontal;
    // "55555" has no entry, so its code and name columns are empty.
    horizontal.XC = TXC{90, QStringLiteral("55555")};
    // The horizontal bar runs from x 0 to 999.5, so its length is stored as 999.5 with the decimal
    // kept, while the vertical bar stores a plain 1200.
    horizontal.L1 = MakeLine(0, 600, 999.5, 600);
    wins.f_PJL = {vertical, horizontal};
    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("3")));
    // Coupling bars are written first, each with the window count and square ends, and a composite
    // holding only coupling bars writes no glass or hardware rows.
    EXPECT_EQ(ProfileRows(), (QVector<QStringList>{
                                 {"p1", "w1", coupling, "PJ90", "PJ90名", "1200", "3", "90°", "90°"},
                                 {"p1", "w1", "55555", "", "", "999.5", "3", "90°", "90°"},
                             }));
    EXPECT_TRUE(GlassRows().isEmpty());
    EXPECT_TRUE(HardwareRows().isEmpty());
}

TEST_F(WinResultsTest, WindowCountMustBeWholeBeforeAnythingIsWritten)
{
    const TArrangementScheme s = ArrangementScheme();
    HardwareItem(1, 11, 1, kFrameBarComponent);
    TWins wins = Composite(ArrangementWindow(TL2, s));
    TBar coupling;
    coupling.XC = TXC{90, s.frame};
    coupling.L1 = MakeLine(0, 0, 0, 1500);
    wins.f_PJL = {coupling};
    // A fractional count, text, an empty string, trailing characters and exponent notation are all
    // refused, and not even the coupling bar's row is written.
    for (const char* count : {"2.5", "abc", "", "3x", "1e3"}) {
        EXPECT_FALSE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QString::fromUtf8(count)))
            << count;
        EXPECT_EQ(ResultRowCount(), 0) << count;
    }
    // Surrounding spaces are accepted; the count 2 then appears in all three tables.
    EXPECT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral(" 2 ")));
    EXPECT_EQ(ProfileRows().value(0).value(6), "2") << "the coupling bar's count";
    EXPECT_EQ(GlassRows().value(0).value(5), "2");
    EXPECT_EQ(HardwareRows().value(0).value(3), "2");
}

TEST_F(WinResultsTest, AFailedInsertLeavesNoRows)
{
    const TArrangementScheme s = ArrangementScheme();
    HardwareItem(1, 11, 1, kFrameBarComponent);
    // The hardware rows are written last: profile and glass rows precede them.
    t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON wdx_dsgn_ProPJ "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TWins wins = Composite(ArrangementWindow(LPK, s));
    EXPECT_FALSE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("1")));
    EXPECT_EQ(ResultRowCount(), 0);

    t.exec(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("1")));
    // LPK with only item 11 seeded gives one row per frame bar; nothing is seeded for its sash
    // component.
    EXPECT_EQ(HardwareRows().size(), 4);
}

TEST_F(WinResultsTest, QuotesInIdsAreStoredAsGiven)
{
    const TArrangementScheme s = ArrangementScheme();
    TWins wins = Composite(ArrangementWindow(GD, s));
    // A hardware set id that is not a number matches no set and is not run as part of the query
    // text.
    wins.f_pjID = QStringLiteral("1 OR 1=1");
    HardwareItem(1, 11, 1, kFrameBarComponent);
    // Quotes in the project and window ids are stored unchanged.
    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p'1"), QStringLiteral("w'1"), QStringLiteral("1")));
    EXPECT_EQ(ProfileRows().value(0).value(0), "p'1");
    EXPECT_EQ(ProfileRows().value(0).value(1), "w'1");
    EXPECT_TRUE(HardwareRows().isEmpty()) << "no hardware set of that id";
}

} // namespace
