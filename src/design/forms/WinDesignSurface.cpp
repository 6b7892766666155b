/*
 * Paints a TWindoor owned by the form at the view that FitDesignView computes from the design size
 * and the widget size, then draws the selection and an optional cross on top. Mouse events go
 * unchanged to the owner's callbacks. SetWindow and resizeEvent both refit the view, so the
 * drawing and View() stay in step.
 */
#include "design/forms/WinDesignSurface.h"

#include "design/DesignOverlay.h"
#include "design/QtCanvas.h"
#include "model/Windoor.h"

#include <QMouseEvent>
#include <QPainter>

TWinDesignSurface::TWinDesignSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgPnl"));
    // Mouse tracking sends moves with no button held, which the cross needs while it follows the
    // pointer.
    setMouseTracking(true);
    // The widget is marked opaque because paintEvent fills the whole rect with white before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWinDesignSurface::SetWindow(const TWindoor* win, int W, int H, int blColor)
{
    m_win = win;
    m_W = W;
    m_H = H;
    m_blColor = blColor;
    setMinimumSize(DesignMinimumSize(W, H));
    Fit();
    update();
}

void TWinDesignSurface::SetCross(std::optional<QPoint> pointer)
{
    m_cross = pointer;
    update();
}

void TWinDesignSurface::Fit() { m_view = FitDesignView(m_W, m_H, size()); }

void TWinDesignSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With no window only the white background is painted.
    if (!m_win)
        return;
    TQtCanvas canvas(painter);
    m_win->Draw(canvas, m_view.posX, m_view.posY, m_view.dv, true, false, true, m_blColor);
    DrawSelection(canvas, *m_win, m_view);
    if (m_cross)
        DrawCross(canvas, *m_win, m_view, *m_cross, rect());
}

void TWinDesignSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Fit();
}

void TWinDesignSurface::mousePressEvent(QMouseEvent* event)
{
    if (pressed)
        pressed(event->button(), event->position().toPoint());
}

void TWinDesignSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (moved)
        moved(event->position().toPoint());
}

void TWinDesignSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (released)
        released(event->button(), event->position().toPoint());
}
