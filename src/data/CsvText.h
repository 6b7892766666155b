#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Comma-separated text as spreadsheets write it: fields that hold a comma, a
// quote, a line break or outer blanks are quoted, quotes inside doubled.

struct TCsvRecord {
    int line = 0; // line of the text on which the record starts, from 1
    QStringList fields;
};

struct TCsvText {
    QVector<TCsvRecord> records; // blank lines left out
    int unterminatedLine = 0;    // line of a quoted field that never ends; 0 when none
};

TCsvText ParseCsv(const QString& text);
// One record with its line end.
QString CsvLine(const QStringList& fields);
