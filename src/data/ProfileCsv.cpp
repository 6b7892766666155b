#include "data/ProfileCsv.h"

#include "data/CommonCommand.h"
#include "data/CsvText.h"
#include "data/ProfileStore.h"
#include "data/UnitData.h"

#include <QHash>

namespace {

enum TColumn { cCode, cName, cLength, cMizh, cPrice, cBihou, cColor, cCate, cMain, cZcMin, cFcSl, cChVal, cCount };

const char* const kCaptions[cCount] = {
    "代码", "名称", "原材长", "米重(Kg/m)", "单价(元/Kg)", "厚度", "颜色", "类别", "主料代码", "当主料>=", "需要量", "校正值",
};

QString Caption(int column) { return QString::fromUtf8(kCaptions[column]); }

QStringList Fields(const TProfile& p, const QString& mainCode)
{
    return {p.xcCode, p.xcName, p.length, p.mizh, p.price, p.bihou, p.color, p.xcCate, mainCode, p.zcMin, p.fcSl, p.chVal};
}

// A number column with the values a profile can use: a stock bar has a
// length, weights and prices are not negative, and none is so large that
// the lists and costs computed from it overflow.
struct TNumberColumn {
    int column;
    QString TProfile::*value;
    double min;
    bool minAllowed; // min itself is a valid value
    double max;

    bool Holds(double v) const { return (minAllowed ? v >= min : v > min) && v <= max; }
    QString RangeText() const
    {
        const QString low = QString::number(min, 'f', 0);
        const QString high = QString::number(max, 'f', 0);
        return minAllowed ? QStringLiteral("在%1到%2之间").arg(low, high)
                          : QStringLiteral("大于%1且不超过%2").arg(low, high);
    }
};

constexpr double kMaxLength = 100000;  // mm
constexpr double kMaxAmount = 1000000; // kg/m, yuan/kg, mm of wall, pieces

const TNumberColumn kNumbers[] = {
    {cLength, &TProfile::length, 0, false, kMaxLength}, {cMizh, &TProfile::mizh, 0, true, kMaxAmount},
    {cPrice, &TProfile::price, 0, true, kMaxAmount},    {cBihou, &TProfile::bihou, 0, true, kMaxAmount},
    {cZcMin, &TProfile::zcMin, 0, true, kMaxLength},    {cFcSl, &TProfile::fcSl, 0, true, kMaxAmount},
    {cChVal, &TProfile::chVal, -kMaxLength, true, kMaxLength},
};

// A row of the file read into a profile, with the code of its main profile.
struct TRow {
    int line = 0;
    TProfile profile;
    QString mainCode;
    QStringList errors;
};

// Reads the cells of one record, noting each bad cell.
TRow ReadRow(const TCsvRecord& record, const QVector<int>& columnOf)
{
    auto cell = [&](int column) {
        const int i = columnOf[column];
        return i >= 0 && i < record.fields.size() ? record.fields[i].trimmed() : QString();
    };
    const QString where = QStringLiteral("第%1行: ").arg(record.line);
    TRow row;
    row.line = record.line;
    TProfile& p = row.profile;
    p.xcCode = cell(cCode);
    if (p.xcCode.isEmpty())
        row.errors << where + QStringLiteral("缺少代码");
    p.xcName = cell(cName);
    p.color = cell(cColor);
    p.xcCate = cell(cCate);
    row.mainCode = cell(cMain);
    for (const TNumberColumn& n : kNumbers) {
        const QString text = cell(n.column);
        if (text.isEmpty())
            continue; // the dialog's default stays
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            row.errors << where + QStringLiteral("“%1”不是数字：%2").arg(Caption(n.column), text);
        else if (!n.Holds(value))
            row.errors << where + QStringLiteral("“%1”应%2：%3").arg(Caption(n.column), n.RangeText(), text);
        else
            p.*n.value = text;
    }
    return row;
}

// Position of each known caption in the header, -1 when absent.
QVector<int> HeaderColumns(const QStringList& header)
{
    QVector<int> columnOf(cCount, -1);
    for (int i = 0; i < header.size(); ++i)
        for (int c = 0; c < cCount; ++c)
            if (columnOf[c] < 0 && header[i].trimmed() == Caption(c))
                columnOf[c] = i;
    return columnOf;
}

// Index in `rows` of the main row an auxiliary row at `index` belongs to; -1 when none.
int MainRowOf(const QVector<TRow>& rows, int index)
{
    const QString& code = rows[index].mainCode;
    for (int i = index - 1; i >= 0; --i)
        if (rows[i].mainCode.isEmpty() && rows[i].profile.xcCode == code)
            return i;
    for (int i = index + 1; i < rows.size(); ++i)
        if (rows[i].mainCode.isEmpty() && rows[i].profile.xcCode == code)
            return i;
    return -1;
}

// The main profiles of the series by code, each with the codes of its
// auxiliary profiles.
struct TExisting {
    QHash<QString, QString> mainIds;
    QHash<QString, QStringList> auxCodes; // by main id
};

TExisting ExistingProfiles(const QString& seriesId)
{
    TExisting existing;
    for (const TProfileGroup& g : LoadSeriesProfiles(seriesId)) {
        existing.mainIds.insert(g.main.xcCode, g.main.xcID);
        for (const TProfile& aux : g.aux)
            existing.auxCodes[g.main.xcID] << aux.xcCode;
    }
    return existing;
}

// Notes unknown main codes and codes used twice where they must differ:
// among main profiles, and among the auxiliary profiles of one main.
// `mainOf` receives the row of each auxiliary row's main profile.
void CheckCodes(QVector<TRow>& rows, const TExisting& existing, QVector<int>& mainOf)
{
    QHash<QString, int> mainRows;                  // code -> first row
    QHash<QPair<QString, QString>, int> auxRows;   // (main, code) -> first row
    for (int i = 0; i < rows.size(); ++i) {
        TRow& row = rows[i];
        const QString where = QStringLiteral("第%1行: ").arg(row.line);
        const QString& code = row.profile.xcCode;
        if (code.isEmpty())
            continue;
        if (row.mainCode.isEmpty()) {
            if (existing.mainIds.contains(code))
                row.errors << where + QStringLiteral("该系列已有代码为“%1”的主料").arg(code);
            else if (mainRows.contains(code))
                row.errors << where + QStringLiteral("代码“%1”与第%2行重复").arg(code).arg(rows[mainRows[code]].line);
            else
                mainRows.insert(code, i);
            continue;
        }
        mainOf[i] = MainRowOf(rows, i);
        const QString mainId = mainOf[i] < 0 ? existing.mainIds.value(row.mainCode) : QString();
        if (mainOf[i] < 0 && mainId.isEmpty()) {
            row.errors << where + QStringLiteral("主料代码“%1”不存在").arg(row.mainCode);
            continue;
        }
        const QPair<QString, QString> key(mainOf[i] >= 0 ? QStringLiteral("row%1").arg(mainOf[i]) : mainId, code);
        if (existing.auxCodes.value(mainId).contains(code))
            row.errors << where + QStringLiteral("主料“%1”已有代码为“%2”的辅料").arg(row.mainCode, code);
        else if (auxRows.contains(key))
            row.errors << where + QStringLiteral("代码“%1”与第%2行重复").arg(code).arg(rows[auxRows[key]].line);
        else
            auxRows.insert(key, i);
    }
}

// Why the store failed when no row is to blame: a lock, a full disk, or
// the engine's own words.
QString StoreFailure()
{
    const QString cause = FaultText(SysData().LastFault());
    return QStringLiteral("导入未能保存：")
           + (cause.isEmpty() ? SysData().LastError().simplified() : cause);
}

bool InsertWithId(const TProfile& p, const QString& seriesId)
{
    return ExecBound(
        QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,"
                       "chVal,zcMin,zcChVal,price,fcSl) VALUES(:xcID,:xcCode,:xcName,:length,:mizh,:xlID,"
                       ":color,:bihou,:parID,:xcCate,:chVal,:zcMin,'0',:price,:fcSl)"),
        {{"xcID", p.xcID}, {"xcCode", p.xcCode}, {"xcName", p.xcName}, {"length", p.length},
         {"mizh", p.mizh}, {"xlID", seriesId}, {"color", p.color}, {"bihou", p.bihou}, {"parID", p.parID},
         {"xcCate", p.xcCate}, {"chVal", p.chVal}, {"zcMin", p.zcMin}, {"price", p.price}, {"fcSl", p.fcSl}});
}

} // namespace

QStringList ProfileCsvHeader()
{
    QStringList header;
    for (int c = 0; c < cCount; ++c)
        header << Caption(c);
    return header;
}

QString ExportProfilesCsv(const QString& seriesId)
{
    QString text = CsvLine(ProfileCsvHeader());
    for (const TProfileGroup& g : LoadSeriesProfiles(seriesId)) {
        text += CsvLine(Fields(g.main, {}));
        for (const TProfile& aux : g.aux)
            text += CsvLine(Fields(aux, g.main.xcCode));
    }
    return text;
}

TProfileImport ImportProfilesCsv(const QString& seriesId, const QString& text)
{
    TProfileImport result;
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const TCsvText csv = ParseCsv(body);
    if (csv.errorLine > 0) {
        result.errors << QStringLiteral("第%1行: %2").arg(csv.errorLine).arg(csv.error);
        return result;
    }
    if (csv.records.isEmpty()) {
        result.errors << QStringLiteral("第1行: 缺少表头");
        return result;
    }
    const QVector<int> columnOf = HeaderColumns(csv.records.first().fields);
    if (columnOf[cCode] < 0) {
        result.errors << QStringLiteral("第%1行: 缺少“代码”列").arg(csv.records.first().line);
        return result;
    }

    QVector<TRow> rows;
    for (qsizetype r = 1; r < csv.records.size(); ++r)
        rows << ReadRow(csv.records[r], columnOf);
    if (rows.isEmpty())
        return result;

    // The codes are checked against the series in the transaction that
    // stores the rows, so no other save comes between.
    bool rowsBad = false;
    const bool stored = SysData().InTransaction([&] {
        QVector<int> mainOf(rows.size(), -1);
        const TExisting existing = ExistingProfiles(seriesId);
        CheckCodes(rows, existing, mainOf);
        for (const TRow& row : rows)
            result.errors << row.errors;
        if (!result.errors.isEmpty()) {
            rowsBad = true;
            return false;
        }
        qint64 next = SysData().GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID")).toLongLong();
        for (TRow& row : rows)
            row.profile.xcID = QString::number(next++);
        for (int i = 0; i < rows.size(); ++i) {
            TProfile& p = rows[i].profile;
            if (rows[i].mainCode.isEmpty())
                p.parID = QStringLiteral("0");
            else
                p.parID = mainOf[i] >= 0 ? rows[mainOf[i]].profile.xcID : existing.mainIds.value(rows[i].mainCode);
            if (InsertWithId(p, seriesId))
                continue;
            // A lock or a full disk is no fault of the row.
            const TDbFault fault = SysData().LastFault();
            if (fault != TDbFault::Locked && fault != TDbFault::Full) {
                result.errors << QStringLiteral("第%1行: 无法保存").arg(rows[i].line);
                rowsBad = true;
            }
            return false;
        }
        return true;
    });
    if (!stored && !rowsBad)
        result.errors << StoreFailure();
    result.imported = stored ? int(rows.size()) : 0;
    return result;
}
