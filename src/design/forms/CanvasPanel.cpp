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
    TQtCanvas canvas(painter);
    paint(canvas);
}

void TCanvasPanel::mousePressEvent(QMouseEvent* event)
{
    if (pressed)
        pressed(event->button(), event->position().toPoint());
}

void TCanvasPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (moved)
        moved(event->position().toPoint());
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (released)
        released(event->button(), event->position().toPoint());
}

void TCanvasPanel::leaveEvent(QEvent*)
{
    if (left)
        left();
}
