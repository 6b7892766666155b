/*
 * Applies what the profile and glass pickers return to the scheme grids and rebuilds each row's
 * auxiliary child rows from the library. PickProfileRow first changes only the picked cells. Then,
 * for every row, it copies the old children, refills them through FillAuxProfileRows and lets
 * KeepAuxEntries carry stored values from the copies onto matching new children.
 * FillAuxProfileRows wraps a TGridRow in TGridRowNode so that FillAuxProfileNodes can fill it
 * through the ITreeNode interface. Because only kPickedCells and the children change, the entry
 * ids and correction values of main rows stay as they were.
 */
#include "calc/SchemeRowPick.h"

#include "data/BLL.h"

namespace {

// These are the cells that "同" copies from the row above; EntryId, Val and Status are left out, so
// the row keeps its own stored entry.
constexpr int kPickedCells[] = {SchemeGrid::Code, SchemeGrid::Name, SchemeGrid::Mark, SchemeGrid::ProfileId};

void Put(SchemeGrid& grid, int row, const TPickedProfile& p)
{
    grid.SetCell(row, SchemeGrid::Code, p.Code);
    grid.SetCell(row, SchemeGrid::Name, p.Name);
    grid.SetCell(row, SchemeGrid::Mark, QStringLiteral("√"));
    grid.SetCell(row, SchemeGrid::ProfileId, p.DbID);
}

// A scheme row seen as a lookup's tree node: the node's columns are the
// row's cells.
class TGridRowNode : public ITreeNode {
public:
    // The node holds a reference, so the row must outlive it, as it does in FillAuxProfileRows,
    // where both live within one call.
    explicit TGridRowNode(TGridRow& row) : m_row(row) {}
    void DeleteChildren() override { m_row.Children.clear(); }
    // Columns beyond CellCount are dropped and missing ones stay empty, so every child still has
    // CellCount cells.
    void AddChild(const QStringList& columns) override
    {
        TGridRow child = TCellGrid::MakeRow();
        for (int c = 0; c < columns.size() && c < TCellGrid::CellCount; ++c)
            child.Cells[c] = columns[c];
        m_row.Children.append(child);
    }

private:
    TGridRow& m_row;
};

// An auxiliary profile the row had before keeps its stored entry, its
// correction value and its status; each earlier child serves once.
void KeepAuxEntries(QVector<TGridRow> before, QVector<TGridRow>& children)
{
    for (TGridRow& child : children) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i].Cells.value(SchemeGrid::ProfileId) != child.Cells.value(SchemeGrid::ProfileId))
                continue;
            for (int cell : {SchemeGrid::Val, SchemeGrid::EntryId, SchemeGrid::Status})
                child.Cells[cell] = before[i].Cells.value(cell);
            before.removeAt(i);
            break;
        }
    }
}

} // namespace

bool PickProfileRow(SchemeGrid& grid, int row, int button, const std::function<TPickedProfile()>& pick)
{
    if (row < 0 || row >= grid.RowCount())
        return false;
    if (button == pbSame) {
        if (row == 0)
            return false;
        for (int cell : kPickedCells)
            grid.SetCell(row, cell, grid.Cell(row - 1, cell));
    } else {
        const TPickedProfile p = pick();
        if (!p.IsOk)
            return false;
        if (!p.HasMaterial) {
            for (int cell : {SchemeGrid::Code, SchemeGrid::Name, SchemeGrid::ProfileId})
                grid.SetCell(row, cell, QString());
            grid.SetCell(row, SchemeGrid::Mark, QStringLiteral("×"));
        } else {
            // With AllSame set, the profile goes on this row and every row below it; rows above
            // stay untouched.
            const int last = p.AllSame ? grid.RowCount() - 1 : row;
            for (int r = row; r <= last; ++r)
                Put(grid, r, p);
        }
    }
    // Every row is refilled, not only `row`, because AllSame or "同" can change several rows. The
    // old children are copied first because FillAuxProfileRows replaces them.
    for (int r = 0; r < grid.RowCount(); ++r) {
        TGridRow& shown = grid.Row(r);
        const QVector<TGridRow> before = shown.Children;
        FillAuxProfileRows(grid.Cell(r, SchemeGrid::ProfileId), shown);
        KeepAuxEntries(before, shown.Children);
        shown.Expanded = true;
    }
    return true;
}

void FillAuxProfileRows(const QString& profileId, TGridRow& row)
{
    TGridRowNode node(row);
    FillAuxProfileNodes(profileId, node);
}

bool HasUnsavedPicks(const SchemeGrid& shown, const SchemeGrid& stored)
{
    // Ids are compared after trimming, row by row over `shown`. A row that `stored` lacks reads as
    // empty through Cell().
    for (int r = 0; r < shown.RowCount(); ++r)
        if (shown.Cell(r, SchemeGrid::ProfileId).trimmed() != stored.Cell(r, SchemeGrid::ProfileId).trimmed())
            return true;
    return false;
}

bool PickGlassRow(GlassGrid& grid, int row, const TPickedGlass& picked)
{
    if (!picked.IsOk || row < 0 || row >= grid.RowCount())
        return false;
    // With glass, both values restart at "0"; without it, they are emptied together with the name,
    // mark and kind.
    const QString zero = picked.HasGlass ? QStringLiteral("0") : QString();
    grid.SetCell(row, GlassGrid::Name, picked.HasGlass ? picked.CateName : QString());
    grid.SetCell(row, GlassGrid::Mark, picked.HasGlass ? QStringLiteral("√") : QString());
    grid.SetCell(row, GlassGrid::CateId, picked.HasGlass ? picked.CateID : QString());
    grid.SetCell(row, GlassGrid::WVal, zero);
    grid.SetCell(row, GlassGrid::HVal, zero);
    return true;
}
