#pragma once
#include "model/DataType.h"
#include "model/UWins.h"

#include <QString>

// The hardware-set component (wdx_dsgn_wujPt.winGjID) whose items a sash
// group of this arrangement uses; 0 for fixed glazing and unknown values.
int HardwareComponentOf(TShanType type);
// The component whose items every outer-frame bar uses.
constexpr int kFrameBarComponent = 1;

// Writes the results of a stored window type into the project tables: the
// coupling bars and every window's profile lines with their auxiliary lines
// (wdx_dsgn_ProCl), glass panes (wdx_dsgn_ProBls) and the hardware of the
// set f_pjID for every frame bar and sash group (wdx_dsgn_ProPJ), counted
// for `winCount` windows. Each window's lists are recomputed first.
//
// `winCount` must be a whole number; otherwise nothing is written. All rows
// are written in one transaction of their own (so the caller must not hold
// one open): false, and no row written, when any insert fails.
bool SaveWinResults(TWins& wins, const QString& proID, const QString& winID, const QString& winCount);

// The same rows written inside the caller's open transaction, so that they
// commit or roll back together with the caller's other statements.
bool WriteWinResults(TWins& wins, const QString& proID, const QString& winID, const QString& winCount);
