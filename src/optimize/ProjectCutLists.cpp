/*
 * Reads a project's stored cut lists and the glass library through the current data module and
 * turns each result row into one of the small value types of the header. Every function passes its
 * SQL and bound parameters to the Rows template, which runs the query once and maps the rows in
 * query order. The two functions keyed by a glass category first check that the id is a number,
 * and return an empty list without querying when it is not.
 */
#include "optimize/ProjectCutLists.h"

#include "data/UnitData.h"

namespace {

// Category ids are numbers; anything else matches no row.
bool CategoryKey(const QString& cateID, qlonglong& key)
{
    // Surrounding spaces are trimmed, so " 12 " gives 12, while "12a" fails and the callers skip
    // the query.
    bool isNumber = false;
    key = cateID.trimmed().toLongLong(&isNumber);
    return isNumber;
}

// Reserves once, then calls `make` for each row index, so the list keeps the order the query
// returned.
template <class Row, class Make>
QVector<Row> Rows(const QString& sql, const QVariantMap& params, Make make)
{
    const TResultSet rs = SysData().OpenQuery(sql, params);
    QVector<Row> rows;
    rows.reserve(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows.append(make(rs, r));
    return rows;
}

// Reads the column by name; a value that does not read as a number becomes 0.
double Number(const TResultSet& rs, int row, const char* column)
{
    return rs.Value(row, QString::fromLatin1(column)).toDouble();
}

} // namespace

QVector<TProfileStock> ProjectProfileStocks(const QString& proID)
{
    // Joins the project's profile rows through the selection table to the scheme's stock lengths.
    // Grouping by code, name and length gives one row per distinct stock length of a code. Code
    // and name are read by position, length by name.
    return Rows<TProfileStock>(
        QStringLiteral("SELECT wdx_dsgn_ProCl.clCode,wdx_dsgn_ProCl.clName,wdx_scm_xc.length "
                       "FROM wdx_dsgn_ProCl,wdx_scm_xc,wdx_cl_sel "
                       "WHERE wdx_dsgn_ProCl.clID=wdx_cl_sel.ID AND wdx_cl_sel.clID=wdx_scm_xc.xcID "
                       "AND proID=:proID "
                       "GROUP BY wdx_dsgn_ProCl.clCode,wdx_dsgn_ProCl.clName,wdx_scm_xc.length"),
        {{QStringLiteral("proID"), proID}}, [](const TResultSet& rs, int r) {
            return TProfileStock{rs.Value(r, 0), rs.Value(r, 1), Number(rs, r, "length")};
        });
}

QVector<TCutSize> ProjectProfileSizes(const QString& proID, const QString& code)
{
    // Summing clCount per length merges duplicates: rows {1200, 2} and {1200, 3} of one code give
    // the single size {1200, 5}.
    return Rows<TCutSize>(
        QStringLiteral("SELECT length,SUM(clCount) AS clCount FROM wdx_dsgn_ProCl "
                       "WHERE proID=:proID AND clCode=:clCode GROUP BY length"),
        {{QStringLiteral("proID"), proID}, {QStringLiteral("clCode"), code}},
        [](const TResultSet& rs, int r) { return TCutSize{Number(rs, r, "length"), Number(rs, r, "clCount")}; });
}

QVector<TGlassCategory> ProjectGlassCategories(const QString& proID)
{
    return Rows<TGlassCategory>(
        QStringLiteral("SELECT wdx_scm_BoliCate.cateName,wdx_scm_BoliCate.cateID "
                       "FROM wdx_dsgn_ProBls,wdx_scm_BoliCate "
                       "WHERE wdx_dsgn_ProBls.blID=wdx_scm_BoliCate.CateID AND wdx_dsgn_ProBls.proID=:proID "
                       "GROUP BY wdx_scm_BoliCate.cateName,wdx_scm_BoliCate.cateID"),
        {{QStringLiteral("proID"), proID}}, [](const TResultSet& rs, int r) {
            return TGlassCategory{rs.Value(r, QStringLiteral("cateID")), rs.Value(r, QStringLiteral("cateName"))};
        });
}

// The category id is bound as a number, matching how the category lists are compared elsewhere;
// sheets come back ordered by houdu.
QVector<TGlassSheet> GlassSheets(const QString& cateID)
{
    qlonglong key = 0;
    if (!CategoryKey(cateID, key))
        return {};
    return Rows<TGlassSheet>(
        QStringLiteral("SELECT blID,length,width,houdu FROM wdx_scm_Boli WHERE CateID=:cateID ORDER BY houdu"),
        {{QStringLiteral("cateID"), key}}, [](const TResultSet& rs, int r) {
            return TGlassSheet{rs.Value(r, QStringLiteral("blID")), Number(rs, r, "length"), Number(rs, r, "width"),
                               rs.Value(r, QStringLiteral("houdu"))};
        });
}

QVector<TGlassPane> ProjectGlassPanes(const QString& proID, const QString& cateID)
{
    qlonglong key = 0;
    if (!CategoryKey(cateID, key))
        return {};
    // Only rows flagged 'BL' count. Grouping by window code, length and width sums blCount into
    // sl, so equal panes of one window type make one row.
    return Rows<TGlassPane>(
        QStringLiteral("SELECT wdx_dsgn_ProWins.winCode,length,wdx_dsgn_ProBls.width,SUM(blCount) AS sl "
                       "FROM wdx_dsgn_ProBls,wdx_dsgn_ProWins "
                       "WHERE wdx_dsgn_ProBls.winID=wdx_dsgn_ProWins.winID AND blID=:cateID "
                       "AND wdx_dsgn_ProBls.proID=:proID AND wdx_dsgn_ProBls.flag='BL' "
                       "GROUP BY winCode,length,wdx_dsgn_ProBls.width"),
        {{QStringLiteral("cateID"), key}, {QStringLiteral("proID"), proID}}, [](const TResultSet& rs, int r) {
            // Width is read by position because the query selects it qualified by its table.
            return TGlassPane{rs.Value(r, 0), Number(rs, r, "length"), rs.Value(r, 2).toDouble(), Number(rs, r, "sl")};
        });
}
