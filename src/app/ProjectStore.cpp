/*
 * Reads, searches, inserts, updates and deletes rows of wdx_Project through the shared database
 * object from SysData(). Each write sets its statement with SetCommonSql, binds named parameters
 * with SetCommonParam, then executes. BindProject binds the eight editable fields for both insert
 * and update, and each of those binds proID itself. Dates go to and come from the database as
 * yyyy-MM-dd text. Deleting runs inside InTransaction: the project row first, then each table in
 * kDependants.
 */
#include "app/ProjectStore.h"

#include "data/UnitData.h"

namespace {

// Writing and reading use the same format, so a stored date parses back to the same QDate; an
// invalid QDate is written as empty text.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Dependants of a project, deleted in this order after the project row.
const char* const kDependants[] = {
    "wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ",
    "wdx_dsgn_ProWins", "wdx_dsgn_ProXcCut", "wdx_dsgn_ProBlCut",
};

// Binds the eight fields of p under the parameter names that both the INSERT and the UPDATE use;
// proID is not a TProject field, so callers bind it.
void BindProject(const TProject& p)
{
    TsysData& db = SysData();
    db.SetCommonParam(QStringLiteral("proCode"), p.proCode);
    db.SetCommonParam(QStringLiteral("proName"), p.proName);
    db.SetCommonParam(QStringLiteral("custName"), p.custName);
    db.SetCommonParam(QStringLiteral("begDt"), p.begDt.toString(kDateFormat));
    db.SetCommonParam(QStringLiteral("endDt"), p.endDt.toString(kDateFormat));
    db.SetCommonParam(QStringLiteral("LXR"), p.LXR);
    db.SetCommonParam(QStringLiteral("LXDH"), p.LXDH);
    db.SetCommonParam(QStringLiteral("KHDZ"), p.KHDZ);
}

// A table without rows of the project is fine; a failing delete is not.
bool DeleteDependants(const QString& table, const QString& proID)
{
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral("DELETE FROM %1 WHERE proID=:proID").arg(table));
    db.SetCommonParam(QStringLiteral("proID"), proID);
    // ExecCommonRows is read as a row count, and a negative result is taken as failure.
    return db.ExecCommonRows() >= 0;
}

} // namespace

TProject ProjectFromRow(const TResultSet& rows, int row)
{
    TProject p;
    p.proCode = rows.Value(row, QStringLiteral("proCode"));
    p.proName = rows.Value(row, QStringLiteral("proName"));
    p.custName = rows.Value(row, QStringLiteral("custName"));
    p.LXR = rows.Value(row, QStringLiteral("LXR"));
    p.LXDH = rows.Value(row, QStringLiteral("LXDH"));
    p.KHDZ = rows.Value(row, QStringLiteral("KHDZ"));
    // An empty or malformed date column gives an invalid QDate, which the form shows as a blank
    // field.
    p.begDt = QDate::fromString(rows.Value(row, QStringLiteral("begDt")), kDateFormat);
    p.endDt = QDate::fromString(rows.Value(row, QStringLiteral("endDt")), kDateFormat);
    return p;
}

TResultSet OpenAllProjects()
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_Project ORDER BY begDt DESC"));
}

TResultSet SearchProjects(const QString& key)
{
    // The key is wrapped in % on both sides, so "花园" becomes %花园% and matches anywhere in either
    // column; the one :k value serves both comparisons.
    return SysData().OpenQuery(
        QStringLiteral("SELECT * FROM wdx_Project WHERE proName LIKE :k OR custName LIKE :k"),
        {{QStringLiteral("k"), QStringLiteral("%") + key + QStringLiteral("%")}});
}

QString InsertProject(const TProject& project)
{
    TsysData& db = SysData();
    // GetFreeTimeId picks an id not yet in wdx_Project.proID before the insert; if the insert
    // fails, that id is dropped and an empty string is returned.
    const QString id = db.GetFreeTimeId(QStringLiteral("wdx_Project"), QStringLiteral("proID"));
    db.SetCommonSql(QStringLiteral(
        "INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt,LXR,LXDH,KHDZ) "
        "VALUES(:proID,:proCode,:proName,:custName,:begDt,:endDt,:LXR,:LXDH,:KHDZ)"));
    db.SetCommonParam(QStringLiteral("proID"), id);
    BindProject(project);
    return db.ExecCommon() ? id : QString();
}

bool UpdateProject(const QString& proID, const TProject& project)
{
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral(
        "UPDATE wdx_Project SET proCode=:proCode,proName=:proName,custName=:custName,begDt=:begDt,"
        "endDt=:endDt,LXR=:LXR,LXDH=:LXDH,KHDZ=:KHDZ WHERE proID=:proID"));
    db.SetCommonParam(QStringLiteral("proID"), proID);
    BindProject(project);
    return db.ExecCommon();
}

bool DeleteProject(const QString& proID)
{
    TsysData& db = SysData();
    // Returning false from the lambda stops at the first failing statement, so later dependant
    // tables are not attempted.
    return db.InTransaction([&] {
        db.SetCommonSql(QStringLiteral("DELETE FROM wdx_Project WHERE proID=:proID"));
        db.SetCommonParam(QStringLiteral("proID"), proID);
        if (!db.ExecCommon())
            return false;
        for (const char* table : kDependants)
            if (!DeleteDependants(QString::fromLatin1(table), proID))
                return false;
        return true;
    });
}
