#include "data/forms/GridSizing.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

void FitColumns(QTreeView* tree, int stretch, const ColumnMinimums& minimums)
{
    QHeaderView* header = tree->header();
    const QAbstractItemView* view = tree;  // QTreeView makes sizeHintForColumn protected
    header->setStretchLastSection(stretch < 0);
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (tree->isColumnHidden(c))
            continue;
        const int width = std::max({minimums.value(c), header->sectionSizeHint(c), view->sizeHintForColumn(c)});
        header->setSectionResizeMode(c, c == stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (c != stretch)
            tree->setColumnWidth(c, width);
        total += width;
    }
    // Room for the vertical scroll bar even while the rows fit: once they no
    // longer do, the bar would otherwise take its width from the columns.
    const int bar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree->verticalScrollBar());
    tree->setMinimumWidth(total + 2 * tree->frameWidth() + bar);
}
