#pragma once
#include "data/UnitData.h"
#include "storage/CipherKeys.h"

#include <QSqlDatabase>
#include <QString>

// The frame templates a new database starts with, in all four shape groups
// (1 四边形, 2 圆弧窗, 3 三角形, 4 多边形). Each is drawn as a TFrame and stored
// as the frame designer stores its own. Returns an error text, empty on
// success.
QString SeedBuiltinFrameTemplates(QSqlDatabase& db, const CipherKeys& keys);

// Whether a template of shape group `cateID` named `name` with the decoded
// `document` is one of those above, as seeded.
bool MatchesBuiltinFrameTemplate(int cateID, const QString& name, const QString& document);

// A seeder for TsysData that reads the keys of nuvek.ini only when it runs,
// that is when a database is actually created; a key file that cannot be
// read fails the creation with its message.
TsysData::Seeder BuiltinFrameTemplateSeeder();
