/*
 * Decides whether a stored template is one the database was seeded with, and deletes templates by
 * ID.
 */
#include "design/FrameTemplateStore.h"

#include "data/UnitData.h"
#include "design/FrameTemplate.h"
#include "design/FrameTemplateSeed.h"
#include "storage/CipherError.h"

bool IsBuiltinFrameTemplate(const QString& gjID, const CipherKeys& keys)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT GJName,GJPath,cateID FROM wdx_dsgn_Tkdy WHERE GJID=:GJID"), {{QStringLiteral("GJID"), gjID}});
    if (rs.IsEmpty())
        return false;
    QString document;
    try {
        // Text that cannot be deciphered counts as not built-in instead of reaching the caller as
        // CipherError.
        document = DecodeFrameTemplate(rs.Value(0, QStringLiteral("GJPath")), keys);
    } catch (const CipherError&) {
        return false;
    }
    // Compares with freshly built seed documents, so a built-in whose row was edited no longer
    // matches.
    return MatchesBuiltinFrameTemplate(rs.Value(0, QStringLiteral("cateID")).toInt(), rs.Value(0, QStringLiteral("GJName")),
                                       document);
}

bool DeleteFrameTemplate(const QString& gjID)
{
    TsysData& data = SysData();
    data.SetCommonSql(QStringLiteral("DELETE FROM wdx_dsgn_Tkdy WHERE GJID=:GJID"));
    data.SetCommonParam(QStringLiteral("GJID"), gjID);
    return data.ExecCommon();
}
