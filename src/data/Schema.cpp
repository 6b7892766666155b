/*
 * Describes every table of the database as a list of typed columns and turns that list into SQLite
 * statements. Create runs all of them in one transaction: each table with its triggers, then the
 * views, then default rows in three settings tables, then an optional seed callback. Any failure
 * rolls everything back, so the database ends up either complete or without any of it.
 */
#include "data/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Schema {

namespace {

using T = ColumnType;

QString ColumnSql(const Column& c)
{
    const QString n = QString::fromLatin1(c.name);
    switch (c.type) {
    // Text compares without regard to case, as the queries of the forms
    // expect: a code "a1" finds "A1", and grouping merges the two.
    case T::Text:
    case T::Memo:
    case T::Date:
        // Date is stored as text too, and NOCASE also sets how equality, ORDER BY and GROUP BY
        // compare values in these columns.
        return n + QStringLiteral(" TEXT COLLATE NOCASE");
    case T::TextKey:
        // The key uses the column's collation, so "a1" and "A1" count as the same key.
        return n + QStringLiteral(" TEXT COLLATE NOCASE PRIMARY KEY");
    case T::AutoKey:
        // AUTOINCREMENT keeps SQLite from reusing the id of a deleted row.
        return n + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    // An INTEGER PRIMARY KEY is the table's rowid, so for wdx_scm_xc the triggers' rowid is xcID.
    case T::IntegerKey:
        return n + QStringLiteral(" INTEGER PRIMARY KEY");
    case T::Integer:
    case T::Number: {
        // Values arrive as text: the column affinity turns decimal text into a
        // number; anything else but an empty text must fail the statement.
        const QString affinity = c.type == T::Integer ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
        // For example, '12.5' in a REAL column is stored as real 12.5 and passes, while 'abc'
        // stays text and fails the CHECK. An empty text passes here, and the trigger then turns it
        // into NULL.
        return QStringLiteral("%1 %2 CHECK (%1 IS NULL OR %1 = '' OR typeof(%1) IN ('integer','real'))")
            .arg(n, affinity);
    }
    }
    // Only reached for a type that no case above handles; the column then has no type or
    // constraint.
    return n;
}

// An empty text written to a numeric column is stored as NULL.
QStringList EmptyToNullTriggers(const Table& t)
{
    QStringList sets;
    // Each numeric column gets one assignment, so a single UPDATE clears all of them at once.
    for (const Column& c : t.columns)
        if (c.type == T::Integer || c.type == T::Number)
            sets << QStringLiteral("%1 = NULLIF(%1, '')").arg(QString::fromLatin1(c.name));
    // A table without numeric columns, such as wdx_scm_wujPtCate, gets no triggers.
    if (sets.isEmpty())
        return {};
    const QString table = QString::fromLatin1(t.name);
    // The triggers run after the row is written and find it again by rowid, so they work for
    // tables with or without an integer key.
    const QString body = QStringLiteral("BEGIN UPDATE %1 SET %2 WHERE rowid = NEW.rowid; END")
                             .arg(table, sets.join(QStringLiteral(", ")));
    return {
        QStringLiteral("CREATE TRIGGER %1_empty_ins AFTER INSERT ON %1 %2").arg(table, body),
        QStringLiteral("CREATE TRIGGER %1_empty_upd AFTER UPDATE ON %1 %2").arg(table, body),
    };
}

} // namespace

const QVector<Table>& Tables()
{
    // The tables are built once on first use and shared by every caller. CreateStatements and
    // EmptyToNullTriggers read their column types.
    static const QVector<Table> tables = {
        {"wdx_Project", {{"proID", T::TextKey}, {"proCode", T::Text}, {"proName", T::Text},
                         {"custName", T::Text}, {"begDt", T::Date}, {"endDt", T::Date},
                         {"LXR", T::Text}, {"LXDH", T::Text}, {"KHDZ", T::Text}}},
        {"wdx_dsgn_ProWins", {{"winID", T::TextKey}, {"proID", T::Text}, {"winPath", T::Memo},
                              {"chjID", T::Integer}, {"xlID", T::Integer}, {"xlName", T::Text},
                              {"winCode", T::Text}, {"winCount", T::Number}, {"Width", T::Number},
                              {"Height", T::Number}, {"BeiZhu", T::Text}, {"PJID", T::Integer}}},
        {"wdx_dsgn_ProCl", {{"proID", T::Text}, {"winID", T::Text}, {"clID", T::Integer},
                            {"clCode", T::Text}, {"clName", T::Text}, {"length", T::Number},
                            {"clCount", T::Number}, {"Angl1", T::Text}, {"Angl2", T::Text}}},
        {"wdx_dsgn_ProBls", {{"proID", T::Text}, {"winID", T::Text}, {"blID", T::Integer},
                             {"length", T::Number}, {"width", T::Number}, {"blCount", T::Number},
                             {"cateType", T::Text}, {"polPs", T::Text}, {"flag", T::Text}}},
        {"wdx_dsgn_ProPJ", {{"proID", T::Text}, {"winID", T::Text}, {"wjID", T::Integer},
                            {"pjCount", T::Integer}}},
        {"wdx_dsgn_ProXcCut", {{"cutID", T::AutoKey}, {"proID", T::Text}, {"clCode", T::Text},
                               {"uli", T::Number}, {"cutC", T::Integer}, {"cutFA", T::Memo}}},
        {"wdx_dsgn_ProBlCut", {{"pyID", T::AutoKey}, {"proID", T::Text}, {"blCateID", T::Integer},
                               {"uli", T::Number}, {"cutC", T::Integer}, {"cutFA", T::Memo}}},
        {"wdx_dsgn_ProFei", {{"JGF", T::Number}, {"AZF", T::Number}, {"JXF", T::Number},
                             {"SDF", T::Number}, {"YSF", T::Number}, {"GLF", T::Number},
                             {"QTF", T::Number}}},
        {"wdx_dsgn_SysSet", {{"cmpName", T::Text}, {"blade", T::Number}, {"JQD", T::Integer},
                             {"BLJQD", T::Integer}, {"OptT1", T::Integer}, {"OptT2", T::Integer},
                             {"blYs", T::Integer}, {"LXFS", T::Text}}},
        {"wdx_dsgn_SysChj", {{"kcj", T::Integer}, {"tcj", T::Integer}, {"scj", T::Integer},
                             {"ytcj", T::Integer}}},
        {"wdx_dsgn_Tkdy", {{"GJID", T::AutoKey}, {"GJName", T::Text}, {"GJPath", T::Memo},
                           {"cateID", T::Integer}}},
        {"wdx_dsgn_TkWins", {{"tkID", T::AutoKey}, {"tkName", T::Text}, {"tkPath", T::Memo},
                             {"wkPath", T::Memo}, {"cateID", T::Integer}}},
        {"wdx_dsgn_wujPtCate", {{"fjID", T::AutoKey}, {"fjName", T::Text}}},
        {"wdx_dsgn_wujPt", {{"ptID", T::AutoKey}, {"fjID", T::Integer}, {"wjID", T::Integer},
                            {"wjCount", T::Integer}, {"bz", T::Text}, {"winGjID", T::Integer}}},
        {"wdx_scm_sup", {{"supID", T::IntegerKey}, {"shortName", T::Text}}},
        {"wdx_scm_xclb", {{"cateID", T::IntegerKey}, {"cateName", T::Text}, {"flag", T::Text},
                          {"supID", T::Integer}}},
        {"wdx_scm_xc", {{"xcID", T::IntegerKey}, {"xcCode", T::Text}, {"xcName", T::Text},
                        {"length", T::Number}, {"mizh", T::Number}, {"xlID", T::Integer},
                        {"color", T::Text}, {"bihou", T::Number}, {"parID", T::Integer},
                        {"xcCate", T::Text}, {"chVal", T::Number}, {"zcMin", T::Number},
                        {"zcChVal", T::Integer}, {"price", T::Number}, {"fcSl", T::Number}}},
        {"wdx_scm_boliCate", {{"cateID", T::AutoKey}, {"cateName", T::Text}}},
        {"wdx_scm_boli", {{"blID", T::AutoKey}, {"length", T::Number}, {"width", T::Number},
                          {"houdu", T::Text}, {"color", T::Text}, {"price", T::Number},
                          {"CateID", T::Integer}}},
        {"wdx_scm_wujin", {{"pjID", T::AutoKey}, {"pjName", T::Text}, {"pjType", T::Text},
                           {"danwei", T::Text}, {"price", T::Number}, {"bz", T::Text}}},
        {"wdx_cl_selType", {{"tyID", T::IntegerKey}, {"tyNM", T::Text}, {"gjID", T::Integer},
                            {"xlID", T::Integer}, {"flag", T::Integer}, {"def", T::Integer}}},
        {"wdx_cl_sel", {{"ID", T::IntegerKey}, {"tyID", T::Integer}, {"clID", T::Integer},
                        {"shxu", T::Integer}, {"val", T::Number}, {"parID", T::Integer},
                        {"lbID", T::Integer}, {"clW", T::Number}, {"stus", T::Text}}},
        {"wdx_cl_boli", {{"ID", T::IntegerKey}, {"tyID", T::Integer}, {"cateID", T::Integer},
                         {"wVal", T::Number}, {"hVal", T::Number}, {"shuX", T::Integer},
                         {"stus", T::Text}}},
    };
    return tables;
}

QStringList CreateStatements()
{
    QStringList sql;
    for (const Table& t : Tables()) {
        QStringList cols;
        for (const Column& c : t.columns)
            cols << ColumnSql(c);
        sql << QStringLiteral("CREATE TABLE %1 (%2)").arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(", ")));
        // Each table's triggers follow its CREATE TABLE directly, because a trigger needs its
        // table to exist.
        sql << EmptyToNullTriggers(t);
    }
    // Weight and price of every cut line; lines whose profile is gone still count.
    sql << QStringLiteral(
        "CREATE VIEW vProClZhL AS SELECT c.proID AS proID, "
        "c.length * c.clCount * x.mizh / 1000 AS ZL, x.price AS price "
        "FROM wdx_dsgn_ProCl c LEFT JOIN wdx_cl_sel s ON c.clID = s.ID "
        "LEFT JOIN wdx_scm_xc x ON s.clID = x.xcID");
    // A part line whose part row is gone still appears, with an empty price.
    sql << QStringLiteral(
        "CREATE VIEW vProPJPrc AS SELECT p.proID AS proID, p.pjCount AS PJCount, w.price AS price "
        "FROM wdx_dsgn_ProPJ p LEFT JOIN wdx_scm_wujin w ON p.wjID = w.pjID");

    // These three settings tables are given one row each, with zero or default values, when the
    // database is created.
    sql << QStringLiteral("INSERT INTO wdx_dsgn_SysSet(cmpName,blade,JQD,BLJQD,OptT1,OptT2,blYs,LXFS) "
                          "VALUES('青禾门窗加工厂',5,0,1,1,1,0,'联系电话：0000-00000000')");
    sql << QStringLiteral("INSERT INTO wdx_dsgn_SysChj(kcj,tcj,scj,ytcj) VALUES(0,0,0,0)");
    sql << QStringLiteral("INSERT INTO wdx_dsgn_ProFei(JGF,AZF,JXF,SDF,YSF,GLF,QTF) VALUES(0,0,0,0,0,0,0)");
    return sql;
}

QString Create(QSqlDatabase& db, const std::function<QString(QSqlDatabase&)>& seed)
{
    // Every statement and the seed share this one transaction.
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery q(db);
    for (const QString& statement : CreateStatements()) {
        if (!q.exec(statement)) {
            // The error text is saved before the rollback, which could change lastError, and it
            // names the failing statement.
            const QString error = q.lastError().text() + QStringLiteral(" in: ") + statement;
            db.rollback();
            return error;
        }
    }
    // The seed runs after every table exists, and a non-empty text it returns undoes everything.
    if (seed) {
        const QString error = seed(db);
        if (!error.isEmpty()) {
            db.rollback();
            return error;
        }
    }
    if (!db.commit())
        return db.lastError().text();
    // An empty text means the database was created and committed.
    return {};
}

} // namespace Schema
