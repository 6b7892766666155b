#pragma once
#include "model/UWins.h"

#include <QString>

// Reading the window design document back into a composite window.
//
// `text` is the deciphered document; characters of code 0 after the root
// element (the fill of the last cipher block) are ignored. Children are
// taken by their position among elements; names are not checked. The stored
// form loses some state, which reads back as:
//   - coupling bars: isFT true and both joints JCK, whatever was written;
//   - lines of regions (fg) and of sash outlines (Reg): IsHas true;
//   - lines of the frame outline (oldReg): IsHas as written;
//   - sash muntins: the first record only; glass choices: stus empty;
//   - insert types other than D45, D90SYH, D90HYS: D45.
// Throws DocumentError for a text that is not well-formed XML, a missing
// element, a missing or malformed number, a joint name or sash-kind code
// the format does not define, or contents CheckWinsDocument refuses
// (WinDocCheck.h); nothing is returned then.
TWins LoadWinsXml(const QString& text);
