#pragma once
#include <QStringList>
#include <QVector>

// The values the parametric form proposes for the segments of a dimension
// chain: whole millimetres that still add up to the chain's total exactly.
// Each value is the step between rounded running totals; the last segment
// takes what is left, with decimals when the total has them.
QStringList ProposedSegments(const QVector<double>& lengths);
