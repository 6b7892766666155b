#include "data/CsvText.h"

#include <algorithm>

TCsvText ParseCsv(const QString& text)
{
    TCsvText csv;
    TCsvRecord record;
    QString field;
    bool quoted = false;
    int line = 1;
    int quoteLine = 0;
    record.line = 1;
    auto endRecord = [&] {
        record.fields << field;
        // Spreadsheets end their sheets with rows of empty cells.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (!blank)
            csv.records << record;
        record = {};
        record.line = line;
        field.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            quoteLine = line;
        } else if (c == u',') {
            record.fields << field;
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    if (quoted)
        csv.unterminatedLine = quoteLine;
    endRecord();
    return csv;
}

QString CsvLine(const QStringList& fields)
{
    QStringList cells;
    for (const QString& f : fields) {
        const bool quote = f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')
                           || f != f.trimmed();
        cells << (quote ? u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"' : f);
    }
    return cells.join(u',') + u'\n';
}
