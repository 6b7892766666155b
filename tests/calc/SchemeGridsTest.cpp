/*
 * Tests the data behind the scheme dialogs, with no database involved. It covers SchemeGrid cells
 * and clearing, how correction values are shown, the pane rows of GlassGrid, picking by position
 * in SchemeList, and the fixed table of component kinds looked up by flag.
 */
#include "calc/ComponentKinds.h"
#include "calc/SchemeGrids.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(SchemeGrids, RowsKeepTheirLabelsWhenCleared)
{
    // Two labels give two rows, numbered 0 and 1.
    SchemeGrid grid({QStringLiteral("1"), QStringLiteral("2")});
    grid.SetCell(0, SchemeGrid::Code, QStringLiteral("K1"));
    grid.SetCell(1, SchemeGrid::EntryId, QStringLiteral("1000"));
    grid.Row(1).Children.append(TCellGrid::MakeRow());
    // Row 2 and column CellCount lie outside the grid, so these writes are dropped and the grid
    // does not grow; reading row 5 likewise yields an empty string.
    grid.SetCell(2, SchemeGrid::Code, QStringLiteral("ignored"));
    grid.SetCell(0, TCellGrid::CellCount, QStringLiteral("ignored"));
    EXPECT_EQ(grid.Cell(0, SchemeGrid::Code), "K1");
    EXPECT_EQ(grid.Cell(5, SchemeGrid::Code), "");

    // Clearing must empty every cell and also drop the child row added to row 1, so that the grid
    // equals a fresh one with the same labels.
    grid.ClearCells();
    EXPECT_EQ(grid, SchemeGrid({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(grid.Labels(), (QStringList{"1", "2"}));
}

TEST(SchemeGrids, CorrectionValueDisplay)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"0", "0.00"}, {"2", "2.00"}, {"-1.5", "-1.50"}, {"12.345", "12.35"}, {"", ""}, {"abc", "abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemeGrid::DisplayVal(QString::fromUtf8(c.stored)), c.shown) << c.stored;
}

TEST(SchemeGrids, GlassRowsNamePaneAndLayer)
{
    // Four panes of three layers each give 12 rows. Each block of three rows shares a pane letter,
    // so row 8 falls in the third block and gets C.
    const QStringList rows = GlassGrid::PaneRowLabels(4);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.first(), "A1层");
    EXPECT_EQ(rows[3], "B1层");
    EXPECT_EQ(rows.last(), "D3层");
    const struct {
        int row;
        const char* letter;
    } cases[] = {{0, "A"}, {2, "A"}, {3, "B"}, {8, "C"}, {9, "D"}, {11, "D"}};
    for (const auto& c : cases)
        EXPECT_EQ(GlassGrid::PaneLetter(c.row), c.letter) << c.row;
}

TEST(SchemeGrids, SchemeListSelectsOnlyExistingPositions)
{
    SchemeList list;
    EXPECT_EQ(list.CurrentId(), "");
    list.cbID = {QStringLiteral("1001"), QStringLiteral("1000")};
    list.cbName = {QStringLiteral("新"), QStringLiteral("旧")};
    list.Select(1);
    EXPECT_EQ(list.CurrentId(), "1000");
    EXPECT_EQ(list.CurrentName(), "旧");
    // Position 2 lies past the two entries, so the selection is cleared to -1 rather than kept.
    list.Select(2);
    EXPECT_EQ(list.ItemIndex, -1);
    EXPECT_EQ(list.CurrentId(), "");
}

TEST(ComponentKinds, EveryKindWithItsListsAndGlassRows)
{
    const struct {
        int flag;
        QVector<int> lbIDs;
        int firstListRows;
        bool single;
        int glassRows;
    } cases[] = {
        {1, {1}, 4, false, 0},        {2, {2}, 4, false, 3},         {3, {1, 2, 3}, 4, false, 3},
        {4, {1, 2, 5}, 4, true, 6},   {5, {1, 2, 5}, 4, true, 12},   {6, {1, 2}, 4, false, 6},
        {7, {1, 2, 3}, 8, false, 6},  {8, {1, 2, 3}, 8, false, 9},   {9, {1, 2, 3}, 8, false, 12},
        {10, {1, 2, 3}, 8, false, 6}, {11, {}, 0, true, 0},          {101, {1}, 1, false, 0},
        {102, {1}, 1, false, 0},
    };
    QVector<int> flags;
    for (const TComponentKind& kind : ComponentKinds())
        flags << kind.flag;
    // Flags 1 to 11, then 101 and 102, in that order; flag 12 is unknown.
    EXPECT_EQ(flags, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101, 102}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const TComponentKind* kind = FindComponentKind(c.flag);
        ASSERT_NE(kind, nullptr);
        QVector<int> lbIDs;
        for (const TSchemeListKind& list : kind->lists)
            lbIDs << list.lbID;
        EXPECT_EQ(lbIDs, c.lbIDs);
        EXPECT_EQ(kind->lists.isEmpty() ? 0 : kind->lists.first().rows.size(), c.firstListRows);
        EXPECT_EQ(!kind->single.isEmpty(), c.single);
        EXPECT_EQ(kind->glassRows.size(), c.glassRows);
        EXPECT_FALSE(kind->caption.isEmpty());
    }
    EXPECT_EQ(FindComponentKind(12), nullptr);
    EXPECT_TRUE(FindComponentKind(1)->gjIDs.isEmpty()) << "frame schemes belong to templates";
    EXPECT_EQ(FindComponentKind(101)->gjIDs, (QVector<int>{1, 2}));
    EXPECT_EQ(FindComponentKind(3)->List(lbScreen)->rows, (QStringList{"上横料", "下横料", "左竖料", "右竖料"}));
    EXPECT_EQ(FindComponentKind(2)->glassRows.first(), "1.1层");
    EXPECT_EQ(FindComponentKind(3)->List(lbSingle), nullptr);
}

} // namespace
