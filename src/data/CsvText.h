#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Comma-separated text as RFC 4180 has it: fields that hold a comma, a
// quote, a line break or outer blanks are quoted, quotes inside doubled; a
// quote anywhere else is an error, never a reason to read on over line ends.
// Cells a spreadsheet would run as a formula (=, +, -, @ first, numbers
// aside) are written with a leading ' and read back without it.

struct TCsvRecord {
    int line = 0; // line of the text on which the record starts, from 1
    QStringList fields;
};

struct TCsvText {
    QVector<TCsvRecord> records; // blank lines left out; empty after an error
    int errorLine = 0;           // line of the first fault; 0 when none
    QString error;               // what is wrong there
};

TCsvText ParseCsv(const QString& text);
// One record with its line end.
QString CsvLine(const QStringList& fields);
