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
    const struct {
        int column;
        QString* value;
    } numbers[] = {{cLength, &p.length}, {cMizh, &p.mizh},   {cPrice, &p.price},
                   {cBihou, &p.bihou},   {cZcMin, &p.zcMin}, {cFcSl, &p.fcSl}, {cChVal, &p.chVal}};
    for (const auto& n : numbers) {
        const QString text = cell(n.column);
        if (text.isEmpty())
            continue; // the dialog's default stays
        bool ok = false;
        text.toDouble(&ok);
        if (ok)
            *n.value = text;
        else
            row.errors << where + QStringLiteral("“%1”不是数字：%2").arg(Caption(n.column), text);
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

QHash<QString, QString> ExistingMainIds(const QString& seriesId)
{
    QHash<QString, QString> ids;
    for (const TProfileGroup& g : LoadSeriesProfiles(seriesId))
        if (!ids.contains(g.main.xcCode))
            ids.insert(g.main.xcCode, g.main.xcID);
    return ids;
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
    if (csv.unterminatedLine > 0) {
        result.errors << QStringLiteral("第%1行: 引号没有结束").arg(csv.unterminatedLine);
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
    const QHash<QString, QString> existing = ExistingMainIds(seriesId);
    QVector<int> mainOf(rows.size(), -1);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].mainCode.isEmpty())
            continue;
        mainOf[i] = MainRowOf(rows, i);
        if (mainOf[i] < 0 && !existing.contains(rows[i].mainCode))
            rows[i].errors << QStringLiteral("第%1行: 主料代码“%2”不存在").arg(rows[i].line).arg(rows[i].mainCode);
    }
    for (const TRow& row : rows)
        result.errors << row.errors;
    if (!result.errors.isEmpty() || rows.isEmpty())
        return result;

    const bool stored = SysData().InTransaction([&] {
        qint64 next = SysData().GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID")).toLongLong();
        for (TRow& row : rows)
            row.profile.xcID = QString::number(next++);
        for (int i = 0; i < rows.size(); ++i) {
            TProfile& p = rows[i].profile;
            if (rows[i].mainCode.isEmpty())
                p.parID = QStringLiteral("0");
            else
                p.parID = mainOf[i] >= 0 ? rows[mainOf[i]].profile.xcID : existing.value(rows[i].mainCode);
            if (!InsertWithId(p, seriesId)) {
                result.errors << QStringLiteral("第%1行: 无法保存").arg(rows[i].line);
                return false;
            }
        }
        return true;
    });
    result.imported = stored ? int(rows.size()) : 0;
    return result;
}
