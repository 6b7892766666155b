/*
 * Tests the project-window store: InsertProjectWin writes a wdx_dsgn_ProWins row with an id taken
 * from the clock plus the window's result rows, UpdateProjectWin rewrites both, OpenProjectWins
 * lists a project's windows and InsertLibraryWin adds a library window. SetUp seeds hardware
 * items, builds a one-window composite and pins the database clock to `now`, so the ids are
 * predictable. Results collects a window's three result tables in the order they are written.
 * ExpectedResults builds the reference rows by calling SaveWinResults on a copy under a throwaway
 * id and then deleting them. The tests cover id allocation, resaving without duplication, and
 * all-or-nothing failure.
 */
#include "SchemeFixture.h"
#include "calc/WinResults.h"
#include "calc/WinStore.h"

#include <gtest/gtest.h>

namespace {

class WinStoreTest : public SchemeFixture {
protected:
    void SetUp() override
    {
        SchemeFixture::SetUp();
        const TArrangementScheme s = ArrangementScheme();
        HardwareItem(1, 11, 2, kFrameBarComponent);
        HardwareItem(1, 16, 1, 6);
        wins = Composite(ArrangementWindow(PKLT, s));
        // Every clock read returns the fixed `now`, so each id follows from that one time.
        t.db->SetClock([this] { return now; });
    }

    // Builds the same single-window composite as in the results tests, always with hardware set
    // "1".
    static TWins Composite(const TWindoor& win)
    {
        TWins w;
        w.f_width = w.f_endX = win.f_W;
        w.f_height = w.f_endY = win.f_H;
        w.Add({true, 0, 0, win.f_W, win.f_H});
        w.AddWin(win);
        w.f_pjID = QStringLiteral("1");
        return w;
    }

    // The fields run in the order of the WindowRows columns after winID: project, winPath, chjID,
    // xlID, series name, code, count, width, height, remark.
    static TProjectWinRow Row(const QString& proID, const QString& code, const QString& count = QStringLiteral("2"))
    {
        return {proID, QStringLiteral("cipher"), QStringLiteral("7"), QStringLiteral("1000"), QStringLiteral("系列"),
                code, count, QStringLiteral("2400"), QStringLiteral("1500"), QStringLiteral("备注")};
    }

    // The result rows of one window, in the order written.
    QVector<QStringList> Results(const QString& winID)
    {
        // Each query starts with a literal tag ('cl', 'bl', 'pj'), so rows from different tables
        // never compare equal; the tables are appended in write order.
        QVector<QStringList> rows;
        for (const char* sql : {"SELECT 'cl',proID,clID,clCode,length,clCount,Angl1,Angl2 FROM wdx_dsgn_ProCl",
                                "SELECT 'bl',proID,blID,length,width,blCount,flag FROM wdx_dsgn_ProBls",
                                "SELECT 'pj',proID,wjID,pjCount FROM wdx_dsgn_ProPJ"})
            rows += t.db->OpenQuery(QLatin1String(sql) + QStringLiteral(" WHERE winID=:w ORDER BY rowid"),
                                    {{QStringLiteral("w"), winID}})
                        .Rows();
        return rows;
    }

    QVector<QStringList> WindowRows()
    {
        return Rows(QStringLiteral("SELECT winID,proID,winPath,chjID,xlID,xlName,winCode,winCount,Width,Height,BeiZhu "
                                   "FROM wdx_dsgn_ProWins ORDER BY winID"));
    }

    // The rows SaveWinResults writes for the same window, under another id.
    QVector<QStringList> ExpectedResults(const QString& proID, const QString& count)
    {
        // Saved from a copy because saving computes the window's lists; the fixture's own wins
        // stays as SetUp left it.
        TWins copy = wins;
        EXPECT_TRUE(SaveWinResults(copy, proID, QStringLiteral("reference"), count));
        QVector<QStringList> rows = Results(QStringLiteral("reference"));
        // Removed again so the reference rows do not add to later counts or results.
        for (const char* table : {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"})
            t.exec(QStringLiteral("DELETE FROM %1 WHERE winID='reference'").arg(QLatin1String(table)));
        return rows;
    }

    TWins wins;
    QDateTime now{QDate(2026, 3, 9), QTime(14, 5, 59)};
};

TEST_F(WinStoreTest, InsertStoresTheRowWithATimeIdAndTheResults)
{
    const QVector<QStringList> expected = ExpectedResults(QStringLiteral("p1"), QStringLiteral("2"));
    ASSERT_FALSE(expected.isEmpty());
    const QString winID = InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C1")), QStringLiteral("0"));
    // The id is the pinned clock written to the second, followed by one more digit: 13 characters.
    EXPECT_EQ(winID, "2603091405590");
    EXPECT_EQ(WindowRows(), (QVector<QStringList>{{winID, "p1", "cipher", "7", "1000", "系列", "C1", "2", "2400",
                                                   "1500", "备注"}}));
    EXPECT_EQ(Results(winID), expected);
}

TEST_F(WinStoreTest, WindowsSavedWithinOneSecondGetTheNextFreeIds)
{
    QStringList ids;
    for (const char* code : {"C1", "C2", "C3"})
        ids << InsertProjectWin(wins, Row(QStringLiteral("p1"), QLatin1String(code)), QStringLiteral("0"));
    // All three inserts see the same pinned second; each later one takes the next second's id, and
    // the 59th second rolls over into the next minute.
    EXPECT_EQ(ids, (QStringList{"2603091405590", "2603091406000", "2603091406010"})) << "13 characters each";
    EXPECT_EQ(WindowRows().size(), 3);
    for (const QString& id : ids)
        EXPECT_FALSE(Results(id).isEmpty()) << id.toStdString();
}

TEST_F(WinStoreTest, ResavingReplacesTheResultsWithoutDoubling)
{
    const QString winID = InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C1")), QStringLiteral("0"));
    ASSERT_FALSE(winID.isEmpty());
    const QVector<QStringList> once = Results(winID);

    TProjectWinRow changed = Row(QStringLiteral("p1"), QStringLiteral("C1-新"), QStringLiteral("5"));
    changed.winPath = QStringLiteral("cipher2");
    changed.chjID = QStringLiteral("99");  // series and supplier stay as stored
    changed.xlID = QStringLiteral("99");
    // Run twice, so the second update must replace the first one's result rows.
    ASSERT_TRUE(UpdateProjectWin(wins, changed, winID));
    ASSERT_TRUE(UpdateProjectWin(wins, changed, winID));

    EXPECT_EQ(WindowRows(), (QVector<QStringList>{{winID, "p1", "cipher2", "7", "1000", "系列", "C1-新", "5", "2400",
                                                   "1500", "备注"}}));
    EXPECT_EQ(Results(winID), ExpectedResults(QStringLiteral("p1"), QStringLiteral("5")));
    // The same number of result rows as after the insert, so the updates did not double them.
    EXPECT_EQ(Results(winID).size(), once.size());
}

TEST_F(WinStoreTest, AFailedResaveKeepsThePreviousRows)
{
    const QString winID = InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C1")), QStringLiteral("0"));
    ASSERT_FALSE(winID.isEmpty());
    const QVector<QStringList> windowBefore = WindowRows();
    const QVector<QStringList> resultsBefore = Results(winID);

    // Each statement of the save failing in turn: the row update, the first
    // result row, the last kind of result row; and a count that is not whole.
    const struct {
        const char* name;
        const char* trigger;
        const char* count;
    } cases[] = {
        {"row update", "BEFORE UPDATE ON wdx_dsgn_ProWins BEGIN SELECT RAISE(ABORT,'no'); END", "3"},
        {"profile rows", "BEFORE INSERT ON wdx_dsgn_ProCl BEGIN SELECT RAISE(ABORT,'no'); END", "3"},
        {"hardware rows", "BEFORE INSERT ON wdx_dsgn_ProPJ BEGIN SELECT RAISE(ABORT,'no'); END", "3"},
        {"row update ignored", "BEFORE UPDATE ON wdx_dsgn_ProWins BEGIN SELECT RAISE(IGNORE); END", "3"},
        {"count", nullptr, "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.trigger)
            t.exec(QStringLiteral("CREATE TRIGGER refuse ") + QLatin1String(c.trigger));
        // A new code and count are used so that any part of the save that went through would show
        // in the comparison below.
        EXPECT_FALSE(UpdateProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C9"), QLatin1String(c.count)),
                                      winID));
        if (c.trigger)
            t.exec(QStringLiteral("DROP TRIGGER refuse"));
        // After every case the row and its results are exactly as before, so the whole save was
        // undone.
        EXPECT_EQ(WindowRows(), windowBefore);
        EXPECT_EQ(Results(winID), resultsBefore);
    }
}

TEST_F(WinStoreTest, SavesThatReachNoRowFailAndWriteNothing)
{
    // Another project's window, and one that does not exist.
    const QString winID = InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C1")), QStringLiteral("0"));
    const QVector<QStringList> before = Results(winID);
    // The row belongs to p1, so an update under p2 matches no row.
    EXPECT_FALSE(UpdateProjectWin(wins, Row(QStringLiteral("p2"), QStringLiteral("C1")), winID));
    // No window has id "1".
    EXPECT_FALSE(UpdateProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C1")), QStringLiteral("1")));
    EXPECT_EQ(Results(winID), before);
    EXPECT_TRUE(Results(QStringLiteral("1")).isEmpty());

    // An insert the database swallows, and one it refuses.
    for (const char* action : {"RAISE(IGNORE)", "RAISE(ABORT,'no')"}) {
        SCOPED_TRACE(action);
        t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON wdx_dsgn_ProWins BEGIN SELECT %1; END")
                   .arg(QLatin1String(action)));
        EXPECT_EQ(InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C2")), QStringLiteral("0")), "");
        t.exec(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(WindowRows().size(), 1);
        // No result rows exist under any other window id, so the failed insert's results were
        // undone or never written.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM wdx_dsgn_ProCl WHERE winID<>'%1'").arg(winID)), "0");
    }
    // Results that cannot be written take the new row with them.
    EXPECT_EQ(InsertProjectWin(wins, Row(QStringLiteral("p1"), QStringLiteral("C3"), QStringLiteral("x")),
                               QStringLiteral("0")),
              "");
    EXPECT_EQ(WindowRows().size(), 1);
}

TEST_F(WinStoreTest, ProjectWindowsAreListedByTheBoundProjectId)
{
    // The quoted project id is bound as a value, so the quote is matched literally.
    const QString quoted = QStringLiteral("p'1");
    const QString a = InsertProjectWin(wins, Row(quoted, QStringLiteral("A")), QStringLiteral("0"));
    InsertProjectWin(wins, Row(QStringLiteral("p2"), QStringLiteral("B")), QStringLiteral("0"));
    const TResultSet rs = OpenProjectWins(quoted);
    ASSERT_TRUE(rs.IsOpen());
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(0, QStringLiteral("winID")), a);
    // Text shaped like an SQL condition is compared as a plain value and matches nothing.
    EXPECT_EQ(OpenProjectWins(QStringLiteral("' OR '1'='1")).RecordCount(), 0);
}

TEST_F(WinStoreTest, LibraryWindowsGetTheDatabaseIds)
{
    // Library window ids come from the database and follow one another.
    const QString first = InsertLibraryWin(QStringLiteral("doc1"), QStringLiteral("frame1"), QStringLiteral("窗一"),
                                           QStringLiteral("1000"));
    // An empty frame path is stored as an empty string.
    const QString second = InsertLibraryWin(QStringLiteral("doc2"), QString(), QStringLiteral("窗'二"),
                                            QStringLiteral("1001"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(second.toInt(), first.toInt() + 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT tkID,tkName,tkPath,wkPath,cateID FROM wdx_dsgn_TkWins ORDER BY tkID")),
              (QVector<QStringList>{{first, "窗一", "doc1", "frame1", "1000"}, {second, "窗'二", "doc2", "", "1001"}}));

    // The insert is silently dropped, and InsertLibraryWin then returns an empty id.
    t.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON wdx_dsgn_TkWins BEGIN SELECT RAISE(IGNORE); END"));
    EXPECT_EQ(InsertLibraryWin(QStringLiteral("doc3"), {}, QStringLiteral("窗三"), QStringLiteral("1000")), "");
}

} // namespace
