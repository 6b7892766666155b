#pragma once
#include "design/DesignEdit.h"

#include <QWidget>
#include <functional>
#include <optional>

class TWindoor;

// The editor's drawing surface: the window at a scale that fills the surface
// (never below the base scale), the selection, and the cross while a mullion
// is placed. Mouse events go to the owner in surface pixels.
class TWinDesignSurface : public QWidget {
    Q_OBJECT
public:
    explicit TWinDesignSurface(QWidget* parent = nullptr);

    // The window drawn, owned by the form; null draws nothing.
    void SetWindow(const TWindoor* win, int W, int H, int blColor);
    const TDesignView& View() const { return m_view; }
    void SetCross(std::optional<QPoint> pointer);

    std::function<void(Qt::MouseButton, QPoint)> pressed;
    std::function<void(QPoint)> moved;
    std::function<void(Qt::MouseButton, QPoint)> released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Fit();

    const TWindoor* m_win = nullptr;
    int m_W = 0;
    int m_H = 0;
    int m_blColor = 0;
    TDesignView m_view;
    std::optional<QPoint> m_cross;
};
