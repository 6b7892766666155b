#pragma once
#include "model/UWins.h"

#include <QStringList>
#include <QVector>

// The profile cut list of every window of a composite, as the composite
// editor lists it: window by window, each main line followed by its
// auxiliary lines, every line numbered from 1 with its code, name and
// length. Recomputes each window's lists with the stored settings.
QVector<QStringList> CompositeCutRows(TWins& wins);
