/*
 * Stores windows: library entries into wdx_dsgn_TkWins and project window types into
 * wdx_dsgn_ProWins with their computed result rows, plus helpers for window codes. Each write runs
 * inside a single InTransaction call, so the window row and its results commit together. That is
 * why the results go through WriteWinResults, which writes inside an already open transaction. An
 * update first deletes the window's rows from the three result tables, then updates the window
 * row, then writes the results again.
 */
#include "calc/WinStore.h"

#include "calc/WinResults.h"
#include "data/UnitData.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Rows computed from a window type, replaced whenever it is saved again.
const char* const kResultTables[] = {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"};

// Binds the seven columns that insert and update share; chjID, xlID and xlName are bound by the
// insert alone, so an update leaves them as stored.
void BindRow(TsysData& db, const TProjectWinRow& row)
{
    db.SetCommonParam(QStringLiteral("proID"), row.proID);
    db.SetCommonParam(QStringLiteral("winPath"), row.winPath);
    db.SetCommonParam(QStringLiteral("winCode"), row.winCode);
    db.SetCommonParam(QStringLiteral("winCount"), row.winCount);
    db.SetCommonParam(QStringLiteral("Width"), row.Width);
    db.SetCommonParam(QStringLiteral("Height"), row.Height);
    db.SetCommonParam(QStringLiteral("BeiZhu"), row.BeiZhu);
}

bool DeleteResults(TsysData& db, const QString& winID)
{
    for (const char* table : kResultTables) {
        // The table name comes only from the fixed list above; only winID is a bound parameter.
        db.SetCommonSql(QStringLiteral("DELETE FROM %1 WHERE winID=:winID").arg(QLatin1String(table)));
        db.SetCommonParam(QStringLiteral("winID"), winID);
        // A negative count means failure. Zero deleted rows, for a window that had no results, is
        // accepted.
        if (db.ExecCommonRows() < 0)
            return false;
    }
    return true;
}

} // namespace

QString InsertLibraryWin(const QString& tkPath, const QString& wkPath, const QString& tkName, const QString& cateID)
{
    TsysData& db = SysData();
    QString tkID;
    const bool stored = db.InTransaction([&] {
        db.SetCommonSql(QStringLiteral(
            "INSERT INTO wdx_dsgn_TkWins(tkName,tkPath,wkPath,cateID) VALUES(:tkName,:tkPath,:wkPath,:cateID)"));
        db.SetCommonParam(QStringLiteral("tkName"), tkName);
        db.SetCommonParam(QStringLiteral("tkPath"), tkPath);
        db.SetCommonParam(QStringLiteral("wkPath"), wkPath);
        db.SetCommonParam(QStringLiteral("cateID"), cateID);
        if (!db.ExecCommon())
            return false;
        // Read inside the transaction: no other insert can come between.
        tkID = db.OpenQuery(QStringLiteral("SELECT Max(tkID) FROM wdx_dsgn_TkWins")).Value(0, 0);
        return !tkID.isEmpty();
    });
    return stored ? tkID : QString();
}

QString InsertProjectWin(TWins& wins, const TProjectWinRow& row, const QString& idTail)
{
    TsysData& db = SysData();
    QString winID;
    const bool stored = db.InTransaction([&] {
        winID = db.GetFreeTimeId(QStringLiteral("wdx_dsgn_ProWins"), QStringLiteral("winID"), idTail);
        db.SetCommonSql(QStringLiteral(
            "INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,chjID,xlID,xlName,winCode,winCount,Width,Height,BeiZhu) "
            "VALUES(:winID,:proID,:winPath,:chjID,:xlID,:xlName,:winCode,:winCount,:Width,:Height,:BeiZhu)"));
        db.SetCommonParam(QStringLiteral("winID"), winID);
        BindRow(db, row);
        db.SetCommonParam(QStringLiteral("chjID"), row.chjID);
        db.SetCommonParam(QStringLiteral("xlID"), row.xlID);
        db.SetCommonParam(QStringLiteral("xlName"), row.xlName);
        // The results are written only after the insert succeeds; either failing returns false and
        // rolls back both.
        return db.ExecCommon() && WriteWinResults(wins, row.proID, winID, row.winCount);
    });
    return stored ? winID : QString();
}

bool UpdateProjectWin(TWins& wins, const TProjectWinRow& row, const QString& winID)
{
    TsysData& db = SysData();
    return db.InTransaction([&] {
        if (!DeleteResults(db, winID))
            return false;
        // proID in the condition: results written under another project's id
        // would be counted there.
        db.SetCommonSql(QStringLiteral(
            "UPDATE wdx_dsgn_ProWins SET winPath=:winPath,winCode=:winCode,winCount=:winCount,Width=:Width,"
            "Height=:Height,BeiZhu=:BeiZhu WHERE winID=:winID AND proID=:proID"));
        BindRow(db, row);
        db.SetCommonParam(QStringLiteral("winID"), winID);
        // ExecCommon is false when no row matches this winID and proID, which also rolls back the
        // deletions above.
        return db.ExecCommon() && WriteWinResults(wins, row.proID, winID, row.winCount);
    });
}

TResultSet OpenProjectWins(const QString& proID)
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_dsgn_ProWins WHERE proID=:proID"),
                               {{QStringLiteral("proID"), proID}});
}

QStringList ProjectWinCodes(const QString& proID, const QString& exceptWinID)
{
    const TResultSet rows = SysData().OpenQuery(
        QStringLiteral("SELECT winID,winCode FROM wdx_dsgn_ProWins WHERE proID=:proID"), {{QStringLiteral("proID"), proID}});
    QStringList codes;
    for (int r = 0; r < rows.RecordCount(); ++r)
        if (rows.Value(r, 0) != exceptWinID)
            codes << rows.Value(r, 1);
    return codes;
}

QString NextWinCode(const QStringList& codes)
{
    // At most nine digits keeps toInt within int range. For example, "c7 " and "C12" give "C13",
    // while "C1a" is ignored.
    static const QRegularExpression numbered(QStringLiteral("^C([0-9]{1,9})$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const QString& code : codes) {
        const QRegularExpressionMatch m = numbered.match(code.trimmed());
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    }
    // With no numbered code, highest stays 0 and the result is "C1".
    return QStringLiteral("C%1").arg(highest + 1);
}

bool HasWinCode(const QStringList& codes, const QString& code)
{
    const QString wanted = code.trimmed();
    return std::any_of(codes.cbegin(), codes.cend(), [&wanted](const QString& c) {
        return c.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}
