/*
 * Checks how report lines merge into table rows, using a hand-built source, and checks the
 * per-window lookups of TReportSource. SmallSource lays out profile, glass and hardware lines with
 * repeats, differing angles, names and sizes, and a window it does not hold. Together these pin
 * down which fields form the merge key, which values the first line keeps, how merged rows are
 * ordered and how window codes gather. The last test loads from the fixture database and checks
 * that loading one window gives the same rows as filtering the whole project.
 */
#include "ReportFixture.h"
#include "report/ReportTables.h"

namespace {

// Windows W1 "C1", W2 "C2" and W3 "C3", and lines in stored order that
// interleave them.
TReportSource SmallSource()
{
    TReportSource s;
    s.Wins = {{"W1", "C1"}, {"W2", "C2"}, {"W3", "C3"}};
    s.Profiles = {
        {"W2", "A10", "框", 1200, 2, "45", "45", 1, 10},
        {"W1", "A10", "框", 1200, 4, "45", "45", 1, 10},
        {"W2", "A10", "框", 1200, 1, "45", "45", 1, 10}, // the same window again
        {"W1", "A10", "框", 1200, 1, "90", "90", 1, 10}, // other angles: its own line
        {"W3", "A10", "框", 1500, 1, "45", "45", 1, 10},
        {"W3", "A10", "中梃", 1200, 1, "45", "45", 1, 10}, // same code and length, other name
        {"W1", "A05", "扇", 800, 2, "45", "45", 1, 10},
        {"W9", "A05", "扇", 800, 1, "45", "45", 1, 10}, // a window the source does not hold
    };
    s.Glass = {
        {"W3", "2", "中空", 600, 500, 1, "A", 50},
        {"W1", "1", "白玻", 600, 500, 2, "A", 40},
        {"W2", "1", "白玻(另名)", 600, 500, 1, "B", 40}, // same category and size: the first name stays
        {"W2", "1", "白玻", 500, 600, 1, "C", 40},       // turned: another size
    };
    s.Hardware = {
        {"W2", "7", "执手", "Z1", "个", 2, 15},
        {"W1", "3", "合页", "H1", "副", 1, 8},
        {"W1", "7", "执手", "Z1", "个", 1, 15},
    };
    // Called after all lines are set and before any lookup by window ID.
    s.IndexWindows();
    return s;
}

} // namespace

TEST(ReportMerge, ProfilesMergeByEveryFieldKeepingFirstSeenOrderAndCodes)
{
    const TReportSource s = SmallSource();
    const QVector<TMergedProfile> m = MergeProfiles(s, s.Profiles);
    struct Row {
        QString code, name;
        double length;
        QString angle;
        double count;
        QString codes;
    };
    // By code, longest first; equal code and length stay in the order first met.
    const Row want[] = {
        {"A05", "扇", 800, "45", 3, "C1"},
        {"A10", "框", 1500, "45", 1, "C3"},
        {"A10", "框", 1200, "45", 7, "C2,C1"},
        {"A10", "框", 1200, "90", 1, "C1"},
        {"A10", "中梃", 1200, "45", 1, "C3"},
    };
    // Five rows from eight lines: the W1 and W9 A05 lines merge, and W9 adds a piece but no code.
    ASSERT_EQ(m.size(), std::size(want));
    for (int i = 0; i < m.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].Code.toStdString(), want[i].code.toStdString());
        EXPECT_EQ(m[i].Name.toStdString(), want[i].name.toStdString());
        EXPECT_EQ(m[i].Length, want[i].length);
        EXPECT_EQ(m[i].Angle1.toStdString(), want[i].angle.toStdString());
        EXPECT_EQ(m[i].Count, want[i].count);
        EXPECT_EQ(m[i].WinCodes.join(",").toStdString(), want[i].codes.toStdString());
    }
    // The merged row's 1200 mm and 7 pieces give 1.2 × 7 = 8.4, and with the line's 10 an amount
    // of 84.
    EXPECT_DOUBLE_EQ(m[2].Weight, 1.2 * 7);
    EXPECT_DOUBLE_EQ(m[2].Amount, 1.2 * 7 * 10);
}

TEST(ReportMerge, GlassMergesByCategoryAndSizeAndHardwareByItem)
{
    const TReportSource s = SmallSource();
    const QVector<TMergedGlass> g = MergeGlass(s, s.Glass);
    // Worked case: 白玻 600×500 merges W1's 2 and W2's 1 into 3 under the first-met name, 500×600
    // stays separate, and 中空 is first as the line met first.
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].CateName, "中空");
    EXPECT_EQ(g[1].CateName, "白玻");
    EXPECT_EQ(g[1].Length, 600);
    EXPECT_EQ(g[1].Count, 3);
    EXPECT_EQ(g[1].WinCodes.join(",").toStdString(), "C1,C2");
    // 0.6 m × 0.5 m = 0.3 m² per piece, times 3 pieces at 40, gives 36.
    EXPECT_DOUBLE_EQ(g[1].Amount, 0.3 * 3 * 40);
    EXPECT_EQ(g[2].Length, 500);
    EXPECT_EQ(g[2].WinCodes.join(",").toStdString(), "C2");

    // Hardware merges by item: 执手 gets 2 + 1 = 3 pieces at 15, so 45, and 合页 comes first even
    // though 执手 is met first.
    const QVector<TMergedHardware> h = MergeHardware(s.Hardware);
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].Name, "合页");
    EXPECT_EQ(h[1].Name, "执手");
    EXPECT_EQ(h[1].Count, 3);
    EXPECT_DOUBLE_EQ(h[1].Amount, 45);
}

TEST(ReportMerge, WindowLinesComeInStoredOrderAndUnknownWindowsHaveNone)
{
    const TReportSource s = SmallSource();
    ASSERT_NE(s.Win("W2"), nullptr);
    EXPECT_EQ(s.Win("W2")->winCode, "C2");
    // W9 has lines but no window entry, so the lookup gives null all the same.
    EXPECT_EQ(s.Win("W9"), nullptr); // lines only
    EXPECT_EQ(s.Win("W8"), nullptr);

    // W1's lines come back in stored order: 4 pieces at 45°, then the 90° line, then A05.
    const QVector<TProfileLine> w1 = s.ProfilesOf("W1");
    ASSERT_EQ(w1.size(), 3);
    EXPECT_EQ(w1[0].Count, 4);
    EXPECT_EQ(w1[1].Angle1, "90");
    EXPECT_EQ(w1[2].Code, "A05");
    EXPECT_EQ(s.GlassOf("W2").size(), 2);
    EXPECT_EQ(s.HardwareOf("W1").size(), 2);
    EXPECT_TRUE(s.ProfilesOf("W8").isEmpty());
    EXPECT_TRUE(s.GlassOf("W9").isEmpty());
}

using ReportSourceLoad = ReportFixture;

TEST_F(ReportSourceLoad, OneWindowReadsOnlyThatWindowsRows)
{
    TReportSource all;
    ASSERT_TRUE(LoadReportSource(kProID, {}, all));
    ASSERT_GT(all.Wins.size(), 2);
    // The second window, so the pick is not simply the first row.
    const TReportWin& pick = all.Wins[1];

    TReportSource one;
    ASSERT_TRUE(LoadReportSource(kProID, pick.winID, one));
    EXPECT_EQ(one.Header.ProName, all.Header.ProName);
    ASSERT_EQ(one.Wins.size(), 1);
    EXPECT_EQ(one.Wins[0].winCode, pick.winCode);
    // Compares the two row lists in order by window ID and count only.
    const auto same = [](const auto& a, const auto& b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i)
            if (a[i].winID != b[i].winID || a[i].Count != b[i].Count)
                return false;
        return true;
    };
    EXPECT_FALSE(one.Profiles.isEmpty());
    EXPECT_TRUE(same(one.Profiles, all.ProfilesOf(pick.winID)));
    EXPECT_TRUE(same(one.Glass, all.GlassOf(pick.winID)));
    EXPECT_TRUE(same(one.Hardware, all.HardwareOf(pick.winID)));

    TReportSource none;
    // An unknown project is refused even when it is given a window ID.
    EXPECT_FALSE(LoadReportSource("no such project", pick.winID, none));
}
