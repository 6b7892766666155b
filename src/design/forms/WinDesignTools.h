#pragma once
#include "model/DataType.h"

#include <QString>

class QWidget;
class TWindoor;

// The tags of the window design editor's tools (the select mode is 100).
enum TDesignTool : int {
    kSelectTool = 100,
    kHorizontalMullion = 301,
    kVerticalMullion = 302,
    kSlantedMullion = 303,
    kFixedGlazing = 251,
    kSliding2 = 252,
    kSliding3 = 253,
    kSliding4 = 254,
    kVerticalSliding = 255,
    kCasement = 256,
    kCasementPair = 260,
    kLouvre = 264,
    kCasementMullion = 901,
    kCasementPairMullion = 902,
};

bool IsMullionTool(int tool);

// Asks the mullion dialog of `tool` (series `xlID`) and adds the confirmed
// mullion to the selected region of `win`. `press` and `release` are the
// model points of the mouse press and release that placed it. False, and
// `win` unchanged, when the dialog was cancelled.
bool AddMullionByDialog(TWindoor& win, int tool, const QString& xlID, TPointF press, TPointF release,
                        QWidget* parent);

// Asks the sash dialog of `tool` and adds the confirmed group to the selected
// region of `win`. False, and `win` unchanged, when the dialog was cancelled
// or the model refused the group (the refusal is shown).
bool AddSashByDialog(TWindoor& win, int tool, const QString& xlID, QWidget* parent);
