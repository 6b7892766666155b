#pragma once
#include <QString>
#include <QStringList>

class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// List views of the optimization forms: plain rows, no tree decoration.
QTreeWidget* MakeList(const char* name, const QStringList& headers);
// A titled group holding `list`.
QGroupBox* MakeGroup(const char* name, const QString& title, QWidget* list);
// Appends a row; with `tickable`, column 0 carries a tick box, ticked.
QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, bool tickable = false);
// Row numbers as the lists show them: "1", "2", ...
QString RowNumber(int row);
// A length or count as the database shows it.
QString Figure(double value);
