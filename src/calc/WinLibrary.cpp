/*
 * Reads and maintains entries of the window library table wdx_dsgn_TkWins through the system data
 * module, binding every id and name as a named parameter. Lookups go through OpenQuery with a
 * parameter map. Rename and delete reuse the module's common statement, so the SQL is set first,
 * then its parameters, and it is executed last.
 */
#include "calc/WinLibrary.h"

#include "data/UnitData.h"

namespace {

const QString kTkID = QStringLiteral("tkID");

} // namespace

TResultSet OpenLibraryWins(const QString& cateID)
{
    return SysData().OpenQuery(
        QStringLiteral("SELECT tkName,tkPath,cateID,tkID FROM wdx_dsgn_TkWins WHERE cateID=:cateID ORDER BY tkID"),
        {{QStringLiteral("cateID"), cateID}});
}

QString LibraryWinDesign(const QString& tkID)
{
    return SysData()
        .OpenQuery(QStringLiteral("SELECT tkPath FROM wdx_dsgn_TkWins WHERE tkID=:tkID"), {{kTkID, tkID}})
        .Value(0, 0);
}

TResultSet OpenLibraryWinTemplate(const QString& tkID)
{
    // An inner join on cateID: an entry whose series has no row in wdx_scm_xclb yields no row at
    // all.
    return SysData().OpenQuery(QStringLiteral("SELECT wkPath,cateName FROM wdx_dsgn_TkWins,wdx_scm_xclb "
                                              "WHERE wdx_dsgn_TkWins.cateID=wdx_scm_xclb.cateID AND tkID=:tkID"),
                               {{kTkID, tkID}});
}

bool RenameLibraryWin(const QString& tkID, const QString& tkName)
{
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_TkWins SET tkName=:tkName WHERE tkID=:tkID"));
    db.SetCommonParam(QStringLiteral("tkName"), tkName);
    db.SetCommonParam(kTkID, tkID);
    return db.ExecCommon();
}

bool DeleteLibraryWin(const QString& tkID)
{
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral("DELETE FROM wdx_dsgn_TkWins WHERE tkID=:tkID"));
    db.SetCommonParam(kTkID, tkID);
    return db.ExecCommon();
}
