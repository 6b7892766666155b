#pragma once
#include "design/Canvas.h"
#include "model/DataType.h"

// The picture a component dialog shows of its arrangement: a square window
// of that arrangement with its opening marks, fitted into `side` pixels.
void DrawArrangementSketch(TCanvas& c, TShanType type, int side);
