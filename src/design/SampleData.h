#pragma once
#include "data/UnitData.h"
#include "storage/CipherKeys.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// Writes the sample materials (calc/SampleCatalog.h) into a database just created,
// after its frame templates: the supplier with its two series and their
// profiles, glass kinds with stock sheets, hardware items and a hardware set,
// and for both series a default scheme of every component kind (the frame
// schemes one per stored frame template, read with `keys`). Returns an error
// text, empty on success.
QString SeedSampleData(QSqlDatabase& db, const CipherKeys& keys);

// A seeder that runs `first` and then the sample data, reading the keys of
// nuvek.ini only when a database is actually created.
TsysData::Seeder WithSampleData(TsysData::Seeder first);

// A seeder that runs `first` and then `then` with the keys of nuvek.ini,
// read only when a database is actually created; a thrown error becomes the
// seeder's error text.
TsysData::Seeder SeedAfter(TsysData::Seeder first,
                           std::function<QString(QSqlDatabase&, const CipherKeys&)> then);
