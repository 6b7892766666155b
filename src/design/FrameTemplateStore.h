#pragma once
#include "storage/CipherKeys.h"

#include <QString>

// Whether stored template `gjID` is one a new database starts with (same
// shape group, name and outline). Those stay; a template that is gone or
// cannot be read is not one of them.
bool IsBuiltinFrameTemplate(const QString& gjID, const CipherKeys& keys);

// Deletes template `gjID`; true once the command ran. Its frame schemes are
// kept: the windows built on them name their entries for their profiles, and
// they keep their own outline, so no stored window needs the template again.
bool DeleteFrameTemplate(const QString& gjID);
