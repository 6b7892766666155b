#pragma once
#include "model/UWins.h"

// What a design document must hold beyond its well-formed numbers: indices
// that name something, known louver layouts and sizes that make sense. The
// reader refuses any other document and the writer any other composite, so
// that whatever is written reads back.
//
// Throws DocumentError, naming the window and the value, when
//   - the composite's Width, Height, EndX or EndY is not positive, or one of
//     its rectangles has no positive width and height;
//   - a window's Width or Height is not positive, or its RIndex names no
//     rectangle;
//   - a sash group's rIndex names no region of its window;
//   - a louver's LayType is neither 1 nor 2, its Count lies outside
//     0..kMaxStoredLouverCount or its blade width is negative;
//   - a profile width is negative;
//   - a size, coordinate, arc height or profile width lies beyond
//     ±kMaxDesignSize, or an arc is longer than a full circle across that
//     size (the message, in Chinese, names the value).
void CheckWinsDocument(const TWins& wins);

inline constexpr int kMaxStoredLouverCount = 10000;
// Millimetres; no window or composite is 100 m across. Larger values only
// come from damaged or hostile documents and would give absurd cut lengths.
inline constexpr double kMaxDesignSize = 100000;
