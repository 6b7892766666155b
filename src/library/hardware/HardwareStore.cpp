/*
 * Free functions that wrap the SQL for hardware items (wdx_scm_wujin), hardware sets
 * (wdx_dsgn_wujPtCate) and set lines (wdx_dsgn_wujpt). A set line ties one item (wjID) to one set
 * (fjID) for one component (winGjID). Writes bind named parameters from a TRecord through
 * ExecBound and return whether the statement succeeded. Reads come back as a TResultSet that the
 * forms show in grids.
 */
#include "library/hardware/HardwareStore.h"

#include "data/HardwareComponents.h"
#include "data/UnitData.h"

TResultSet OpenHardwareItems()
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_scm_wujin"));
}

bool InsertHardwareItem(const TRecord& item)
{
    return ExecBound(QStringLiteral("INSERT INTO wdx_scm_wujin(pjName,pjType,danwei,price,bz) "
                                    "VALUES(:pjName,:pjType,:danwei,:price,:bz)"),
                     item);
}

bool UpdateHardwareItem(const TRecord& item)
{
    return ExecBound(QStringLiteral("UPDATE wdx_scm_wujin SET pjName=:pjName,pjType=:pjType,danwei=:danwei,"
                                    "price=:price,bz=:bz WHERE pjID=:pjID"),
                     item);
}

bool DeleteHardwareItem(const QString& pjID)
{
    return ExecBound(QStringLiteral("DELETE FROM wdx_scm_wujin WHERE pjID=:pjID"), {{QStringLiteral("pjID"), pjID}});
}

QVector<TUsage> HardwareItemUsage(const QString& pjID)
{
    const QStringList projects = QueryTexts(
        QStringLiteral("SELECT proName FROM wdx_Project WHERE proID IN "
                       "(SELECT proID FROM wdx_dsgn_ProPJ WHERE wjID=:pjID) ORDER BY proName"),
        {{QStringLiteral("pjID"), pjID}});
    // Returns one usage group, labelled "工程", holding the sorted names of projects whose
    // wdx_dsgn_ProPJ rows have this item as wjID.
    return {{QStringLiteral("工程"), projects}};
}

TResultSet OpenHardwareSets()
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_dsgn_wujPtCate"));
}

bool InsertHardwareSet(const TRecord& set)
{
    return ExecBound(QStringLiteral("INSERT INTO wdx_dsgn_wujPtCate(fjName) VALUES(:fjName)"), set);
}

bool UpdateHardwareSet(const TRecord& set)
{
    return ExecBound(QStringLiteral("UPDATE wdx_dsgn_wujPtCate SET fjName=:fjName WHERE fjID=:fjID"), set);
}

bool DeleteHardwareSet(const QString& fjID)
{
    const TRecord id{{QStringLiteral("fjID"), fjID}};
    // The lines are deleted before the set row. The line delete passes on any result of zero or
    // more, so a set with no lines still goes on to its own delete. If the line delete fails, &&
    // skips the set delete and the lambda returns false.
    return SysData().InTransaction([&id] {
        return ExecCommonWith(QStringLiteral("DELETE FROM wdx_dsgn_wujpt WHERE fjID=:fjID"), id) >= 0
               && ExecBound(QStringLiteral("DELETE FROM wdx_dsgn_wujPtCate WHERE fjID=:fjID"), id);
    });
}

TResultSet OpenSetLines(const QString& fjID)
{
    // This is an inner join on pjID = wjID, so a line whose item row no longer exists is not
    // returned. Sorting by bz orders the lines by the component text stored in that column.
    return SysData().OpenQuery(
        QStringLiteral("SELECT pjName,pjType,wjCount,danwei,wdx_dsgn_wujpt.bz,ptID FROM wdx_scm_wujin,wdx_dsgn_wujpt "
                       "WHERE wdx_scm_wujin.pjID=wdx_dsgn_wujpt.wjID AND fjID=:fjID ORDER BY wdx_dsgn_wujpt.bz"),
        {{QStringLiteral("fjID"), fjID}});
}

TResultSet OpenSetLinePrices(const QString& fjID)
{
    return SysData().OpenQuery(
        QStringLiteral("SELECT pjName,pjType,danwei,price,wdx_dsgn_wujpt.bz,ptID FROM wdx_scm_wujin,wdx_dsgn_wujpt "
                       "WHERE wdx_scm_wujin.pjID=wdx_dsgn_wujpt.wjID AND fjID=:fjID ORDER BY wdx_dsgn_wujpt.bz"),
        {{QStringLiteral("fjID"), fjID}});
}

bool DeleteSetLine(const QString& ptID)
{
    return ExecBound(QStringLiteral("DELETE FROM wdx_dsgn_wujpt WHERE ptID=:ptID"), {{QStringLiteral("ptID"), ptID}});
}

bool StoreSetLine(const QString& fjID, const QString& wjID, int winGjID, const QString& count)
{
    // bz receives HardwareComponentText(winGjID), so each line carries its component's text.
    // winGjID goes into the record as a string.
    const TRecord line{{QStringLiteral("fjID"), fjID},
                       {QStringLiteral("wjID"), wjID},
                       {QStringLiteral("winGjID"), QString::number(winGjID)},
                       {QStringLiteral("wjCount"), count},
                       {QStringLiteral("bz"), HardwareComponentText(winGjID)}};
    // The lookup binds winGjID as an int, while the write statements take it from the string in
    // `line`.
    const TResultSet existing = SysData().OpenQuery(
        QStringLiteral("SELECT ptID FROM wdx_dsgn_wujpt WHERE fjID=:fjID and wjID=:wjID and winGjID=:winGjID"),
        {{QStringLiteral("fjID"), fjID}, {QStringLiteral("wjID"), wjID}, {QStringLiteral("winGjID"), winGjID}});
    // With no matching line, a new row is inserted. Otherwise only wjCount is rewritten, and the
    // old bz stays. For example, storing count "3" and then "5" for the same set, item and
    // component leaves one line with 5; the counts are not added.
    if (existing.IsEmpty())
        return ExecBound(QStringLiteral("INSERT INTO wdx_dsgn_wujpt(fjID,wjID,wjCount,bz,winGjID) "
                                        "VALUES(:fjID,:wjID,:wjCount,:bz,:winGjID)"),
                         line);
    return ExecBound(QStringLiteral("UPDATE wdx_dsgn_wujpt SET wjCount=:wjCount "
                                    "WHERE fjID=:fjID and wjID=:wjID and winGjID=:winGjID"),
                     line);
}
