/*
 * Lists and captions the window rows of a project, and deletes one window together with the rows
 * computed from it, in one transaction.
 */
#include "app/ProjectWindows.h"

#include "calc/WinStore.h"
#include "data/UnitData.h"

namespace {

// Rows computed from a window, deleted with it.
const char* const kDependants[] = {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"};

bool DeleteByWinID(const QString& table, const QString& winID, bool mustExist)
{
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral("DELETE FROM %1 WHERE winID=:winID").arg(table));
    db.SetCommonParam(QStringLiteral("winID"), winID);
    const int rows = db.ExecCommonRows();
    // With mustExist, at least one row must be deleted; otherwise zero rows is accepted and only a
    // negative count fails. For example, a window never calculated has no wdx_dsgn_ProCl rows,
    // gives 0, and passes.
    return mustExist ? rows > 0 : rows >= 0;
}

} // namespace

TResultSet OpenProjectWindows(const QString& proID)
{
    return OpenProjectWins(proID);
}

QString WindowCaption(const TResultSet& rows, int row)
{
    return QStringLiteral("%1-%2×%3×%4")
        .arg(rows.Value(row, QStringLiteral("winCode")), rows.Value(row, QStringLiteral("Width")),
             rows.Value(row, QStringLiteral("Height")), rows.Value(row, QStringLiteral("winCount")));
}

bool DeleteProjectWindow(const QString& winID)
{
    return SysData().InTransaction([&] {
        // The window row goes first and must be found; its dependant tables may have no rows for
        // it.
        if (!DeleteByWinID(QStringLiteral("wdx_dsgn_ProWins"), winID, true))
            return false;
        for (const char* table : kDependants)
            if (!DeleteByWinID(QString::fromLatin1(table), winID, false))
                return false;
        return true;
    });
}
