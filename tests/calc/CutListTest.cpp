/*
 * Runs whole windows through TWindoor::CalXcSizes on the scheme database built by SchemeFixture.
 * The result is one TXCSzArr per bar, with the main line in ZC and its auxiliary lines in FC. Each
 * test creates entries first and builds a window whose bar profiles are those entry ids. It then
 * reads lengths, angles, counts and labels off XCSizes. Lengths are text: rjLength is the raw
 * length formatted by the precision code, and length adds the entry's correction.
 */
#include "SchemeFixture.h"
#include "calc/CutList.h"

#include <gtest/gtest.h>

namespace {

using CutListTest = SchemeFixture;

// The top bar of a rectangular frame: the last of left, bottom, right, top.
const TXCSize& TopBar(const TWindoor& win) { return win.XCSizes.at(3).ZC; }

TEST_F(CutListTest, ProfileLengthsFollowThePrecisionAndAddTheCorrection)
{
    const QString frame = MainEntry(QStringLiteral("K60"), 2);
    // Each length is the raw length plus the correction 2: "1500.0" becomes "1502" and "1234.6"
    // becomes "1236.6".
    const struct {
        int jqd;
        double width;
        const char* rjLength;
        const char* length;
    } cases[] = {
        {0, 1500, "1500.0", "1502"},
        {0, 1234.56, "1234.6", "1236.6"},
        {1, 1234.5, "1235", "1237"},
        {2, 1234.9, "1234", "1236"},
    };
    for (const auto& c : cases) {
        Precision(c.jqd, 1);
        TWindoor win = FramedWindow(c.width, 1000, TXC{60, frame});
        win.CalXcSizes();
        ASSERT_EQ(win.XCSizes.size(), 4);
        const TXCSize& top = TopBar(win);
        EXPECT_EQ(top.rjLength, c.rjLength) << c.jqd << " " << c.width;
        EXPECT_EQ(top.length, c.length) << c.jqd << " " << c.width;
        EXPECT_EQ(top.val, 2);
        EXPECT_EQ(top.xcCode, "K60");
        EXPECT_EQ(top.xcName, "K60名");
        EXPECT_EQ(top.dbID, frame);
        EXPECT_EQ(top.flag, "WK");
        EXPECT_EQ(top.index, 3);
        EXPECT_EQ(top.count, 1);
    }
}

TEST_F(CutListTest, FrameAnglesComeFromTheJoints)
{
    const QString frame = MainEntry(QStringLiteral("K60"));
    TWindoor mitred = FramedWindow(1000, 800, TXC{60, frame}, D45);
    mitred.CalXcSizes();
    for (const TXCSize& line : MainLines(mitred)) {
        EXPECT_NEAR(line.agl1, 45, 1e-9);
        EXPECT_NEAR(line.agl2, 45, 1e-9);
    }
    // Mitred corners let the top bar run the full width of 1000.
    EXPECT_EQ(TopBar(mitred).rjLength, "1000.0");

    // Verticals run through, horizontals butt between them.
    TWindoor square = FramedWindow(1000, 800, TXC{60, frame}, D90SYH);
    square.CalXcSizes();
    for (const TXCSize& line : MainLines(square)) {
        EXPECT_EQ(line.agl1, 90);
        EXPECT_EQ(line.agl2, 90);
    }
    // With D90SYH the left bar runs the full height of 800. The top bar sits between the
    // verticals: 1000-2*60=880.
    EXPECT_EQ(square.XCSizes[0].ZC.rjLength, "800.0");
    EXPECT_EQ(TopBar(square).rjLength, "880.0");
}

TEST_F(CutListTest, MullionAnglesFollowTheMullionJointOnly)
{
    const QString frame = MainEntry(QStringLiteral("K60"));
    const QString mullion = MainEntry(QStringLiteral("T80"));
    const struct {
        TInsertType joint;
        double angle;
    } cases[] = {{D45, 45}, {D90SYH, 90}, {D90HYS, 90}};
    // The mullion line runs far past the frame and is cut back to it. Its angles follow f_TIns: 45
    // for D45, 90 for both square joints.
    for (const auto& c : cases) {
        TWindoor win = FramedWindow(1200, 1500, TXC{60, frame});
        win.f_TIns = c.joint;
        win.AddTing(600, 0, 600, 1000000, TXC{80, mullion}, 0, false);
        win.CalXcSizes();
        ASSERT_EQ(win.XCSizes.size(), 5);
        const TXCSize& line = win.XCSizes[4].ZC;
        EXPECT_EQ(line.flag, "T");
        EXPECT_EQ(line.index, 0);
        EXPECT_EQ(line.dbID, mullion);
        EXPECT_EQ(line.agl1, c.angle) << c.joint;
        EXPECT_EQ(line.agl2, c.angle) << c.joint;
        EXPECT_EQ(line.rjLength, "1380.0") << "the clear height between the frame bars";
    }
}

TEST_F(CutListTest, ArcBarIsCutToItsLongerArc)
{
    const QString arc = MainEntry(QStringLiteral("R60"), 1);
    TBar bar;
    bar.XC = TXC{60, arc};
    bar.L1 = MakeArcLine({0, 500}, {1000, 500}, 500, true);
    bar.L2 = MakeArcLine({60, 500}, {940, 500}, 440, true);
    TWindoor win;
    Precision(0, 1);
    // Cal2 adds a single bar with flag "SK" and index 2. The outer arc 500π≈1570.796 formats to
    // "1570.8" at code 0 and gains the correction 1.
    win.Cal2(bar, GetSysSet(), QStringLiteral("SK"), 2);
    ASSERT_EQ(win.XCSizes.size(), 1);
    EXPECT_EQ(win.XCSizes[0].ZC.rjLength, "1570.8");
    EXPECT_EQ(win.XCSizes[0].ZC.length, "1571.8");
    EXPECT_EQ(win.XCSizes[0].ZC.index, 2);

    // The same half circle as the top of a frame.
    TRegion outline = MakeRectRegion(0, 500, 1000, 1500);
    outline[3] = MakeArcLine({1000, 500}, {0, 500}, 500, true);
    TWindoor arched;
    arched.f_W = 1000;
    arched.f_H = 1500;
    arched.CreateWK(outline, TXCS(4, TXC{60, arc}));
    arched.CalXcSizes();
    ASSERT_EQ(arched.XCSizes.size(), 4);
    EXPECT_EQ(arched.XCSizes[3].ZC.rjLength, "1570.8");
}

TEST_F(CutListTest, AuxiliaryProfilesFromTheirMinimumLength)
{
    const QString main = MainEntry(QStringLiteral("K60"));
    // seal has minimum length 800, count 2, correction 3 and the tick mark; always has no minimum,
    // count 1.5 and correction 0.
    const QString seal = Entry(Profile(QStringLiteral("F1"), QStringLiteral("加强钢"), 800, 2), 3, main, 1,
                               QStringLiteral("√"));
    const QString always = Entry(Profile(QStringLiteral("F2"), QStringLiteral("胶条"), 0, 1.5), 0, main);
    // Another main entry's auxiliary profile never comes along.
    Entry(Profile(QStringLiteral("F3"), QStringLiteral("其他")), 0, MainEntry(QStringLiteral("K70")));

    TWindoor win = FramedWindow(1200, 600, TXC{60, main});
    win.CalXcSizes();
    ASSERT_EQ(win.XCSizes.size(), 4);
    // Left (600): only the auxiliary profile without a minimum.
    ASSERT_EQ(win.XCSizes[0].FC.size(), 1);
    EXPECT_EQ(win.XCSizes[0].FC[0].dbID, always);
    // Bottom (1200): both, in entry order.
    const TXCSizes& aux = win.XCSizes[1].FC;
    ASSERT_EQ(aux.size(), 2);
    EXPECT_EQ(aux[0].dbID, seal);
    EXPECT_EQ(aux[0].xcCode, "F1");
    EXPECT_EQ(aux[0].xcName, "加强钢");
    EXPECT_EQ(aux[0].count, 2);
    EXPECT_EQ(aux[0].rjLength, "1200") << "the main length re-read in the general format";
    // 1200 plus the correction 3.
    EXPECT_EQ(aux[0].length, "1203");
    EXPECT_EQ(aux[0].val, 3);
    EXPECT_EQ(aux[0].stus, "√");
    EXPECT_EQ(aux[0].flag, "FC");
    // Index -1, with the mitred 45 degree angles of the main bar.
    EXPECT_EQ(aux[0].index, -1);
    EXPECT_NEAR(aux[0].agl1, 45, 1e-9);
    EXPECT_NEAR(aux[0].agl2, 45, 1e-9);
    EXPECT_EQ(aux[1].count, 1.5);
}

TEST_F(CutListTest, MissingEntriesAreListedAndBarsWithoutProfileAreNot)
{
    const QString frame = MainEntry(QStringLiteral("K60"));
    TWindoor win;
    win.f_W = 1000;
    win.f_H = 800;
    // Left has profile "-1", bottom an empty id, right an id with no entry, and top a real entry.
    win.CreateWK(MakeRectRegion(0, 0, 1000, 800),
                 {TXC{60, QStringLiteral("-1")}, TXC{60, QString()}, TXC{60, QStringLiteral("987654")},
                  TXC{60, frame}});
    win.CalXcSizes();
    const TXCSizes lines = MainLines(win);
    // The two bars without a profile are left out. The right bar, index 2, is listed under the
    // not-found text with value 0 and no auxiliary lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].index, 2);
    EXPECT_EQ(lines[0].xcCode, "未找到");
    EXPECT_EQ(lines[0].xcName, "未找到");
    EXPECT_EQ(lines[0].val, 0);
    EXPECT_EQ(lines[0].length, "800") << "the length without correction";
    EXPECT_TRUE(lines[0].stus.isEmpty());
    EXPECT_TRUE(win.XCSizes[0].FC.isEmpty());
    EXPECT_EQ(lines[1].xcCode, "K60");
}

TEST_F(CutListTest, LouverBladesAreCountedOverTheFilledSide)
{
    const QString frame = MainEntry(QStringLiteral("K60"));
    // Blades are single-profile entries like every other bar's profile.
    const QString blade = MainEntry(QStringLiteral("B30"), 1, 4);
    Entry(Profile(QStringLiteral("BF"), QStringLiteral("卡条"), 0, 2), 0, blade);
    const struct {
        TShanType type;
        double count;
        const char* rjLength;
    } cases[] = {
        {BYH, 34, "740"},   // 1000 high / 30, blades across the width
        {BYS, 25, "1000"},  // 740 wide / 30, blades down the height
    };
    for (const auto& c : cases) {
        // A 860x1120 frame with 60 bars leaves 740x1000 inside. With 30 wide blades the counts
        // round up: 1000/30≈33.3 gives 34 and 740/30≈24.7 gives 25.
        TWindoor win = FramedWindow(860, 1120, TXC{60, frame});
        win.AddShan({c.type, 0.5}, {}, {}, {}, {TXC{30, blade}}, 0, {}, {});
        win.CalXcSizes();
        ASSERT_EQ(win.XCSizes.size(), 5);
        const TXCSzArr& louver = win.XCSizes[4];
        EXPECT_EQ(louver.ZC.flag, "MB");
        EXPECT_EQ(louver.ZC.dbID, blade);
        EXPECT_EQ(louver.ZC.count, c.count) << c.type;
        EXPECT_EQ(louver.ZC.rjLength, c.rjLength) << "unformatted by the precision";
        // length is rjLength plus 1, the blade entry's correction.
        EXPECT_EQ(louver.ZC.length, QString::number(QString(c.rjLength).toInt() + 1));
        EXPECT_EQ(louver.ZC.agl1, 90);
        EXPECT_EQ(louver.ZC.agl2, 90);
        EXPECT_EQ(louver.ZC.index, 0);
        ASSERT_EQ(louver.FC.size(), 1);
        EXPECT_EQ(louver.FC[0].rjLength, c.rjLength);
        EXPECT_EQ(louver.FC[0].count, 2);
        EXPECT_TRUE(win.Bolis.isEmpty());
    }
}

TEST_F(CutListTest, ScreenProfilesTakeTheGlazedSize)
{
    Precision(0, 0);
    const QString frame = MainEntry(QStringLiteral("K60"));
    const QString sash = MainEntry(QStringLiteral("S50"));
    const QString bead = MainEntry(QStringLiteral("Y20"));
    const QString screen = MainEntry(QStringLiteral("SS"), 5);
    const TXC none;
    const TXC s{20, screen};
    const struct {
        TInsertType sashJoint;
        TShSh profiles;
        QStringList lengths;
        double angle;
    } cases[] = {
        {D45, TShSh{s, s, s, s}, {"1280.0", "1280.0", "980.0", "980.0"}, 45},
        {D90SYH, TShSh{s, none, s, s}, {"1280.0", "980.0", "980.0"}, 90},
        {D45, TShSh{none, none, none, none}, {}, 45},
    };
    for (const auto& c : cases) {
        // Inside the frame is 1380x1080, and 50 sash bars on each side leave 1280 and 980, shown
        // with one decimal at code 0. length adds 5. A none screen profile drops that side, and
        // with no screens at all the bead line stays last.
        TWindoor win = FramedWindow(1500, 1200, TXC{60, frame});
        win.f_SIns = c.sashJoint;
        win.AddShan({LPK, 0.5}, TXCS(4, TXC{50, sash}), {}, TXCS(4, TXC{20, bead}), {}, 0, c.profiles, {});
        win.CalXcSizes();
        QStringList lengths;
        for (const TXCSize& line : MainLines(win)) {
            if (line.flag != QLatin1String("SS"))
                continue;
            lengths << line.rjLength;
            EXPECT_EQ(line.dbID, screen);
            EXPECT_EQ(line.agl1, c.angle);
            EXPECT_EQ(line.agl2, c.angle);
            EXPECT_EQ(line.index, 0);
            EXPECT_EQ(line.length, QString::number(line.rjLength.toDouble() + 5));
        }
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(win.XCSizes.last().ZC.flag, c.lengths.isEmpty() ? "YT" : "SS") << "screens come last";
    }
}

} // namespace
