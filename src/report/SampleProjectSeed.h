#pragma once
#include "data/UnitData.h"
#include "storage/CipherKeys.h"

#include <QString>

// What a new user finds in a new database besides the sample materials: the
// project "示例工程" with window types of the common arrangements (fixed,
// casement, sliding, transom, arched and two coupled windows), stored with
// their cut-list, glass and hardware rows and optimized profile and glass
// plans, and the single windows in the window library of their series.

// Writes all of it through the current data module into a database holding
// the sample materials and the built-in frame templates. Returns an error
// text, empty on success.
QString SeedSampleWorkspace(const CipherKeys& keys);

// A seeder that runs `first` (which must write the sample materials) and then
// the above through a data module on the creation's connection, inside the
// creation transaction; the keys of nuvek.ini are read only when a database
// is actually created.
TsysData::Seeder WithSampleProject(TsysData::Seeder first);
