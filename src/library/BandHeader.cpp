/*
 * Draws a strip of framed, captioned boxes above a tree, one per band, each spanning from the left
 * edge of the band's leftmost visible column to the right edge of its rightmost. Nothing about
 * geometry is cached. The constructor ties header resizes, header geometry changes and horizontal
 * scrolling to update(), and every paint re-reads the section positions from the tree's header.
 */
#include "library/BandHeader.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <climits>

TBandHeader::TBandHeader(QTreeWidget* tree, QVector<TBand> bands, QWidget* parent)
    : QWidget(parent), m_tree(tree), m_bands(std::move(bands))
{
    QHeaderView* header = tree->header();
    // qOverload<> picks the argument-less update() overload, because QWidget::update is
    // overloaded.
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    // Scrolling shifts every sectionViewportPosition, so the boxes must be repainted to stay over
    // their columns.
    connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize TBandHeader::sizeHint() const
{
    // Height is one text line plus 8 pixels of padding; the width is only a hint.
    return {100, fontMetrics().height() + 8};
}

void TBandHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QHeaderView* header = m_tree->header();
    // The tree's cells start at its viewport, inside the frame.
    const int origin = m_tree->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    for (const TBand& band : m_bands) {
        // The sentinels leave left >= right when a band has no columns or all of them are hidden,
        // so such a band is skipped below.
        int left = INT_MAX;
        int right = INT_MIN;
        for (int column : band.columns) {
            if (header->isSectionHidden(column))
                continue;
            // Scrolled-off columns get negative positions; painting outside the widget is clipped.
            const int x0 = header->sectionViewportPosition(column);
            left = std::min(left, x0);
            right = std::max(right, x0 + header->sectionSize(column));
        }
        if (left >= right)
            continue;
        // One pixel is taken off each size because a 1-pixel outline from drawRect covers width+1
        // by height+1 pixels. A span from 0 to 100 gives width 99, so the outline ends at x 99
        // inside the band.
        const QRect r(origin + left, 0, right - left - 1, height() - 1);
        painter.fillRect(r, palette().button());
        painter.setPen(palette().mid().color());
        painter.drawRect(r);
        painter.setPen(palette().buttonText().color());
        painter.drawText(r, Qt::AlignCenter, band.caption);
    }
}
