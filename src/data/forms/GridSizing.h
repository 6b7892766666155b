#pragma once
#include <QHash>

class QTreeView;

// Widths a list's columns keep at least, by column.
using ColumnMinimums = QHash<int, int>;

// Sizes every shown column of `tree` to its header and its widest cell (item
// widgets and the tree's indentation included), never below its minimum;
// column `stretch` (-1: none) takes the room left over. The tree asks its
// layout for the width of all its columns, so the form grows instead of the
// list scrolling sideways. Call again when the rows or the shown columns change.
void FitColumns(QTreeView* tree, int stretch, const ColumnMinimums& minimums = {});
