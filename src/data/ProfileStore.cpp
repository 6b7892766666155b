/*
 * Reads and writes the profile rows of wdx_scm_xc, where a main profile has parID 0 and an
 * auxiliary profile holds its main profile's xcID in parID. The reads go through Profiles, which
 * runs one SELECT with a condition from the caller and turns each row into a TProfile through
 * ProfileAt. InsertProfile checks the code and takes the next id in one transaction, while the
 * copies shift every copied xcID by an offset taken from GetNextId. Uses finds which material
 * schemes and project cut lists still point at the chosen profiles.
 */
#include "data/ProfileStore.h"

#include "data/CommonCommand.h"
#include "data/UnitData.h"

namespace {

// ProfileAt reads these columns by name, so their order here does not matter; a column missing
// from a result reads as empty text.
const QString kColumns = QStringLiteral(
    "xcID,xcCode,xcName,length,color,parID,mizh,bihou,xcCate,chVal,zcMin,zcChVal,price,fcSl");

TProfile ProfileAt(const TResultSet& rs, int row)
{
    TProfile p;
    p.xcID = rs.Value(row, QStringLiteral("xcID"));
    p.parID = rs.Value(row, QStringLiteral("parID"));
    p.xcCode = rs.Value(row, QStringLiteral("xcCode"));
    p.xcName = rs.Value(row, QStringLiteral("xcName"));
    p.length = rs.Value(row, QStringLiteral("length"));
    p.mizh = rs.Value(row, QStringLiteral("mizh"));
    p.color = rs.Value(row, QStringLiteral("color"));
    p.bihou = rs.Value(row, QStringLiteral("bihou"));
    p.price = rs.Value(row, QStringLiteral("price"));
    p.zcMin = rs.Value(row, QStringLiteral("zcMin"));
    p.fcSl = rs.Value(row, QStringLiteral("fcSl"));
    p.xcCate = rs.Value(row, QStringLiteral("xcCate"));
    p.chVal = rs.Value(row, QStringLiteral("chVal"));
    return p;
}

// The condition may end in an ORDER BY, as in LoadSeriesProfiles. A failed query gives an empty
// set and so an empty list.
QVector<TProfile> Profiles(const QString& where, const QVariantMap& params)
{
    const TResultSet rs =
        SysData().OpenQuery(QStringLiteral("SELECT %1 FROM wdx_scm_xc WHERE %2").arg(kColumns, where), params);
    QVector<TProfile> list;
    for (int r = 0; r < rs.RecordCount(); ++r)
        list << ProfileAt(rs, r);
    return list;
}

// `profiles` is a condition on wdx_scm_xc (alias x) that picks the profiles.
TProfileUses Uses(const QString& profiles, const TCommonParams& params)
{
    TProfileUses uses;
    // A scheme is found through wdx_cl_sel.clID, which holds the profile's xcID. A scheme name
    // repeats once for each matching selection row, because the query has no DISTINCT.
    uses.schemes = QueryTexts(QStringLiteral("SELECT t.tyNM FROM wdx_cl_sel s, wdx_cl_selType t, wdx_scm_xc x "
                                             "WHERE s.tyID=t.tyID AND s.clID=x.xcID AND %1 ORDER BY t.tyNM")
                                  .arg(profiles),
                              params);
    // A project is reached one step further: its cut line's clID names a wdx_cl_sel row, and that
    // row's clID names the profile.
    uses.projects = QueryTexts(QStringLiteral("SELECT p.proName FROM wdx_Project p, wdx_dsgn_ProCl c, wdx_cl_sel s, "
                                              "wdx_scm_xc x WHERE c.proID=p.proID AND c.clID=s.ID AND s.clID=x.xcID "
                                              "AND %1 ORDER BY p.proName")
                                   .arg(profiles),
                               params);
    return uses;
}

} // namespace

QVector<TProfileGroup> LoadSeriesProfiles(const QString& seriesId)
{
    QVector<TProfileGroup> groups;
    // The auxiliary profiles are picked by parID alone, with one extra query for each main
    // profile.
    for (const TProfile& main : Profiles(QStringLiteral("parID=0 AND xlID=:id ORDER BY xcCate,xcCode ASC"),
                                         {{QStringLiteral("id"), seriesId}}))
        groups.push_back({main, Profiles(QStringLiteral("parID=:id"), {{QStringLiteral("id"), main.xcID}})});
    return groups;
}

std::optional<TProfile> LoadProfile(const QString& profileId)
{
    // xcID is the table's integer primary key, so at most one row matches.
    const QVector<TProfile> found = Profiles(QStringLiteral("xcID=:id"), {{QStringLiteral("id"), profileId}});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QStringList SeriesCodes(const QString& seriesId)
{
    // Main and auxiliary profiles both count. Values are read by column index 0, the only selected
    // column.
    const TResultSet rs = SysData().OpenQuery(QStringLiteral("SELECT distinct xcCode FROM wdx_scm_xc WHERE xlID=:id"),
                                              {{QStringLiteral("id"), seriesId}});
    QStringList codes;
    for (int r = 0; r < rs.RecordCount(); ++r)
        codes << rs.Value(r, 0);
    return codes;
}

bool ProfileCodeTaken(const TProfile& p, const QString& seriesId)
{
    // A new profile has no id yet; none is 0.
    QVariantMap params{{QStringLiteral("code"), p.xcCode.trimmed()},
                       {QStringLiteral("id"), p.xcID.isEmpty() ? QStringLiteral("0") : p.xcID}};
    QString others;
    // An auxiliary code is compared only with the rows under the same parID, whatever their
    // series. A main code is compared with the main profiles of the series. For example, a new
    // main profile with code "A1" in series 5 runs "parID=0 AND xlID=5 AND xcCode='A1' AND
    // xcID<>0".
    if (p.IsAux()) {
        others = QStringLiteral("parID=:parent");
        params.insert(QStringLiteral("parent"), p.parID);
    } else {
        others = QStringLiteral("parID=0 AND xlID=:series");
        params.insert(QStringLiteral("series"), seriesId);
    }
    const QString sql = QStringLiteral("SELECT xcID FROM wdx_scm_xc WHERE %1 AND xcCode=:code AND xcID<>:id");
    return !SysData().OpenQuery(sql.arg(others), params).IsEmpty();
}

QString InsertProfile(const TProfile& p, const QString& seriesId)
{
    QString id;
    const bool aux = p.IsAux();
    // Checked in the transaction: no other save can take the code between.
    const bool stored = SysData().InTransaction([&] {
        if (ProfileCodeTaken(p, seriesId))
            return false;
        // The id is taken inside the transaction, right after the code check and before the
        // INSERT.
        id = SysData().GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID"));
        // xcCate and chVal are not written, so they stay empty. A main profile is forced to parID
        // 0, zcMin 0 and fcSl 1, whatever the TProfile holds.
        return ExecBound(
        QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,zcMin,price,fcSl) "
                       "VALUES(:xcID,:xcCode,:xcName,:length,:mizh,:xlID,:color,:bihou,:parID,:zcMin,:price,:fcSl)"),
        {{"xcID", id}, {"xcCode", p.xcCode}, {"xcName", p.xcName}, {"length", p.length}, {"mizh", p.mizh},
         {"xlID", seriesId}, {"color", p.color}, {"bihou", p.bihou}, {"parID", aux ? p.parID : QStringLiteral("0")},
         {"zcMin", aux ? p.zcMin : QStringLiteral("0")}, {"price", p.price},
         {"fcSl", aux ? p.fcSl : QStringLiteral("1")}});
    });
    // When the lambda returns false because the code is taken or the INSERT fails, the caller gets
    // an empty id.
    return stored ? id : QString();
}

bool UpdateProfile(const TProfile& p)
{
    // xlID and parID are never written here, so a profile stays in its series and under its main
    // profile.
    TCommonParams params{{"xcCode", p.xcCode}, {"xcName", p.xcName}, {"length", p.length}, {"mizh", p.mizh},
                         {"color", p.color},   {"bihou", p.bihou},   {"price", p.price},   {"xcID", p.xcID}};
    // A main profile's fcSl is left out of the statement, so its stored value remains.
    if (!p.IsAux()) {
        params.insert(QStringLiteral("zcMin"), QStringLiteral("0"));
        return ExecBound(
            QStringLiteral("UPDATE wdx_scm_xc SET xcCode=:xcCode,xcName=:xcName,length=:length,mizh=:mizh,"
                           "color=:color,bihou=:bihou,zcMin=:zcMin,price=:price WHERE xcID=:xcID"),
            params);
    }
    params.insert(QStringLiteral("zcMin"), p.zcMin);
    params.insert(QStringLiteral("fcSl"), p.fcSl);
    return ExecBound(
        QStringLiteral("update wdx_scm_xc SET xcCode=:xcCode,xcName=:xcName,length=:length,mizh=:mizh,"
                       "color=:color,bihou=:bihou,zcMin=:zcMin,price=:price,fcSl=:fcSl WHERE xcID=:xcID"),
        params);
}

bool DeleteProfile(const QString& profileId)
{
    // Only this row is removed. Auxiliary rows whose parID names it are left as they are.
    return ExecBound(QStringLiteral("DELETE FROM wdx_scm_xc WHERE xcID=:xcID"), {{"xcID", profileId}});
}

bool CopyProfile(const QString& profileId)
{
    // The offset is above every existing id, so source id + offset is free.
    const QString offset = SysData().GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID"));
    // For example, a next id of 500 and a source xcID of 42 give a copy with xcID 542. The copy
    // keeps the source's parID and series.
    return ExecBound(
        QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,"
                       "zcMin,zcChVal,price,fcSl) SELECT xcID+:n,xcCode,xcName,length,mizh,xlID,color,bihou,"
                       "parID,xcCate,zcMin,zcChVal,price,fcSl FROM wdx_scm_xc WHERE xcID=:xcID"),
        {{"n", offset}, {"xcID", profileId}});
}

bool CopySeriesProfiles(const QString& fromSeries, const QString& toSeries)
{
    // For example, with n = 500, a main profile 10 becomes 510, and an auxiliary row with parID 10
    // gets parID 510. Main profiles keep parID 0.
    const QString offset = SysData().GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID"));
    // An auxiliary profile whose main profile is not in the series keeps its
    // parent: shifting it would point at an id a later profile may receive.
    return ExecBound(
        QStringLiteral(
            "INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,zcMin,price,fcSl) "
            "SELECT xcID+:n,xcCode,xcName,length,mizh,:target,color,bihou,"
            "CASE WHEN parID=0 THEN parID "
            "WHEN parID IN (SELECT xcID FROM wdx_scm_xc WHERE xlID=:source) THEN parID+:n ELSE parID END,"
            "zcMin,price,fcsl FROM wdx_scm_xc WHERE xlID=:source"),
        {{"n", offset}, {"target", toSeries}, {"source", fromSeries}});
}

bool SetSeriesPrice(const QString& seriesId, const QString& price)
{
    // Every row of the series changes, main and auxiliary alike.
    return ExecBound(QStringLiteral("UPDATE wdx_scm_xc SET price=:price WHERE xlID=:xlID"),
                     {{"price", price}, {"xlID", seriesId}});
}

bool SetSeriesColor(const QString& seriesId, const QString& color)
{
    return ExecBound(QStringLiteral("UPDATE wdx_scm_xc SET color=:color WHERE xlID=:xlID"),
                     {{"color", color}, {"xlID", seriesId}});
}

bool DeleteSeriesProfiles(const QString& seriesId)
{
    // A negative result from ExecCommonWith is treated as a failure. Zero rows deleted still
    // counts as success.
    return ExecCommonWith(QStringLiteral("DELETE FROM wdx_scm_xc WHERE xlID=:xlID"), {{"xlID", seriesId}}) >= 0;
}

TProfileUses ProfileUses(const QString& profileId)
{
    // The condition uses the alias x that both Uses queries give wdx_scm_xc.
    return Uses(QStringLiteral("x.xcID=:id"), {{QStringLiteral("id"), profileId}});
}

TProfileUses SeriesProfileUses(const QString& seriesId)
{
    return Uses(QStringLiteral("x.xlID=:id"), {{QStringLiteral("id"), seriesId}});
}
