/*
 * Adds a captioned action to a toolbar and names it so it can be found by its object name.
 */
#include "design/forms/ToolActions.h"

#include <QAction>
#include <QToolBar>

QAction* AddTool(QToolBar* bar, const char* name, const QString& caption)
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
