/*
 * Reads and writes comma-separated text. ParseCsv is a character state machine (Start, Plain,
 * Quoted, Closed) that builds fields and records while counting lines, so each record and each
 * error can name its line. CsvLine writes one record and quotes only cells that need it. The
 * formula guard joins the two: Guarded adds an apostrophe when writing, and Unguarded removes
 * exactly one when reading, so any written cell reads back unchanged.
 */
#include "data/CsvText.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Any apostrophes, then a character that starts a formula.
const QRegularExpression& FormulaStart()
{
    // Matches "=SUM(A1)", "@x" and "''+1", since apostrophes may come before the formula
    // character.
    static const QRegularExpression re(QStringLiteral("^'*[=+\\-@]"));
    return re;
}

bool IsNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Numbers stay numbers (-1.5 is no formula); the added apostrophe also
// covers texts that begin with apostrophes, so reading gives back any text.
QString Guarded(const QString& cell)
{
    return !IsNumber(cell) && FormulaStart().match(cell).hasMatch() ? u'\'' + cell : cell;
}

QString Unguarded(const QString& cell)
{
    // Strips only when a formula character follows the apostrophes, so "'abc" keeps its
    // apostrophe.
    return cell.startsWith(u'\'') && FormulaStart().match(cell).hasMatch() ? cell.mid(1) : cell;
}

// Line breaks belong to the text's structure; every other control
// character (NUL, tab, escape …) has no place in a cell.
bool IsControl(QChar c) { return c != u'\n' && c != u'\r' && (c.unicode() < 0x20 || c.unicode() == 0x7f); }

} // namespace

TCsvText ParseCsv(const QString& text)
{
    TCsvText csv;
    TCsvRecord record;
    QString field;
    enum { Start, Plain, Quoted, Closed } state = Start;
    int line = 1;
    int quoteLine = 0;
    record.line = 1;
    // On any fault the records already gathered are dropped, so a caller never sees part of a
    // text.
    auto fail = [&](int at, const QString& error) {
        csv.records.clear();
        csv.errorLine = at;
        csv.error = error;
        return csv;
    };
    auto endField = [&] {
        record.fields << Unguarded(field);
        field.clear();
        state = Start;
    };
    auto endRecord = [&] {
        endField();
        // Spreadsheets end their sheets with rows of empty cells.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (!blank)
            csv.records << record;
        record = {};
        // `line` was already advanced past the break when this runs, so the next record is stamped
        // with the line it starts on.
        record.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsControl(c))
            return fail(line, QStringLiteral("含有控制字符 U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        if (state == Quoted) {
            // A doubled quote inside a quoted field stands for one quote character.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                state = Closed;
            } else {
                // Breaks inside quoted fields still count, so later records and errors keep the
                // right line numbers.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u',') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end; a lone CR or a lone LF is also one.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
        } else if (state == Closed) {
            // For example "a"b: after a closing quote only a comma or a line end may follow.
            return fail(line, QStringLiteral("引号括起的字段后面只能是逗号或换行"));
        } else if (c == u'"') {
            // A quote after unquoted text, such as ab"c or a quote after leading blanks, is
            // refused.
            if (state == Plain)
                return fail(line, QStringLiteral("引号只能出现在用引号括起的字段中"));
            state = Quoted;
            quoteLine = line;
        } else {
            field += c;
            state = Plain;
        }
    }
    if (state == Quoted)
        return fail(quoteLine, QStringLiteral("引号没有结束"));
    // Flushes the last record when the text has no final line end. A trailing line end leaves an
    // empty record here, which the blank test drops.
    endRecord();
    return csv;
}

QString CsvLine(const QStringList& fields)
{
    QStringList cells;
    for (const QString& field : fields) {
        const QString f = Guarded(field);
        // Cells with outer blanks are quoted so that readers that trim unquoted cells keep the
        // blanks.
        const bool quote = f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')
                           || f != f.trimmed();
        cells << (quote ? u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"' : f);
    }
    return cells.join(u',') + u'\n';
}
