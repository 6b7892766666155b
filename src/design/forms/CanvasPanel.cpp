/*
 * Bridges Qt events to the owner's callbacks. Painting goes through a TQtCanvas over a QPainter,
 * and presses, moves, releases and leaving are handed on only when the matching callback is set.
 * Mouse positions are shifted back by the paint offset, so they match what was drawn.
 */
#include "design/forms/CanvasPanel.h"

#include "design/QtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

TCanvasPanel::TCanvasPanel(const char* name, QSize size, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFixedSize(size);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCanvasPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!paint)
        return;
    // The painter is translated before it is wrapped, so the paint callback keeps its own fixed
    // coordinates and m_offset is added underneath it.
    painter.translate(m_offset);
    TQtCanvas canvas(painter);
    paint(canvas);
}

void TCanvasPanel::mousePressEvent(QMouseEvent* event)
{
    if (pressed)
        pressed(event->button(), At(event));
}

void TCanvasPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (moved)
        moved(At(event));
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (released)
        released(event->button(), At(event));
}

QPoint TCanvasPanel::At(const QMouseEvent* event) const
{
    return event->position().toPoint() - m_offset;
}

void TCanvasPanel::leaveEvent(QEvent*)
{
    if (left)
        left();
}
