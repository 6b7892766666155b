/*
 * Stores the plans one optimization run produces for a project, in the profile or the glass table
 * chosen at construction. A store call refuses an empty result. Replace then compares the plan
 * with what this run already stored for the key, and in one transaction deletes the key's stored
 * rows and saves the new plan. m_stored records each key this run stored. DropUnreplaced relies on
 * that record to delete the project's plans for every other key.
 */
#include "optimize/RunPlans.h"

#include "data/UnitData.h"
#include "optimize/D1Ga.h"
#include "optimize/UnitD2Rect.h"

TRunPlans::TRunPlans(TKind kind, QString proID)
    : m_proID(std::move(proID)),
      m_table(kind == TKind::Profile ? QStringLiteral("wdx_dsgn_ProXcCut") : QStringLiteral("wdx_dsgn_ProBlCut")),
      m_keyColumn(kind == TKind::Profile ? QStringLiteral("clCode") : QStringLiteral("blCateID"))
{
}

TPlanOutcome TRunPlans::StoreProfile(const TProfileJob& job, const TD1Ga& finished)
{
    const TD1Result* found = finished.Result();
    // Without a result or with no patterns nothing is written.
    if (!found || found->GeneArr.isEmpty())
        return TPlanOutcome::NoPlan;
    const TD1Result rst = ProfilePlanResult(job, *found);
    return Replace(job.code, ProfilePlanRow(rst), [&] {
        return TD2File::SaveToFileD1(job.rawArr, job.eleArr, job.prm, rst, m_proID, job.code);
    });
}

TPlanOutcome TRunPlans::StoreGlass(const TGlassJob& job, const TD2Rect& finished)
{
    const TD2RSchame& schame = finished.BestSchame();
    if (schame.isEmpty())
        return TPlanOutcome::NoPlan;
    return Replace(job.cateID, GlassPlanRow(schame), [&] {
        return TD2File::SaveToFile(job.rawArr, job.eleArr, job.prm, schame, m_proID, job.cateID);
    });
}

TPlanOutcome TRunPlans::Replace(const QString& key, const TPlanRow& row, const std::function<bool()>& save)
{
    const auto earlier = m_stored.constFind(key);
    // Only a plan stored earlier in this run is compared. A plan from before the run is deleted
    // whatever its rank, so the run's first plan for a key always replaces it.
    if (earlier != m_stored.constEnd() && !ReplacesStoredPlan(*earlier, row))
        return TPlanOutcome::Kept;
    // The delete comes first, so the save finds no row and inserts. If either step fails, the
    // transaction reports false and m_stored is left as it was.
    if (!SysData().InTransaction([&] { return DeletePlan(key) && save(); }))
        return TPlanOutcome::Failed;
    m_stored.insert(key, row);
    return TPlanOutcome::Stored;
}

bool TRunPlans::DropUnreplaced()
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE proID=:proID").arg(m_keyColumn, m_table),
        {{QStringLiteral("proID"), m_proID}});
    // When the query cannot be read nothing is deleted.
    if (!rs.IsOpen())
        return false;
    QStringList stale;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString key = rs.Value(r, 0);
        // A key can appear on several rows; it is collected once.
        if (!m_stored.contains(key) && !stale.contains(key))
            stale << key;
    }
    if (stale.isEmpty())
        return true;
    return SysData().InTransaction([&] {
        for (const QString& key : stale)
            if (!DeletePlan(key))
                return false;
        return true;
    });
}

bool TRunPlans::DeletePlan(const QString& key)
{
    SysData().SetCommonSql(
        QStringLiteral("DELETE FROM %1 WHERE proID=:proID AND %2=:key").arg(m_table, m_keyColumn));
    SysData().SetCommonParam(QStringLiteral("proID"), m_proID);
    SysData().SetCommonParam(QStringLiteral("key"), key);
    // Zero deleted rows still count as success, so a key with no stored plan does not fail the
    // transaction.
    return SysData().ExecCommonRows() >= 0;
}
