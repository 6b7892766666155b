#pragma once
#include <memory>

class QWidget;
class TfrmWinAdd;

// Builds the composite window editor for the main window's commands. This is
// the one place that connects the single-window design editor to it
// (TfrmWinAdd::designWin); while that is unset, "设计窗型" and "修改" of the
// editor say that parts cannot be designed there yet.
std::unique_ptr<TfrmWinAdd> CreateWinAddForm(QWidget* parent);
