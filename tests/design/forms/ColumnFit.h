/*
 * Provides one inline gtest check for tree views. It flushes pending events so the layout is
 * current, then requires no horizontal scrolling. It compares each visible header caption and cell
 * text against font metrics plus style margins, and checks item-widget parts against their
 * sections, recursing only through expanded rows.
 */
#pragma once
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Expects `tree` to show every shown column's header and every cell whole at
// the size it has: no sideways scrolling, each text within its section, each
// part of an item widget (labels, buttons) at its full size inside its
// section and the viewport.
inline void ExpectColumnsFit(QTreeView* tree)
{
    QCoreApplication::processEvents();
    SCOPED_TRACE(tree->objectName().toStdString());
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);

    const QHeaderView* header = tree->header();
    const QAbstractItemModel* model = tree->model();
    // The header margin applies on both sides of a caption.
    const int headerMargin = 2 * tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        if (tree->isColumnHidden(c))
            continue;
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption) + headerMargin)
            << caption.toStdString();
    }

    // The focus-frame margin plus one pixel applies on each side; a metric of 2, for example,
    // gives 6.
    const int cellMargin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    const int viewportWidth = tree->viewport()->width();
    std::function<void(const QModelIndex&, int)> visit = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                if (tree->isColumnHidden(c))
                    continue;
                const QModelIndex index = model->index(r, c, parent);
                const int left = header->sectionViewportPosition(c);
                const int right = left + header->sectionSize(c);
                // Only column 0 is indented: indentation times depth, plus one level if the root
                // is decorated. For example, indentation 20 at depth 1 with decoration gives 40.
                const int indent = c == 0 ? tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0)) : 0;
                const QString text = index.data().toString();
                EXPECT_GE(header->sectionSize(c), indent + tree->fontMetrics().horizontalAdvance(text) + cellMargin)
                    << text.toStdString();
                const QWidget* cell = tree->indexWidget(index);
                if (!cell)
                    continue;
                // findChildren is recursive, so nested parts of the cell widget are checked too.
                for (const QWidget* part : cell->findChildren<QWidget*>()) {
                    const int x = part->mapTo(tree->viewport(), QPoint()).x();
                    SCOPED_TRACE(part->metaObject()->className());
                    EXPECT_GE(part->width(), part->minimumSizeHint().width());
                    EXPECT_GE(x, left);
                    // The right edge of a part must stay within both its section and the visible
                    // viewport.
                    EXPECT_LE(x + part->width(), std::min(right, viewportWidth));
                }
            }
            const QModelIndex first = model->index(r, 0, parent);
            // Children are reached through the column-0 index only when expanded, so rows under
            // collapsed items go unchecked.
            if (tree->isExpanded(first))
                visit(first, depth + 1);
        }
    };
    visit(QModelIndex(), 0);
}
