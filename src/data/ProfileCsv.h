#pragma once
#include <QString>
#include <QStringList>

// A series' profiles as comma-separated text (UTF-8 when written out): a
// header of captions, then every main profile followed by its auxiliary
// profiles, which name their main profile's code.

QStringList ProfileCsvHeader();
QString ExportProfilesCsv(const QString& seriesId);

struct TProfileImport {
    QStringList errors; // "第N行: …", one per bad row; nothing was stored when not empty
    int imported = 0;
};
// Checks every row first; only a text without errors is stored, in one
// transaction, under fresh ids. An auxiliary row belongs to the nearest main
// row above it with its main code, else to one further down, else to a main
// profile of that code already in the series.
TProfileImport ImportProfilesCsv(const QString& seriesId, const QString& text);
