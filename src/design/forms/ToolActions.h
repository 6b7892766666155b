#pragma once
#include <QString>

class QAction;
class QToolBar;

// A tool button of `bar` whose action carries an object name, so tests and
// callers find it.
QAction* AddTool(QToolBar* bar, const char* name, const QString& caption);
