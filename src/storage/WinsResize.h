#pragma once
#include "model/UWins.h"
#include "storage/UWinCopy.h"

#include <QVector>

// A composite at a new overall size. Division lines and the centres of the
// coupling bars move in proportion, rounded to whole millimetres; a coupling
// bar keeps its profile width. Each part's window is rebuilt at the size of
// its new rectangle as TWinCopy::CreateNewWin rebuilds a single window, and
// what it could not keep is reported in `_lost`, one entry per window in
// f_wins order (may be null). The old composite is not changed.
TWins ResizeWins(const TWins& _old, int _W, int _H, QVector<TWinCopyLosses>* _lost = nullptr);

// Some window of the composite lost a mullion, a sash group or its frame.
bool AnyLost(const QVector<TWinCopyLosses>& lost);
