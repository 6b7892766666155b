/*
 * Tests PickProfileRow and HasUnsavedPicks on a four-row frame grid, backed by a test database
 * holding two main profiles and two auxiliaries of profile 1000. With pbSame a row copies the
 * profile of the row above. With pbChoose it takes the answer of the picker callback, and with the
 * all-same flag every row from the picked one down takes it too. After a pick, each row's child
 * rows are rebuilt from the auxiliary profiles of its profile. HasUnsavedPicks compares a grid
 * against a stored copy.
 */
#include "calc/SchemeRowPick.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Four frame sides; rows 0 and 2 hold stored entries of profile 1000 and 1001.
class SchemeRowPickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1000,'K1','外框',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1001,'K2','宽外框',7,0)");
        // parID 1000 makes F1 and F2 auxiliaries of K1; K2 has none.
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1003,'F1','角码',7,1000)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1004,'F2','胶条',7,1000)");
        grid = SchemeGrid({"框1", "框2", "框3", "框4"});
        // Rows 0 and 2 look like stored rows, with a mark, a correction value and an entry id.
        // Rows 1 and 3 stay empty.
        Stored(0, "1000", "K1", "外框", "2.5", "5000");
        Stored(2, "1001", "K2", "宽外框", "-1", "5002");
    }

    void Stored(int row, const char* id, const char* code, const char* name, const char* val, const char* entry)
    {
        grid.SetCell(row, SchemeGrid::ProfileId, id);
        grid.SetCell(row, SchemeGrid::Code, QString::fromUtf8(code));
        grid.SetCell(row, SchemeGrid::Name, QString::fromUtf8(name));
        grid.SetCell(row, SchemeGrid::Mark, "√");
        grid.SetCell(row, SchemeGrid::Val, val);
        grid.SetCell(row, SchemeGrid::EntryId, entry);
    }

    // "code|name|mark|id|val|entry" of a row.
    QString RowText(int row) const
    {
        QStringList cells;
        for (int c : {SchemeGrid::Code, SchemeGrid::Name, SchemeGrid::Mark, SchemeGrid::ProfileId, SchemeGrid::Val,
                      SchemeGrid::EntryId})
            cells << grid.Cell(row, c);
        return cells.join('|');
    }

    QStringList ChildCodes(int row) const
    {
        QStringList codes;
        for (const TGridRow& child : grid.Row(row).Children)
            codes << child.Cells[SchemeGrid::Code] + u':' + child.Cells[SchemeGrid::ProfileId];
        return codes;
    }

    // Wraps a fixed answer as the picker callback that PickProfileRow calls.
    static std::function<TPickedProfile()> Answer(TPickedProfile p)
    {
        return [p] { return p; };
    }

    TestDb t;
    SchemeGrid grid;
};

// A confirmed pick of K2 that has material but is not applied to the rows below.
const TPickedProfile kWide{true, "1001", "K2", "宽外框", true, false};

} // namespace

TEST_F(SchemeRowPickTest, SameCopiesTheProfileOfTheRowAboveButNotItsValueOrEntry)
{
    ASSERT_TRUE(PickProfileRow(grid, 3, pbSame, Answer({})));
    // Row 3 takes K2 from row 2. Its value and entry stay empty, because row 3 had none of its
    // own.
    EXPECT_EQ(RowText(3), "K2|宽外框|√|1001||");
    ASSERT_TRUE(PickProfileRow(grid, 1, pbSame, Answer({})));
    EXPECT_EQ(RowText(1), "K1|外框|√|1000||");
    // Row 2 keeps its own correction value and entry.
    ASSERT_TRUE(PickProfileRow(grid, 2, pbSame, Answer({})));
    // Row 2 takes K1 from row 1, which now holds K1 after the step above.
    EXPECT_EQ(RowText(2), "K1|外框|√|1000|-1|5002");
}

TEST_F(SchemeRowPickTest, SameOnTheFirstRowAndAnUnconfirmedPickChangeNothing)
{
    const SchemeGrid before = grid;
    // Row 0 has no row above, the next answer is unconfirmed, and row 7 is out of range. Each call
    // returns false and leaves the grid unchanged.
    EXPECT_FALSE(PickProfileRow(grid, 0, pbSame, Answer({})));
    EXPECT_FALSE(PickProfileRow(grid, 1, pbChoose, Answer({false, "1001", "K2", "宽外框", true, false})));
    EXPECT_FALSE(PickProfileRow(grid, 7, pbChoose, Answer(kWide)));
    EXPECT_EQ(grid, before);
}

TEST_F(SchemeRowPickTest, ChooseFillsTheRowOrEveryRowBelowWhenAllAreTheSame)
{
    ASSERT_TRUE(PickProfileRow(grid, 1, pbChoose, Answer(kWide)));
    EXPECT_EQ(RowText(1), "K2|宽外框|√|1001||");
    // Without the all-same flag only row 1 changes.
    EXPECT_EQ(RowText(3), "|||||");

    TPickedProfile all = {true, "1000", "K1", "外框", true, true};
    ASSERT_TRUE(PickProfileRow(grid, 1, pbChoose, Answer(all)));
    EXPECT_EQ(RowText(0), "K1|外框|√|1000|2.5|5000");
    EXPECT_EQ(RowText(1), "K1|外框|√|1000||");
    // Rows that already had a stored value and entry keep them when overwritten from above.
    EXPECT_EQ(RowText(2), "K1|外框|√|1000|-1|5002");
    EXPECT_EQ(RowText(3), "K1|外框|√|1000||");
}

TEST_F(SchemeRowPickTest, ChooseWithoutMaterialMarksTheRowNone)
{
    ASSERT_TRUE(PickProfileRow(grid, 2, pbChoose, Answer({true, "1001", "K2", "宽外框", false, true})));
    // Without material the row is marked × and loses its code, name and profile id, but keeps its
    // value and entry.
    EXPECT_EQ(RowText(2), "||×||-1|5002");
    EXPECT_EQ(RowText(3), "|||||");
}

TEST_F(SchemeRowPickTest, EveryRowGetsTheAuxiliaryProfilesOfItsProfile)
{
    grid.Row(2).Children.append(TCellGrid::MakeRow());
    ASSERT_TRUE(PickProfileRow(grid, 3, pbSame, Answer({})));
    // Row 3 was the one picked, yet row 0 gets K1's auxiliaries. Row 2's hand-added child is gone
    // because K2 has no auxiliaries.
    EXPECT_EQ(ChildCodes(0), QStringList({"F1:1003", "F2:1004"}));
    EXPECT_TRUE(ChildCodes(1).isEmpty());
    EXPECT_TRUE(ChildCodes(2).isEmpty());
    // A row that has auxiliaries is expanded, and its children are marked √.
    EXPECT_TRUE(grid.Row(0).Expanded);
    EXPECT_EQ(grid.Row(0).Children[0].Cells[SchemeGrid::Mark], "√");
}

TEST_F(SchemeRowPickTest, UnsavedPicksAreRowsWhoseProfileDiffersFromTheStoredOne)
{
    const SchemeGrid stored = grid;
    const struct {
        const char* name;
        std::function<void(SchemeGrid&)> edit;
        bool unsaved;
    } cases[] = {
        {"as stored", [](SchemeGrid&) {}, false},
        {"a new correction value only", [](SchemeGrid& g) { g.SetCell(0, SchemeGrid::Val, "3"); }, false},
        {"an empty row filled", [](SchemeGrid& g) { g.SetCell(1, SchemeGrid::ProfileId, "1000"); }, true},
        {"a stored row changed", [](SchemeGrid& g) { g.SetCell(2, SchemeGrid::ProfileId, "1000"); }, true},
        {"a stored row marked none", [](SchemeGrid& g) { g.SetCell(0, SchemeGrid::ProfileId, ""); }, true},
    };
    for (const auto& c : cases) {
        SchemeGrid shown = stored;
        c.edit(shown);
        // Only a differing ProfileId counts as unsaved; a changed correction value alone does not.
        EXPECT_EQ(HasUnsavedPicks(shown, stored), c.unsaved) << c.name;
    }
}
