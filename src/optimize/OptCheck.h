#pragma once
#include <QString>

// Bounds that keep a run finite and its counts within 32 bits.
inline constexpr int kMaxGenerations = 10000;
inline constexpr qint64 kMaxTotalCount = 10000000;   // pieces or panes required in all
inline constexpr double kMaxPiecesPerStock = 100000; // on one bar or sheet
inline constexpr double kMaxLength = 1000000;        // mm, of any stock or piece side

// The messages of the input checks: empty when the value is acceptable,
// otherwise "<what> must be ..." with `what` naming the value.
// A length or width of stock or pieces: above 0, at most kMaxLength.
QString CheckLength(const QString& what, double value);
QString CheckNotNegative(const QString& what, double value);
QString CheckCount(const QString& what, int value);
QString CheckGenerations(int value);
