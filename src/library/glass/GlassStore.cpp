/*
 * Wraps the SQL for glass kinds (wdx_scm_boliCate, keyed by cateID) and their sheets
 * (wdx_scm_boli, keyed by blID and linked by CateID). Reads go through SysData().OpenQuery and
 * writes through ExecBound. Each statement's :markers are named after the keys of the record the
 * caller passes. GlassKindUsage collects the names of rows that still refer to a kind.
 */
#include "library/glass/GlassStore.h"

#include "data/UnitData.h"

TResultSet OpenGlassKinds()
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_scm_boliCate"));
}

TResultSet OpenGlassSheets(const QString& cateID)
{
    // The kind id is bound as a parameter, not pasted into the text.
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_scm_boli WHERE CateID=:CateID"),
                               {{QStringLiteral("CateID"), cateID}});
}

bool InsertGlassKind(const TRecord& kind)
{
    return ExecBound(QStringLiteral("INSERT INTO wdx_scm_boliCate(cateName) VALUES(:cateName)"), kind);
}

bool UpdateGlassKind(const TRecord& kind)
{
    // The :cateID marker matches the key kept by the kind edit dialog through SetRow.
    return ExecBound(QStringLiteral("UPDATE wdx_scm_boliCate SET cateName=:cateName WHERE CateID=:cateID"), kind);
}

bool DeleteGlassKind(const QString& cateID)
{
    return ExecBound(QStringLiteral("DELETE FROM wdx_scm_boliCate WHERE cateID=:cateID"),
                     {{QStringLiteral("cateID"), cateID}});
}

bool InsertGlassSheet(const TRecord& sheet)
{
    // CateID is not one of the dialog's fields; the add dialog supplies it through Keep.
    return ExecBound(QStringLiteral("INSERT INTO wdx_scm_boli(length,width,houdu,color,price,CateID) "
                                    "VALUES(:length,:width,:houdu,:color,:price,:CateID)"),
                     sheet);
}

bool UpdateGlassSheet(const TRecord& sheet)
{
    // CateID is not set, so an update never moves a sheet to another kind; blID comes from the
    // kept row id.
    return ExecBound(QStringLiteral("UPDATE wdx_scm_boli SET length=:length,width=:width,houdu=:houdu,"
                                    "color=:color,price=:price WHERE blID=:blID"),
                     sheet);
}

bool DeleteGlassSheet(const QString& blID)
{
    return ExecBound(QStringLiteral("DELETE FROM wdx_scm_boli WHERE blID=:blID"), {{QStringLiteral("blID"), blID}});
}

QVector<TUsage> GlassKindUsage(const QString& cateID)
{
    const TRecord id{{QStringLiteral("cateID"), cateID}};
    // Collects the names of the scheme types that link the kind through wdx_cl_boli, sorted.
    const QStringList schemes = QueryTexts(
        QStringLiteral("SELECT t.tyNM FROM wdx_cl_boli b, wdx_cl_selType t "
                       "WHERE b.tyID=t.tyID AND b.cateID=:cateID ORDER BY t.tyNM"),
        id);
    // Collects the project names from two design tables. Both subqueries bind the same :cateID
    // marker, and the IN keeps each project once.
    const QStringList projects = QueryTexts(
        QStringLiteral("SELECT proName FROM wdx_Project WHERE proID IN "
                       "(SELECT proID FROM wdx_dsgn_ProBls WHERE blID=:cateID "
                       "UNION SELECT proID FROM wdx_dsgn_ProBlCut WHERE blCateID=:cateID) ORDER BY proName"),
        id);
    // Both kinds are returned even when empty; UsageQuestion drops the empty ones.
    return {{QStringLiteral("材料方案"), schemes}, {QStringLiteral("工程"), projects}};
}
