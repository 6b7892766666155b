/*
 * Stores and loads material schemes. A scheme row in wdx_cl_selType belongs to a group (gjID,
 * xlID, flag) and owns profile entries in wdx_cl_sel and glass rules in wdx_cl_boli. Entries form
 * two levels: a main entry has parID -1 and its shxu is the grid row it fills, while an auxiliary
 * entry has its main entry's ID as parID and its child position as shxu. The grids carry the
 * stored ids back in hidden cells (EntryId, RuleId), and the save methods use those ids to decide
 * between insert, update and delete. In a group, def=100 marks the default scheme and def=0 the
 * others; each method that marks a scheme first resets the whole group.
 */
#include "calc/UNuvekClOpt.h"

#include "data/CommonCommand.h"
#include "data/UnitData.h"

#include <QVector>

namespace {

// Blank or whitespace-only text becomes "0" so the numeric columns get a value. Example: "  "
// gives "0" and " 2.5 " gives "2.5".
QString OrZero(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString CellOf(const TGridRow& row, int cell) { return row.Cells.value(cell).trimmed(); }

// These are the binding names that kResetDefault and the group queries expect.
TCommonParams Group(const QString& gjID, const QString& flag, const QString& xlID)
{
    return {{QStringLiteral("gjID"), gjID}, {QStringLiteral("xlID"), xlID}, {QStringLiteral("flag"), flag}};
}

// Clears the default mark on every scheme of one group before another scheme is marked.
const QString kResetDefault =
    QStringLiteral("UPDATE wdx_cl_selType SET def=0 WHERE gjID=:gjID AND xlID=:xlID AND flag=:flag");

// The fragment ends in "AND " so that callers append their own conditions. Being an inner join on
// clID = xcID, it leaves out entries whose profile is no longer in wdx_scm_xc.
const QString kEntryColumns = QStringLiteral(
    "SELECT wdx_cl_sel.ID,wdx_cl_sel.clID, wdx_cl_sel.shxu, wdx_cl_sel.val, wdx_scm_xc.xcCode, "
    "wdx_scm_xc.xcName,stus FROM wdx_cl_sel,wdx_scm_xc WHERE wdx_cl_sel.clID = wdx_scm_xc.xcID AND ");

// Resets the group's default and inserts the new default scheme: its id, or
// empty when a statement failed.
QString InsertScheme(const QString& tyNm, const QString& gjID, const QString& flag, const QString& xlID)
{
    // A negative result from ExecCommonWith is taken as failure, so no scheme is inserted after a
    // failed reset.
    if (ExecCommonWith(kResetDefault, Group(gjID, flag, xlID)) < 0)
        return {};
    // The id is taken from SysData before the insert and written explicitly, so the caller knows
    // it without reading it back.
    const QString tyID = SysData().GetNextId(QStringLiteral("wdx_cl_selType"), QStringLiteral("tyID"));
    TCommonParams params = Group(gjID, flag, xlID);
    params.insert(QStringLiteral("tyID"), tyID);
    params.insert(QStringLiteral("tyNM"), tyNm);
    // The new scheme becomes the group's default, which is why the reset above has to run first.
    params.insert(QStringLiteral("def"), QStringLiteral("100"));
    if (!ExecBound(QStringLiteral("INSERT INTO wdx_cl_selType(tyID,tyNM,gjID,xlID,flag,def) "
                             "VALUES(:tyID,:tyNM,:gjID,:xlID,:flag,:def)"),
              params))
        return {};
    return tyID;
}

// One profile entry; its new id, empty when the insert failed.
QString InsertEntry(const QString& tyID, const QString& clID, int shxu, const QString& val, const QString& parID,
                    const QString& lbID)
{
    // Entry ids come from the same id source as scheme ids, before the insert.
    const QString id = SysData().GetNextId(QStringLiteral("wdx_cl_sel"), QStringLiteral("ID"));
    const bool ok = ExecBound(QStringLiteral("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID) "
                                        "VALUES(:ID,:tyID,:clID,:shxu,:val,:parID,:lbID)"),
                         {{QStringLiteral("ID"), id},
                          {QStringLiteral("tyID"), tyID},
                          {QStringLiteral("clID"), clID},
                          {QStringLiteral("shxu"), QString::number(shxu)},
                          {QStringLiteral("val"), OrZero(val)},
                          {QStringLiteral("parID"), parID},
                          {QStringLiteral("lbID"), lbID}});
    return ok ? id : QString();
}

// The main entry of a row at position `shxu` and its auxiliary entries at
// their own positions. Children of a main entry that failed are not stored:
// they would point at no entry. False when any insert failed.
bool InsertRow(const TGridRow& row, int shxu, const QString& tyID, const QString& lbID)
{
    // The main entry's position is the grid row, so LoadFaCls puts it back on the same row.
    const QString mainId = InsertEntry(tyID, CellOf(row, SchemeGrid::ProfileId), shxu,
                                       CellOf(row, SchemeGrid::Val), QStringLiteral("-1"), lbID);
    if (mainId.isEmpty())
        return false;
    bool ok = true;
    for (int j = 0; j < row.Children.size(); ++j) {
        const TGridRow& child = row.Children[j];
        // Children without a profile are skipped, but their position j still counts, so stored
        // positions can have gaps. Example: child profile ids [5, empty, 9] are stored at
        // positions 0 and 2.
        if (CellOf(child, SchemeGrid::ProfileId).isEmpty())
            continue;
        // The insert is evaluated before `&& ok`, so the children after a failed insert are still
        // stored and the failure is still reported.
        ok = !InsertEntry(tyID, CellOf(child, SchemeGrid::ProfileId), j, CellOf(child, SchemeGrid::Val), mainId, lbID)
                  .isEmpty() &&
             ok;
    }
    return ok;
}

// Makes the stored auxiliary entries of main entry `mainId` exactly the
// row's children: a child with an entry is updated, one without is added,
// and a stored entry no child carries any more (an auxiliary profile of a
// profile chosen before) is deleted.
void SaveAuxEntries(const TGridRow& row, const QString& mainId, const QString& tyID, const QString& lbID)
{
    // These are the entry ids the row's children still carry; any stored auxiliary entry not among
    // them is removed below.
    QStringList kept;
    for (const TGridRow& child : row.Children)
        kept << CellOf(child, SchemeGrid::EntryId);
    const TResultSet stored = SysData().OpenQuery(QStringLiteral("SELECT ID FROM wdx_cl_sel WHERE parID=:parID"),
                                                  {{QStringLiteral("parID"), mainId}});
    // Stale entries are deleted before the updates and inserts, so that they do not remain next to
    // the new children.
    for (int r = 0; r < stored.RecordCount(); ++r) {
        const QString id = stored.Value(r, 0);
        if (!kept.contains(id))
            ExecBound(QStringLiteral("DELETE FROM wdx_cl_sel WHERE ID=:ID"), {{QStringLiteral("ID"), id}});
    }
    for (int j = 0; j < row.Children.size(); ++j) {
        const TGridRow& child = row.Children[j];
        const QString childId = CellOf(child, SchemeGrid::EntryId);
        const QString profileId = CellOf(child, SchemeGrid::ProfileId);
        if (!childId.isEmpty()) {
            // Existing children get their profile, value and position rewritten, so the stored
            // order follows the grid's child order.
            ExecBound(QStringLiteral("UPDATE wdx_cl_sel SET clID=:clID,val=:val,shxu=:shxu WHERE ID=:ID"),
                      {{QStringLiteral("clID"), profileId},
                       {QStringLiteral("val"), OrZero(CellOf(child, SchemeGrid::Val))},
                       {QStringLiteral("shxu"), QString::number(j)},
                       {QStringLiteral("ID"), childId}});
        } else if (!profileId.isEmpty()) {
            // A child with neither an entry nor a profile is skipped.
            InsertEntry(tyID, profileId, j, CellOf(child, SchemeGrid::Val), mainId, lbID);
        }
    }
}

// Rows without a profile store nothing, and each row's index becomes its position. As in
// InsertRow, a failure does not stop the later rows.
bool InsertGrid(const SchemeGrid& grid, const QString& tyID, const QString& lbID)
{
    bool ok = true;
    for (int i = 0; i < grid.RowCount(); ++i)
        if (!CellOf(grid.Row(i), SchemeGrid::ProfileId).isEmpty())
            ok = InsertRow(grid.Row(i), i, tyID, lbID) && ok;
    return ok;
}

// Main and auxiliary rows use this same fill; the stored entry id and status come back in the
// hidden cells.
void FillEntryCells(TGridRow& row, const TResultSet& rs, int r)
{
    row.Cells[SchemeGrid::Code] = rs.Value(r, QStringLiteral("xcCode"));
    row.Cells[SchemeGrid::Name] = rs.Value(r, QStringLiteral("xcName"));
    row.Cells[SchemeGrid::Mark] = QStringLiteral("√");
    row.Cells[SchemeGrid::ProfileId] = rs.Value(r, QStringLiteral("clID"));
    row.Cells[SchemeGrid::Val] = rs.Value(r, QStringLiteral("val"));
    row.Cells[SchemeGrid::EntryId] = rs.Value(r, QStringLiteral("ID"));
    row.Cells[SchemeGrid::Status] = rs.Value(r, QStringLiteral("stus"));
}

// A stored position that names a row of a grid with `rows` rows, else -1.
int RowAt(const QString& position, int rows)
{
    bool ok = false;
    const int row = position.toInt(&ok);
    return ok && row >= 0 && row < rows ? row : -1;
}

// The single profile's auxiliary profiles are stored under its entry, so
// that the cut list finds them as it does for the profiles of a list.
bool InsertSingle(const SingleProfileBox& box, const QString& tyID, const QString& lbID)
{
    // The single entry goes at position 0 with parID -1, and it is the only entry that also stores
    // the width clW.
    const QString id = SysData().GetNextId(QStringLiteral("wdx_cl_sel"), QStringLiteral("ID"));
    if (!ExecBound(QStringLiteral("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID,clW) "
                               "VALUES(:ID,:tyID,:clID,:shxu,:val,:parID,:lbID,:clW)"),
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("tyID"), tyID},
                 {QStringLiteral("clID"), box.txtID.trimmed()},
                 {QStringLiteral("shxu"), QStringLiteral("0")},
                 {QStringLiteral("val"), OrZero(box.txtVal)},
                 {QStringLiteral("parID"), QStringLiteral("-1")},
                 {QStringLiteral("lbID"), lbID},
                 {QStringLiteral("clW"), OrZero(box.txtW)}}))
        return false;
    // The auxiliaries are the library's profiles whose parID is this profile, taken in xcID order.
    // They are stored at positions 0 to n−1 with value "0", since OrZero turns the empty value
    // into "0".
    const TResultSet aux = SysData().OpenQuery(
        QStringLiteral("SELECT xcID FROM wdx_scm_xc WHERE parID=:id ORDER BY xcID"),
        {{QStringLiteral("id"), box.txtID.trimmed()}});
    bool ok = true;
    for (int j = 0; j < aux.RecordCount(); ++j)
        ok = !InsertEntry(tyID, aux.Value(j, 0), j, QString(), id, lbID).isEmpty() && ok;
    return ok;
}

// shuX is the grid row, which BoliLoad maps back through RowAt.
bool InsertGlassRule(const TGridRow& row, int shuX, const QString& tyID)
{
    const QString id = SysData().GetNextId(QStringLiteral("wdx_cl_boli"), QStringLiteral("ID"));
    return ExecBound(QStringLiteral("INSERT INTO wdx_cl_boli(ID,tyID,cateID,wVal,hVal,shuX) "
                               "VALUES(:ID,:tyID,:cateID,:wVal,:hVal,:shuX)"),
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("tyID"), tyID},
                 {QStringLiteral("cateID"), CellOf(row, GlassGrid::CateId)},
                 {QStringLiteral("wVal"), OrZero(CellOf(row, GlassGrid::WVal))},
                 {QStringLiteral("hVal"), OrZero(CellOf(row, GlassGrid::HVal))},
                 {QStringLiteral("shuX"), QString::number(shuX)}});
}

} // namespace

void TClOpt::LoadSelFa(SchemeList& list, const QString& _gjID, const QString& _flag, const QString& _xlID)
{
    // The list is emptied first, so old ids never mix with this group's schemes. Select(0) then
    // picks the default, which sorts first by def DESC, or picks nothing when the group has no
    // schemes.
    list.Clear();
    const TCommonParams group = Group(_gjID, _flag, _xlID);
    QVariantMap params;
    // The group is copied key by key into the QVariantMap that OpenQuery takes.
    for (auto it = group.begin(); it != group.end(); ++it)
        params.insert(it.key(), it.value());
    // The id breaks ties so that the order of the others stays put.
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT tyID,tyNM FROM wdx_cl_selType WHERE gjID=:gjID AND xlID=:xlID AND flag=:flag "
                       "ORDER BY def DESC, tyID"),
        params);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        list.cbID << rs.Value(r, QStringLiteral("tyID"));
        list.cbName << rs.Value(r, QStringLiteral("tyNM"));
    }
    list.Select(0);
}

// Only the rows named by stored positions are filled; other rows keep what they held. To drop
// earlier picks when loading another scheme into the same grid, the grid needs ClearCls first.
void TClOpt::LoadFaCls(const QString& tyID, const QString& lbID, SchemeGrid& _tree)
{
    if (tyID.trimmed().isEmpty())
        return;
    TsysData& data = SysData();
    const TResultSet mains = data.OpenQuery(
        kEntryColumns + QStringLiteral("wdx_cl_sel.parID=-1 AND wdx_cl_sel.tyID=:tyID AND lbID=:lbID "
                                       "ORDER BY wdx_cl_sel.shxu"),
        {{QStringLiteral("tyID"), tyID}, {QStringLiteral("lbID"), lbID}});
    for (int r = 0; r < mains.RecordCount(); ++r) {
        const int target = RowAt(mains.Value(r, QStringLiteral("shxu")), _tree.RowCount());
        if (target < 0)
            continue;
        TGridRow& row = _tree.Row(target);
        FillEntryCells(row, mains, r);
        // The children are cleared before the refill, so loading replaces them instead of
        // appending.
        row.Children.clear();
        // One query runs per main entry, restricted to the same scheme and list (lbID).
        const TResultSet aux = data.OpenQuery(
            kEntryColumns + QStringLiteral("wdx_cl_sel.parID=:parID AND wdx_cl_sel.tyID=:tyID AND lbID=:lbID "
                                           "ORDER BY wdx_cl_sel.shxu"),
            {{QStringLiteral("parID"), mains.Value(r, QStringLiteral("ID"))},
             {QStringLiteral("tyID"), tyID},
             {QStringLiteral("lbID"), lbID}});
        for (int a = 0; a < aux.RecordCount(); ++a) {
            TGridRow child = TCellGrid::MakeRow();
            FillEntryCells(child, aux, a);
            row.Children.append(child);
        }
        row.Expanded = true;
    }
}

QString TClOpt::AddFa(const QString& _tyNm, const QString& _gjID, const QString& _flag, const QString& _xlID)
{
    QString tyID;
    // The id is reported only when the lambda returns true, that is when InsertScheme produced an
    // id; an empty result means the scheme was not added.
    const bool ok = SysData().InTransaction([&] {
        tyID = InsertScheme(_tyNm, _gjID, _flag, _xlID);
        return !tyID.isEmpty();
    });
    return ok ? tyID : QString();
}

// Stores the grid's entries under an existing scheme id; a blank id stores nothing.
void TClOpt::AddFaCls(const SchemeGrid& _tree, const QString& ID, const QString& lbID)
{
    if (!ID.trimmed().isEmpty())
        InsertGrid(_tree, ID, lbID);
}

QString TClOpt::SaveFa(const SchemeGrid& _tree, const QString& _tyNm, const QString& _gjID, const QString& _flag,
                       const QString& _xlID, const QString& lbID)
{
    QString tyID;
    // The scheme and all its entries share one transaction: the lambda returns false if the scheme
    // insert or any entry insert fails.
    const bool ok = SysData().InTransaction([&] {
        tyID = InsertScheme(_tyNm, _gjID, _flag, _xlID);
        return !tyID.isEmpty() && InsertGrid(_tree, tyID, lbID);
    });
    return ok ? tyID : QString();
}

// Each row is handled by its hidden cells. A row with a profile but no entry is inserted with its
// children. A row with an entry but no profile ("×" or cleared) loses its entry and auxiliaries. A
// row with both is updated and has its children reconciled by SaveAuxEntries. A row with neither
// stays unstored.
void TClOpt::SaveFaVal(const SchemeGrid& _tree, const QString& _faID, const QString& lbID)
{
    if (_faID.trimmed().isEmpty())
        return;
    const QString update = QStringLiteral("UPDATE wdx_cl_sel SET clID=:clID,val=:val WHERE ID=:ID");
    for (int i = 0; i < _tree.RowCount(); ++i) {
        const TGridRow& row = _tree.Row(i);
        const QString entryId = CellOf(row, SchemeGrid::EntryId);
        const QString profileId = CellOf(row, SchemeGrid::ProfileId);
        if (entryId.isEmpty()) {
            if (!profileId.isEmpty())
                InsertRow(row, i, _faID, lbID);
            continue;
        }
        if (profileId.isEmpty()) {
            // Matching on ID or parID removes the main entry and all its auxiliary entries in one
            // statement.
            ExecBound(QStringLiteral("DELETE FROM wdx_cl_sel WHERE ID=:ID OR parID=:parID"),
                 {{QStringLiteral("ID"), entryId}, {QStringLiteral("parID"), entryId}});
            continue;
        }
        // A main entry's position is not rewritten because the grid row it belongs to is fixed.
        ExecBound(update, {{QStringLiteral("clID"), profileId},
                      {QStringLiteral("val"), OrZero(CellOf(row, SchemeGrid::Val))},
                      {QStringLiteral("ID"), entryId}});
        SaveAuxEntries(row, entryId, _faID, lbID);
    }
}

bool TClOpt::SetFaDef(const QString& tyID, const QString& _gjID, const QString& _flag, const QString& _xlID)
{
    // The reset and the marking happen in one transaction, so a failed mark leaves the group as it
    // was.
    return SysData().InTransaction([&] {
        if (!ExecBound(kResetDefault, Group(_gjID, _flag, _xlID)))
            return false;
        // Marking a scheme of another group would leave this one without a default.
        TCommonParams params = Group(_gjID, _flag, _xlID);
        params.insert(QStringLiteral("tyID"), tyID);
        return ExecBound(QStringLiteral("UPDATE wdx_cl_selType SET def=100 "
                                   "WHERE tyID=:tyID AND gjID=:gjID AND xlID=:xlID AND flag=:flag"),
                    params);
    });
}

bool TClOpt::DelFa(const QString& tyID)
{
    TsysData& data = SysData();
    return data.InTransaction([&] {
        // The group and default mark are read before the delete, because the scheme row is gone
        // afterwards.
        const TResultSet scheme = data.OpenQuery(
            QStringLiteral("SELECT gjID,xlID,flag,def FROM wdx_cl_selType WHERE tyID=:tyID"),
            {{QStringLiteral("tyID"), tyID}});
        const TCommonParams byId = {{QStringLiteral("tyID"), tyID}};
        if (!ExecBound(QStringLiteral("DELETE FROM wdx_cl_selType WHERE tyID=:tyID"), byId))
            return false;
        // The scheme's profile entries and glass rules are deleted with it, inside the same
        // transaction.
        if (ExecCommonWith(QStringLiteral("DELETE FROM wdx_cl_sel WHERE tyID=:tyID"), byId) < 0 ||
            ExecCommonWith(QStringLiteral("DELETE FROM wdx_cl_boli WHERE tyID=:tyID"), byId) < 0)
            return false;
        if (scheme.Value(0, QStringLiteral("def")) != QLatin1String("100"))
            return true;
        QVariantMap group;
        for (const QString& column : {QStringLiteral("gjID"), QStringLiteral("xlID"), QStringLiteral("flag")})
            group.insert(column, scheme.Value(0, column));
        // When the deleted scheme was the default, the remaining scheme with the lowest tyID
        // inherits the mark.
        const TResultSet oldest = data.OpenQuery(
            QStringLiteral("SELECT Min(tyID) AS ID FROM wdx_cl_selType WHERE gjID=:gjID AND xlID=:xlID AND flag=:flag"),
            group);
        if (!oldest.IsOpen())
            return false;
        const QString heir = oldest.Value(0, QStringLiteral("ID"));
        // An empty heir means the group has no schemes left, so there is nothing to mark and the
        // delete still succeeds.
        return heir.isEmpty() ||
               ExecBound(QStringLiteral("UPDATE wdx_cl_selType SET def=100 WHERE tyID=:tyID"), {{QStringLiteral("tyID"), heir}});
    });
}

void TClOpt::ClearCls(SchemeGrid& _tree) { _tree.ClearCells(); }

// Only the first main entry by ID is used. With no entry, the box is reset to an empty profile
// with width and value "0".
void TClOpt::LoadGeTM(SingleProfileBox& box, const QString& _tyID, const QString& _lbID)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT wdx_cl_sel.clID,wdx_cl_sel.clW,wdx_cl_sel.val,wdx_scm_xc.xcCode,wdx_scm_xc.xcName "
                       "FROM wdx_cl_sel,wdx_scm_xc WHERE wdx_cl_sel.clID=wdx_scm_xc.xcID "
                       "AND wdx_cl_sel.tyID=:tyID AND wdx_cl_sel.lbID=:lbID AND wdx_cl_sel.parID=-1 "
                       "ORDER BY wdx_cl_sel.ID"),
        {{QStringLiteral("tyID"), _tyID}, {QStringLiteral("lbID"), _lbID}});
    if (rs.IsEmpty()) {
        box = {QString(), QString(), QStringLiteral("0"), QStringLiteral("0")};
        return;
    }
    box.txtID = rs.Value(0, QStringLiteral("clID"));
    // The name is shown as code, "-" and name, for example "PK60-07-示例60门板料".
    box.txtName = rs.Value(0, QStringLiteral("xcCode")) + u'-' + rs.Value(0, QStringLiteral("xcName"));
    box.txtW = rs.Value(0, QStringLiteral("clW"));
    box.txtVal = rs.Value(0, QStringLiteral("val"));
}

void TClOpt::SaveTM(const SingleProfileBox& box, const QString& _tyID, const QString& _lbID)
{
    // Nothing is stored without both a scheme id and a profile id.
    if (!_tyID.trimmed().isEmpty() && !box.txtID.trimmed().isEmpty())
        SysData().InTransaction([&] { return InsertSingle(box, _tyID, _lbID); });
}

void TClOpt::SaveTMVal(const SingleProfileBox& box, const QString& _tyID, const QString& _lbID)
{
    if (_tyID.trimmed().isEmpty())
        return;
    // Every entry of this lbID under the scheme is deleted and then written again, so the main
    // entry and its auxiliaries are replaced together. A box without a profile only clears them.
    SysData().InTransaction([&] {
        if (ExecCommonWith(QStringLiteral("DELETE FROM wdx_cl_sel WHERE tyID=:tyID AND lbID=:lbID"),
                {{QStringLiteral("tyID"), _tyID}, {QStringLiteral("lbID"), _lbID}}) < 0)
            return false;
        return box.txtID.trimmed().isEmpty() || InsertSingle(box, _tyID, _lbID);
    });
}

// The box is reset to default-constructed fields, so even width and value become empty, unlike the
// "0" that LoadGeTM sets.
void TClOpt::ClearTM(SingleProfileBox& box) { box = {}; }

void TClOpt::BoliLoad(GlassGrid& _tree, const QString& tyID)
{
    if (tyID.trimmed().isEmpty())
        return;
    // The join on cateID leaves out rules whose glass kind is no longer in wdx_scm_boliCate.
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT wdx_cl_boli.ID,wdx_cl_boli.cateID,wdx_scm_boliCate.cateName,wVal,hVal,shuX,stus "
                       "FROM wdx_cl_boli,wdx_scm_boliCate WHERE wdx_cl_boli.cateID=wdx_scm_boliCate.cateID "
                       "AND wdx_cl_boli.tyID=:tyID ORDER BY shuX"),
        {{QStringLiteral("tyID"), tyID}});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const int target = RowAt(rs.Value(r, QStringLiteral("shuX")), _tree.RowCount());
        if (target < 0)
            continue;
        // Only the rows named by stored positions change; the other rows keep their cells.
        QStringList& cells = _tree.Row(target).Cells;
        cells[GlassGrid::Name] = rs.Value(r, QStringLiteral("cateName"));
        cells[GlassGrid::Mark] = QStringLiteral("√");
        cells[GlassGrid::CateId] = rs.Value(r, QStringLiteral("cateID"));
        cells[GlassGrid::WVal] = rs.Value(r, QStringLiteral("wVal"));
        cells[GlassGrid::HVal] = rs.Value(r, QStringLiteral("hVal"));
        cells[GlassGrid::RuleId] = rs.Value(r, QStringLiteral("ID"));
        cells[GlassGrid::Status] = rs.Value(r, QStringLiteral("stus"));
    }
}

// Each row with a glass kind becomes one rule whose position is the row index; rows without a kind
// store nothing.
void TClOpt::BoliAdd(const GlassGrid& _tree, const QString& tyID)
{
    if (tyID.trimmed().isEmpty())
        return;
    for (int i = 0; i < _tree.RowCount(); ++i)
        if (!CellOf(_tree.Row(i), GlassGrid::CateId).isEmpty())
            InsertGlassRule(_tree.Row(i), i, tyID);
}

// Each row is decided the same way as in SaveFaVal. A row with a kind but no rule is inserted, a
// rule whose row lost its kind is deleted, and a row with both has its kind and its width and
// height values updated.
void TClOpt::BoliEdit(const GlassGrid& _tree, const QString& tyID)
{
    if (tyID.trimmed().isEmpty())
        return;
    for (int i = 0; i < _tree.RowCount(); ++i) {
        const TGridRow& row = _tree.Row(i);
        const QString ruleId = CellOf(row, GlassGrid::RuleId);
        const QString cateId = CellOf(row, GlassGrid::CateId);
        if (ruleId.isEmpty()) {
            if (!cateId.isEmpty())
                InsertGlassRule(row, i, tyID);
        } else if (cateId.isEmpty()) {
            ExecBound(QStringLiteral("DELETE FROM wdx_cl_boli WHERE ID=:ID"), {{QStringLiteral("ID"), ruleId}});
        } else {
            ExecBound(QStringLiteral("UPDATE wdx_cl_boli SET cateID=:cateID,wVal=:wVal,hVal=:hval WHERE ID=:ID"),
                 {{QStringLiteral("cateID"), cateId},
                  {QStringLiteral("wVal"), OrZero(CellOf(row, GlassGrid::WVal))},
                  {QStringLiteral("hval"), OrZero(CellOf(row, GlassGrid::HVal))},
                  {QStringLiteral("ID"), ruleId}});
        }
    }
}

// Removes every glass rule of the scheme; a blank id removes nothing.
void TClOpt::BoliDel(const QString& tyID)
{
    if (!tyID.trimmed().isEmpty())
        ExecCommonWith(QStringLiteral("DELETE FROM wdx_cl_boli WHERE tyID=:tyID"), {{QStringLiteral("tyID"), tyID}});
}
