#pragma once
#include "model/UWins.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"

#include <QString>

// Writing the window design document: one XML text describing a composite
// window with all its single windows, enciphered before it is stored.

// A composite of one: a single free rectangle (0, 0)–(f_W, f_H) taken by the
// window, whose f_Index becomes 0; drawing extent and size are the window's.
// No coupling bars, no hardware set.
TWins WrapWindoor(TWindoor win);

// The plain document: declaration, then the elements without any line break
// or indentation. Reals carry 15 significant digits (DocNumber.h). Throws
// DocumentError for a composite the reader would refuse (WinDocCheck.h), a
// value that is not finite or an enumeration outside its table.
QString WinsToXml(const TWins& wins);

// The document enciphered for the winPath and tkPath columns: AES-128 hex
// under keys.designKey.
QString SaveWinsXml(const TWins& wins, const CipherKeys& keys);
