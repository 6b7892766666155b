#pragma once
#include <QWidget>
#include <functional>

class TCanvas;

// A fixed-size white drawing surface that paints through a TCanvas and
// hands its mouse events, in panel pixels, to its owner.
class TCanvasPanel : public QWidget {
    Q_OBJECT
public:
    TCanvasPanel(const char* name, QSize size, QWidget* parent = nullptr);

    // Shifts what `paint` draws by `offset` pixels, for previews whose
    // drawing has fixed coordinates but labels reaching past the top left.
    // Mouse positions are handed on in the same shifted pixels.
    void SetPaintOffset(QPoint offset) { m_offset = offset; }

    std::function<void(TCanvas&)> paint;
    std::function<void(Qt::MouseButton, QPoint)> pressed;
    std::function<void(QPoint)> moved;
    std::function<void(Qt::MouseButton, QPoint)> released;
    std::function<void()> left;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint At(const QMouseEvent* event) const;

    QPoint m_offset;
};
