#pragma once
#include "calc/SchemeRowPick.h"

class QWidget;

// The material pickers, opened through the messenger: a profile of a series
// for a role, and a glass kind. Not confirmed: IsOk false.
TPickedProfile AskProfile(QWidget* parent, const QString& xlID, const QString& role);
TPickedGlass AskGlass(QWidget* parent);
