/*
 * Exercises the scheme store of TClOpt against a freshly seeded TestDb. Schemes are rows of
 * wdx_cl_selType, and each group keeps exactly one default, marked def=100. Their profile entries
 * in wdx_cl_sel are saved from and loaded back into SchemeGrid rows. Single-profile boxes and
 * glass rules in wdx_cl_boli are stored by row position. The tests read the tables back through
 * small SQL helpers, and they compare reloaded grids against freshly labelled ones. Failures are
 * forced with SQLite triggers that abort chosen inserts or deletes, so a test can check that a
 * failed call leaves the earlier rows and defaults in place.
 */
#include "calc/UNuvekClOpt.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <ostream>

// gtest picks this overload to print QString values in failure messages, as quoted UTF-8 text
// instead of raw bytes.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One auxiliary profile for Put: its profile id and correction value, which become one child row
// of the main grid row.
struct TAux {
    QString profile;
    QString val;
};

class ClOptTest : public ::testing::Test {
protected:
    // Runs on each test's fresh TestDb. Profiles 1003 and 1004 have parID 1000, which is what
    // makes the store add them as auxiliary entries whenever 1000 is saved as a single profile.
    void SetUp() override
    {
        // Series 7: three main profiles; 1000 has two auxiliary profiles.
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1000,'K1','扇框',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1001,'K2','宽扇框',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1002,'Y1','压条',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1003,'F1','角码',7,1000)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1004,'F2','胶条',7,1000)");
        // Glass categories 1 and 2, which the glass-rule tests put in the CateId column.
        t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(1,'白玻')");
        t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(2,'中空')");
    }

    // An empty grid with rows labelled "1" to rows. A cleared grid, or one loaded with nothing,
    // must compare equal to this.
    static SchemeGrid Grid(int rows)
    {
        QStringList labels;
        for (int i = 1; i <= rows; ++i)
            labels << QString::number(i);
        return SchemeGrid(labels);
    }

    // A row chosen in the dialog: profile, correction and auxiliary profiles.
    static void Put(SchemeGrid& grid, int row, const QString& profile, const QString& val = {},
                    const QVector<TAux>& aux = {})
    {
        grid.SetCell(row, SchemeGrid::ProfileId, profile);
        // The tick marks the row as chosen; a row that carries only a cross mark is skipped when
        // entries are stored.
        grid.SetCell(row, SchemeGrid::Mark, QStringLiteral("√"));
        grid.SetCell(row, SchemeGrid::Val, val);
        // Clearing first makes Put replace the auxiliary rows of a row instead of appending to
        // them.
        grid.Row(row).Children.clear();
        for (const TAux& a : aux) {
            TGridRow child = TCellGrid::MakeRow();
            child.Cells[SchemeGrid::ProfileId] = a.profile;
            child.Cells[SchemeGrid::Val] = a.val;
            grid.Row(row).Children.append(child);
        }
    }

    // Takes the first column of the first result row as text; meant for single-value queries such
    // as Count(*).
    QString Value(const QString& sql) { return t.db->OpenQuery(sql).Value(0, 0); }
    int Count(const QString& sql) { return Value(sql).toInt(); }

    // Entries of a scheme as "shxu:clID:val:parent" where parent is the
    // shxu of the main entry, or "-" for a main entry.
    QStringList Entries(const QString& tyID, const QString& lbID = QStringLiteral("1"))
    {
        // The self-join maps an auxiliary entry's parID to its main entry's shxu. Main entries
        // find no parent row, so ps is empty and prints as "-". The SQL order does not matter
        // because the list is sorted afterwards. Example: profile 1003 stored first under row 0
        // with an empty value reads "0:1003:0:0".
        const TResultSet rs = t.db->OpenQuery(
            QStringLiteral("SELECT s.shxu,s.clID,s.val,p.shxu AS ps FROM wdx_cl_sel s LEFT JOIN wdx_cl_sel p "
                           "ON s.parID=p.ID WHERE s.tyID=%1 AND s.lbID=%2 ORDER BY ps, s.parID, s.shxu")
                .arg(tyID, lbID));
        QStringList out;
        for (const QStringList& r : rs.Rows())
            out << QStringLiteral("%1:%2:%3:%4").arg(r[0], r[1], r[2], r[3].isEmpty() ? QStringLiteral("-") : r[3]);
        out.sort();
        return out;
    }

    // Glass rules as "shuX:cateID:wVal:hVal".
    QStringList Rules()
    {
        // Each rule reads as its row position, category id and the two corrections joined by
        // colons.
        const TResultSet rs = t.db->OpenQuery(QStringLiteral("SELECT shuX,cateID,wVal,hVal FROM wdx_cl_boli ORDER BY shuX"));
        QStringList out;
        for (const QStringList& r : rs.Rows())
            out << r.join(u':');
        return out;
    }

    // Every group of schemes has exactly one default.
    void ExpectOneDefaultPerGroup()
    {
        // Counts the def=100 rows per (gjID, flag, xlID) group. The first test varies each of the
        // three trailing AddFa arguments in turn and gets a separate default each time.
        const TResultSet rs = t.db->OpenQuery(QStringLiteral(
            "SELECT gjID,flag,xlID,Sum(CASE WHEN def=100 THEN 1 ELSE 0 END) AS n FROM wdx_cl_selType "
            "GROUP BY gjID,flag,xlID"));
        for (const QStringList& r : rs.Rows())
            EXPECT_EQ(r[3], "1") << "group gjID " << r[0].toStdString() << " flag " << r[1].toStdString()
                                 << " xlID " << r[2].toStdString();
    }

    // Makes every statement of `table` whose new row matches `when` fail.
    void FailInserts(const QString& table, const QString& when)
    {
        // The trigger is named after the table, so a test can install it at most once per table.
        // RAISE(ABORT) fails only the statement that inserts a matching row.
        t.exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT,'injected'); END")
                   .arg(table, when));
    }

    // Each test gets its own TestDb and TClOpt, and SetUp seeds the database before any call on
    // opt.
    TestDb t;
    TClOpt opt;
};

TEST_F(ClOptTest, NewSchemeBecomesTheOnlyDefaultOfItsGroup)
{
    const QString first = opt.AddFa(QStringLiteral("甲"), "1", "3", "7");
    EXPECT_EQ(first, "1000");
    const QString otherSeries = opt.AddFa(QStringLiteral("乙"), "1", "3", "8");
    const QString otherKind = opt.AddFa(QStringLiteral("丙"), "1", "4", "7");
    const QString otherTemplate = opt.AddFa(QStringLiteral("丁"), "5", "3", "7");
    // This is the fifth scheme created, so its id is 1004. It takes the default of group (1,3,7)
    // from 1000, while each one-off group keeps its only scheme as its default.
    const QString second = opt.AddFa(QStringLiteral("戊"), "1", "3", "7");
    EXPECT_EQ(second, "1004");
    ExpectOneDefaultPerGroup();
    EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=1000"), "0");
    for (const QString& id : {otherSeries, otherKind, otherTemplate, second})
        EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=" + id), "100") << id.toStdString();

    SchemeList list;
    // LoadSelFa lists a group newest first, and the current item is the group's default, here
    // 1004.
    opt.LoadSelFa(list, "1", "3", "7");
    EXPECT_EQ(list.cbID, (QStringList{"1004", "1000"}));
    EXPECT_EQ(list.cbName, (QStringList{"戊", "甲"}));
    EXPECT_EQ(list.CurrentId(), "1004");
    // Kind 9 has no schemes, so both lists are empty and ItemIndex is -1, meaning nothing is
    // selected.
    opt.LoadSelFa(list, "1", "9", "7");
    EXPECT_TRUE(list.cbID.isEmpty());
    EXPECT_EQ(list.ItemIndex, -1);
}

TEST_F(ClOptTest, ValuesWithQuotesAreStoredAndLookedUpLiterally)
{
    const QString id = opt.AddFa(QStringLiteral("框'框 ---- 梃"), "1", "3", "7");
    ASSERT_FALSE(id.isEmpty());
    SchemeList list;
    opt.LoadSelFa(list, "1", "3", "7");
    EXPECT_EQ(list.cbName, (QStringList{"框'框 ---- 梃"}));
    // The series argument is matched as a value, so "7 OR 1=1" matches no series instead of
    // widening the query. Likewise DelFa below finds no scheme with such an id and deletes
    // nothing.
    opt.LoadSelFa(list, "1", "3", "7 OR 1=1");
    EXPECT_TRUE(list.cbID.isEmpty());
    EXPECT_FALSE(opt.DelFa("1000 OR 1=1"));
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_selType"), 1);
    // None of these calls raised an info message.
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

TEST_F(ClOptTest, FailedCreationKeepsTheOldDefault)
{
    const QString old = opt.AddFa(QStringLiteral("旧"), "1", "3", "7");
    // Only the insert of a scheme with that name aborts. AddFa and SaveFa both fail and return an
    // empty id, and the old scheme must remain the only one and still the default.
    FailInserts("wdx_cl_selType", "NEW.tyNM='坏'");
    EXPECT_EQ(opt.AddFa(QStringLiteral("坏"), "1", "3", "7"), "");
    EXPECT_EQ(opt.SaveFa(Grid(4), QStringLiteral("坏"), "1", "3", "7", "1"), "");
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_selType"), 1);
    EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=" + old), "100");
}

TEST_F(ClOptTest, SaveFaStoresNothingWhenAnEntryFails)
{
    const QString old = opt.AddFa(QStringLiteral("旧"), "1", "3", "7");
    SchemeGrid grid = Grid(4);
    Put(grid, 0, "1000");
    Put(grid, 1, "1001", "abc");  // not a number: the entry cannot be stored
    // Scheme and entries are stored together: one bad entry undoes the new scheme, the already
    // stored row 0 entry and the move of the default.
    EXPECT_EQ(opt.SaveFa(grid, QStringLiteral("新"), "1", "3", "7", "1"), "");
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_selType"), 1);
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel"), 0);
    EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=" + old), "100");
}

TEST_F(ClOptTest, GapsInTheGridSurviveStoreAndReload)
{
    SchemeGrid grid = Grid(4);
    // Row 2 stays empty. Main entries keep their grid row as shxu (0, 1, 3), auxiliary entries
    // count from 0 under their parent, and an empty value is stored as 0.
    Put(grid, 0, "1000", "2", {{"1003", ""}, {"1004", "-1.5"}});
    Put(grid, 1, "1001");
    Put(grid, 3, "1002", "0.5");
    const QString id = opt.SaveFa(grid, QStringLiteral("方案"), "1", "3", "7", "1");
    ASSERT_EQ(id, "1000");
    EXPECT_EQ(Entries(id), (QStringList{"0:1000:2:-", "0:1003:0:0", "1:1001:0:-", "1:1004:-1.5:0", "3:1002:0.5:-"}));

    SchemeGrid loaded = Grid(4);
    opt.LoadFaCls(id, "1", loaded);
    // Loaded cells run: label, code, name, mark, profile id, value, entry id and an empty last
    // column. The main entry got id 1000 and its first auxiliary entry got 1001. A row with
    // auxiliary rows comes back expanded.
    EXPECT_EQ(loaded.Row(0).Cells, (QStringList{"1", "K1", "扇框", "√", "1000", "2", "1000", ""}));
    EXPECT_TRUE(loaded.Row(0).Expanded);
    ASSERT_EQ(loaded.Row(0).Children.size(), 2);
    EXPECT_EQ(loaded.Row(0).Children[0].Cells, (QStringList{"", "F1", "角码", "√", "1003", "0", "1001", ""}));
    EXPECT_EQ(loaded.Row(0).Children[1].Cells[SchemeGrid::Val], "-1.5");
    EXPECT_EQ(loaded.Cell(1, SchemeGrid::Code), "K2");
    EXPECT_EQ(loaded.Row(2), TCellGrid::MakeRow("3")) << "the gap stays empty";
    EXPECT_EQ(loaded.Cell(3, SchemeGrid::Code), "Y1");
    EXPECT_EQ(loaded.Cell(3, SchemeGrid::Val), "0.5");

    // A shorter grid takes what fits; another list of the scheme holds nothing.
    SchemeGrid shorter = Grid(2);
    // The entry at shxu 3 has no row in a two-row grid and is simply not placed.
    opt.LoadFaCls(id, "1", shorter);
    EXPECT_EQ(shorter.Cell(1, SchemeGrid::Code), "K2");
    SchemeGrid beads = Grid(4);
    opt.LoadFaCls(id, "2", beads);
    EXPECT_EQ(beads, Grid(4));
    // An empty scheme id leaves the grid as it was.
    opt.LoadFaCls("", "1", beads);
    EXPECT_EQ(beads, Grid(4));
}

TEST_F(ClOptTest, AddFaClsStoresRowsForANewScheme)
{
    const QString id = opt.AddFa(QStringLiteral("方案"), "1", "7", "7");
    SchemeGrid grid = Grid(8);
    Put(grid, 2, "1000", "", {{"1003", "1"}});
    Put(grid, 6, "1002", "3");
    grid.SetCell(4, SchemeGrid::Mark, QStringLiteral("×"));  // explicitly none: nothing stored
    opt.AddFaCls(grid, id, "2");
    // Entries are stored under list "2". Row 4, which carries only a cross mark, yields no entry.
    EXPECT_EQ(Entries(id, "2"), (QStringList{"0:1003:1:2", "2:1000:0:-", "6:1002:3:-"}));
    // Without a scheme id nothing is stored, so the count stays at the three entries above.
    opt.AddFaCls(grid, "", "2");
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel"), 3);
}

TEST_F(ClOptTest, FailedMainEntryStoresNoAuxiliaryEntries)
{
    const QString id = opt.AddFa(QStringLiteral("方案"), "1", "3", "7");
    SchemeGrid grid = Grid(2);
    Put(grid, 0, "1000", "x", {{"1003", ""}});
    Put(grid, 1, "1001");
    // Unlike SaveFa, AddFaCls works row by row. Row 0's main entry fails on its value "x", so its
    // auxiliary 1003 is skipped, but row 1 is still stored.
    opt.AddFaCls(grid, id, "1");
    EXPECT_EQ(Entries(id), (QStringList{"1:1001:0:-"}));
    // Main entries carry parID -1, so this counts auxiliary entries only.
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel WHERE parID<>-1"), 0);
}

TEST_F(ClOptTest, SavingAnExistingSchemeAddsClearsAndEditsRows)
{
    SchemeGrid grid = Grid(4);
    Put(grid, 0, "1000", "1", {{"1003", ""}, {"1004", ""}});
    Put(grid, 1, "1001", "", {{"1003", ""}});
    Put(grid, 3, "1002");
    const QString id = opt.SaveFa(grid, QStringLiteral("方案"), "1", "3", "7", "1");
    ASSERT_FALSE(id.isEmpty());

    SchemeGrid edit = Grid(4);
    opt.LoadFaCls(id, "1", edit);
    // The entry id of the untouched row 3 is kept to check later that SaveFaVal updates rows in
    // place rather than re-inserting them.
    const QString keptId = edit.Cell(3, SchemeGrid::EntryId);
    // Row 0: new correction values; its auxiliary entries keep their own profiles.
    edit.SetCell(0, SchemeGrid::Val, "2.5");
    edit.Row(0).Children[0].Cells[SchemeGrid::Val] = "4";
    edit.Row(0).Children[1].Cells[SchemeGrid::Val] = "";
    // Row 1: profile removed.
    edit.SetCell(1, SchemeGrid::ProfileId, "");
    edit.SetCell(1, SchemeGrid::Mark, QStringLiteral("×"));
    // Row 2: filled after the scheme was created.
    Put(edit, 2, "1000", "", {{"1004", "7"}});
    // Expected result: row 0 keeps both auxiliaries, with values 4 and 0 (the latter from an empty
    // value). Row 1 loses its main and auxiliary entries. Row 2 gains main entry 1000 with
    // auxiliary 1004 at value 7.
    opt.SaveFaVal(edit, id, "1");

    EXPECT_EQ(Entries(id), (QStringList{"0:1000:2.5:-", "0:1003:4:0", "0:1004:7:2", "1:1004:0:0", "2:1000:0:-",
                                        "3:1002:0:-"}));
    EXPECT_EQ(Value("SELECT ID FROM wdx_cl_sel WHERE shxu=3 AND parID=-1"), keptId) << "untouched rows keep their entry";

    SchemeGrid reloaded = Grid(4);
    opt.LoadFaCls(id, "1", reloaded);
    // A removed row reloads as a blank row with only its label.
    EXPECT_EQ(reloaded.Row(1), TCellGrid::MakeRow("2"));
    EXPECT_EQ(reloaded.Cell(2, SchemeGrid::Code), "K1");
    ASSERT_EQ(reloaded.Row(2).Children.size(), 1);
    EXPECT_EQ(reloaded.Row(2).Children[0].Cells[SchemeGrid::Code], "F2");

    // Saving the reloaded grid again changes nothing.
    opt.SaveFaVal(reloaded, id, "1");
    EXPECT_EQ(Entries(id).size(), 6);
}

TEST_F(ClOptTest, DefaultMovesOnlyWithinItsGroup)
{
    const QString a = opt.AddFa(QStringLiteral("甲"), "1", "3", "7");
    const QString b = opt.AddFa(QStringLiteral("乙"), "1", "3", "7");
    const QString other = opt.AddFa(QStringLiteral("丙"), "1", "3", "8");

    // a is not the newest, so SetFaDef moves the group's default from b to a.
    EXPECT_TRUE(opt.SetFaDef(a, "1", "3", "7"));
    EXPECT_EQ(Value("SELECT tyID FROM wdx_cl_selType WHERE def=100 AND xlID=7"), a);

    const struct {
        QString tyID;
        const char* xlID;
    } refused[] = {{other, "7"}, {"9999", "7"}, {"", "7"}, {b, "9"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.tyID.toStdString() + " in series " + c.xlID);
        EXPECT_FALSE(opt.SetFaDef(c.tyID, "1", "3", c.xlID));
        EXPECT_EQ(Value("SELECT tyID FROM wdx_cl_selType WHERE def=100 AND xlID=7"), a);
        EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=" + other), "100");
    }
    ExpectOneDefaultPerGroup();
}

TEST_F(ClOptTest, DeletingASchemeRemovesEverythingOfItOnly)
{
    SchemeGrid grid = Grid(4);
    Put(grid, 0, "1000", "", {{"1003", ""}});
    GlassGrid glass(GlassGrid::PaneRowLabels(1));
    glass.SetCell(0, GlassGrid::CateId, "1");
    SingleProfileBox box{"1001", "", "100", "0"};
    QStringList ids;
    // Two identical schemes, so the test can see that the deletion hits only the first.
    for (const char* name : {"甲", "乙"}) {
        const QString id = opt.SaveFa(grid, QString::fromUtf8(name), "1", "4", "7", "1");
        opt.BoliAdd(glass, id);
        opt.SaveTM(box, id, "4");
        ids << id;
    }
    EXPECT_TRUE(opt.DelFa(ids[0]));
    for (const char* table : {"wdx_cl_selType", "wdx_cl_sel", "wdx_cl_boli"})
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE tyID=%2").arg(table, ids[0])), 0) << table;
    // The survivor keeps its two grid entries plus the single-profile entry (1001 has no auxiliary
    // profiles) and its one glass rule.
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel WHERE tyID=" + ids[1]), 3);
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_boli WHERE tyID=" + ids[1]), 1);
    // A second delete finds nothing and returns false.
    EXPECT_FALSE(opt.DelFa(ids[0])) << "already gone";
    ExpectOneDefaultPerGroup();
}

TEST_F(ClOptTest, DeletingTheDefaultHandsItToTheOldestScheme)
{
    const QString a = opt.AddFa(QStringLiteral("甲"), "1", "3", "7");
    const QString b = opt.AddFa(QStringLiteral("乙"), "1", "3", "7");
    const QString c = opt.AddFa(QStringLiteral("丙"), "1", "3", "7");
    // c, created last, is the default, and deleting the non-default b leaves it there.
    EXPECT_TRUE(opt.DelFa(b));
    EXPECT_EQ(Value("SELECT tyID FROM wdx_cl_selType WHERE def=100"), c) << "a scheme that is not the default";
    // Deleting the default hands it to a remaining scheme of the group, here a.
    EXPECT_TRUE(opt.DelFa(c));
    EXPECT_EQ(Value("SELECT tyID FROM wdx_cl_selType WHERE def=100"), a);
    ExpectOneDefaultPerGroup();
    // Deleting the last scheme of a group succeeds and leaves the table empty.
    EXPECT_TRUE(opt.DelFa(a));
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_selType"), 0);
}

TEST_F(ClOptTest, FailedDeletionKeepsTheScheme)
{
    SchemeGrid grid = Grid(4);
    Put(grid, 0, "1000");
    const QString id = opt.SaveFa(grid, QStringLiteral("甲"), "1", "3", "7", "1");
    GlassGrid glass(GlassGrid::PaneRowLabels(1));
    glass.SetCell(0, GlassGrid::CateId, "2");
    opt.BoliAdd(glass, id);
    // Every delete from wdx_cl_boli now aborts. DelFa must then keep the scheme, its entry and its
    // rule together, and the scheme stays the group's default.
    t.exec("CREATE TRIGGER keep_rules BEFORE DELETE ON wdx_cl_boli BEGIN SELECT RAISE(ABORT,'injected'); END");
    EXPECT_FALSE(opt.DelFa(id));
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_selType WHERE def=100"), 1);
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel"), 1);
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_boli"), 1);
}

TEST_F(ClOptTest, SingleProfileBox)
{
    const QString id = opt.AddFa(QStringLiteral("百叶"), "1", "11", "7");
    SingleProfileBox box{"x", "x", "x", "x"};
    // With no stored entry, the box loads an empty profile and text, and "0" in its last two
    // fields.
    opt.LoadGeTM(box, id, "4");
    EXPECT_EQ(box, (SingleProfileBox{"", "", "0", "0"}));

    // The profile id is trimmed and the given text is ignored; the text loads back as code,
    // hyphen, name. Empty numeric fields load as "0".
    opt.SaveTM({" 1001 ", "ignored", "", ""}, id, "4");
    // Ignored because there is no scheme id.
    opt.SaveTM({"1002", "", "30", "1"}, "", "4");
    // Ignored because the profile id is blank, so the first entry stays the only one.
    opt.SaveTM({"  ", "", "30", "1"}, id, "4");
    opt.LoadGeTM(box, id, "4");
    EXPECT_EQ(box, (SingleProfileBox{"1001", "K2-宽扇框", "0", "0"}));
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel"), 1);

    // SaveTMVal replaces the profile of the existing entry, which stays a main entry at shxu 0
    // with parID -1.
    opt.SaveTMVal({"1002", "", "80", "-2"}, id, "4");
    opt.LoadGeTM(box, id, "4");
    EXPECT_EQ(box, (SingleProfileBox{"1002", "Y1-压条", "80", "-2"}));
    EXPECT_EQ(Value("SELECT shxu||'/'||parID FROM wdx_cl_sel"), "0/-1");

    // A replacement that cannot be stored keeps the stored profile.
    FailInserts("wdx_cl_sel", "NEW.clID=1000");
    opt.SaveTMVal({"1000", "", "80", "0"}, id, "4");
    opt.LoadGeTM(box, id, "4");
    EXPECT_EQ(box.txtID, "1002");

    // An empty box removes the entry. ClearTM then resets only the box, to a default-constructed
    // one.
    opt.SaveTMVal({}, id, "4");
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_sel"), 0);
    opt.ClearTM(box);
    EXPECT_EQ(box, SingleProfileBox{});
}

// The cut list looks auxiliary profiles up under the entry, as for the lists.
TEST_F(ClOptTest, SingleProfileEntryCarriesTheAuxiliaryProfiles)
{
    const QString id = opt.AddFa(QStringLiteral("门板"), "1", "4", "7");
    // Saving profile 1000 also stores its seeded auxiliary profiles 1003 and 1004, each at value
    // 0, as shxu 0 and 1 under the main entry.
    opt.SaveTM({"1000", "", "90", "1.5"}, id, "4");
    EXPECT_EQ(Entries(id, "4"), (QStringList{"0:1000:1.5:-", "0:1003:0:0", "1:1004:0:0"}));
    SingleProfileBox box;
    opt.LoadGeTM(box, id, "4");
    EXPECT_EQ(box, (SingleProfileBox{"1000", "K1-扇框", "90", "1.5"}));

    // 1002 has no auxiliary profiles, so switching to it drops both auxiliary entries.
    opt.SaveTMVal({"1002", "", "80", "0"}, id, "4");
    EXPECT_EQ(Entries(id, "4"), QStringList{"0:1002:0:-"});

    // An auxiliary entry that cannot be stored leaves the scheme as it was.
    FailInserts("wdx_cl_sel", "NEW.clID=1004");
    // Both calls need an auxiliary insert for 1004. Each fails as a whole, so the 1002 entry
    // stays.
    opt.SaveTMVal({"1000", "", "80", "0"}, id, "4");
    EXPECT_EQ(Entries(id, "4"), QStringList{"0:1002:0:-"});
    opt.SaveTM({"1000", "", "80", "0"}, id, "4");
    EXPECT_EQ(Entries(id, "4"), QStringList{"0:1002:0:-"});
}

TEST_F(ClOptTest, GlassRulesByRowPosition)
{
    const QString id = opt.AddFa(QStringLiteral("推拉"), "1", "7", "7");
    GlassGrid glass(GlassGrid::PaneRowLabels(2));
    glass.SetCell(0, GlassGrid::CateId, "2");
    glass.SetCell(0, GlassGrid::WVal, "-10");
    glass.SetCell(0, GlassGrid::HVal, "-12");
    glass.SetCell(3, GlassGrid::CateId, "1");  // no values: stored as 0
    // Rules are keyed by grid row (shuX), so rows 0 and 3 are stored. The call with an empty
    // scheme id stores nothing.
    opt.BoliAdd(glass, id);
    opt.BoliAdd(glass, "");
    EXPECT_EQ(Rules(), (QStringList{"0:2:-10:-12", "3:1:0:0"}));

    GlassGrid loaded(GlassGrid::PaneRowLabels(2));
    opt.BoliLoad(loaded, id);
    // Loaded cells run: label, category name, mark, category id, width and height corrections,
    // rule id and an empty last column.
    EXPECT_EQ(loaded.Row(0).Cells, (QStringList{"A1层", "中空", "√", "2", "-10", "-12", "1000", ""}));
    EXPECT_EQ(loaded.Row(1), TCellGrid::MakeRow("A2层"));
    EXPECT_EQ(loaded.Cell(3, GlassGrid::Name), "白玻");
    GlassGrid onePane(GlassGrid::PaneRowLabels(1));
    opt.BoliLoad(onePane, id);
    EXPECT_EQ(onePane.Cell(0, GlassGrid::RuleId), "1000") << "rows beyond the grid are not placed";

    // Edit row 0, clear row 3, fill row 5.
    loaded.SetCell(0, GlassGrid::WVal, "-6");
    loaded.SetCell(0, GlassGrid::HVal, "");
    loaded.SetCell(3, GlassGrid::CateId, "");
    loaded.SetCell(5, GlassGrid::CateId, "1");
    loaded.SetCell(5, GlassGrid::HVal, "3");
    // BoliEdit updates row 0 and stores its empty height as 0. It removes the rule of row 3, whose
    // category was cleared, and adds a rule for row 5.
    opt.BoliEdit(loaded, id);
    EXPECT_EQ(Rules(), (QStringList{"0:2:-6:0", "5:1:0:3"}));

    opt.BoliDel(id);
    EXPECT_EQ(Count("SELECT Count(*) FROM wdx_cl_boli"), 0);
}

TEST_F(ClOptTest, ClearClsEmptiesEveryRowButItsLabel)
{
    SchemeGrid grid = Grid(3);
    Put(grid, 1, "1000", "2", {{"1003", ""}});
    grid.SetCell(1, SchemeGrid::EntryId, "1234");
    // Clearing drops profile, mark, value, entry id and auxiliary rows, leaving each row equal to
    // a freshly labelled one.
    opt.ClearCls(grid);
    EXPECT_EQ(grid, Grid(3));
}

} // namespace
