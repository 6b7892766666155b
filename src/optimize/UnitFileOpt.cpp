/*
 * Keeps cutting-plan documents in the project tables. A save writes the plan's text together with
 * its rank values, inserting a row when there is none and updating one only when
 * ReplacesStoredPlan prefers the new plan. An open reads the text of one row, found by its id, and
 * parses it. Profile plans are keyed by code and glass plans by numeric category id.
 */
#include "optimize/UnitFileOpt.h"

#include "data/UnitData.h"
#include "storage/DocNumber.h"

namespace {

// Inserts the plan, or replaces the stored one when the new one is better.
// `table` and `keyColumn` are constants of this file; the key values are bound.
bool StorePlan(const QString& table, const QString& keyColumn, const QVariant& key, const QString& proID,
               const QString& text, const TPlanRow& row)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT uli,cutC FROM %1 WHERE proID=:proID AND %2=:key").arg(table, keyColumn),
        {{QStringLiteral("proID"), proID}, {QStringLiteral("key"), key}});
    // If the lookup cannot be read, nothing is written.
    if (!rs.IsOpen())
        return false;
    // With no row for the key the plan is inserted; otherwise it is ranked against the stored one.
    if (rs.Eof()) {
        SysData().SetCommonSql(QStringLiteral("INSERT INTO %1(proID,%2,uli,cutC,cutFA) VALUES(:proID,:%2,:uli,:cutC,:cutFA)")
                                   .arg(table, keyColumn));
    } else {
        const TPlanRow stored{rs.FieldByName(QStringLiteral("uli")).toDouble(),
                              rs.FieldByName(QStringLiteral("cutC")).toInt()};
        // A plan that does not rank better returns false, the same answer the caller gets for a
        // failed write.
        if (!ReplacesStoredPlan(stored, row))
            return false;
        SysData().SetCommonSql(
            QStringLiteral("UPDATE %1 SET uli=:uli,cutC=:cutC,cutFA=:cutFA WHERE proID=:proID AND %2=:%2")
                .arg(table, keyColumn));
    }
    SysData().SetCommonParam(QStringLiteral("proID"), proID);
    // The parameter is named after the key column to match the ":%2" placeholder, and the key is
    // bound as text.
    SysData().SetCommonParam(keyColumn, key.toString());
    SysData().SetCommonParam(QStringLiteral("uli"), FormatDocReal(row.uli));
    SysData().SetCommonParam(QStringLiteral("cutC"), QString::number(row.cutC));
    SysData().SetCommonParam(QStringLiteral("cutFA"), text);
    return SysData().ExecCommon();
}

// The stored document of row `id`; empty when there is none.
QString StoredPlan(const QString& table, const QString& keyColumn, const QString& id)
{
    // Row ids must be numbers; anything else yields no document and no query is run.
    bool isNumber = false;
    const qlonglong key = id.toLongLong(&isNumber);
    if (!isNumber)
        return {};
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cutFA FROM %1 WHERE %2=:id").arg(table, keyColumn), {{QStringLiteral("id"), key}});
    return rs.FieldByName(QStringLiteral("cutFA"));
}

} // namespace

bool ReplacesStoredPlan(const TPlanRow& stored, const TPlanRow& fresh)
{
    // Higher utilisation wins first; on a tie, fewer patterns win. Stored {85.2, 4} against fresh
    // {85.2, 3} is replaced, while equal rows are kept.
    return stored.uli < fresh.uli || (stored.uli == fresh.uli && stored.cutC > fresh.cutC);
}

bool TD2File::SaveToFileD1(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm,
                           const TD1Result& rst, const QString& _proID, const QString& _clID)
{
    return StorePlan(QStringLiteral("wdx_dsgn_ProXcCut"), QStringLiteral("clCode"), _clID, _proID,
                     ProfilePlanText(rawArr, eleArr, prm, rst), ProfilePlanRow(rst));
}

bool TD2File::SaveToFile(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                         const TD2RSchame& Schame, const QString& _proID, const QString& _blCateID)
{
    // The category id is compared as a number.
    bool isNumber = false;
    const qlonglong category = _blCateID.toLongLong(&isNumber);
    // An id that is not a number stores nothing and returns false.
    if (!isNumber)
        return false;
    return StorePlan(QStringLiteral("wdx_dsgn_ProBlCut"), QStringLiteral("blCateID"), category, _proID,
                     GlassPlanText(rawArr, eleArr, prm, Schame), GlassPlanRow(Schame));
}

bool TD2File::OpenFileD1(TD1RawArr& rawArr, TD1EleArr& eleArr, TD1Prm& prm, TD1Result& rst, const QString& _cutID)
{
    const QString text = StoredPlan(QStringLiteral("wdx_dsgn_ProXcCut"), QStringLiteral("cutID"), _cutID);
    // An empty text stops before the reader, so the outputs stay untouched.
    return !text.isEmpty() && ReadProfilePlan(text, rawArr, eleArr, prm, rst);
}

bool TD2File::OpenFile(TD2RRawArr& rawArr, TD2REleArr& eleArr, TD2RPrm& prm, TD2RSchame& Schame, const QString& _pyID)
{
    const QString text = StoredPlan(QStringLiteral("wdx_dsgn_ProBlCut"), QStringLiteral("pyID"), _pyID);
    return !text.isEmpty() && ReadGlassPlan(text, rawArr, eleArr, prm, Schame);
}
