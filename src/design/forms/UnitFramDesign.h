#pragma once
#include "design/FrameDesignTool.h"
#include "design/FramDsg.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class TCanvasPanel;

// "外框名称": the name and shape group a new frame template is stored with.
class TfrmFramName : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFramName(QWidget* parent = nullptr);

    bool IsOk = false;
    QString Name;
    int cateID = 1; // 1 四边形, 2 圆弧窗, 3 三角形, 4 多边形

private:
    void OkClicked();

    QLineEdit* txtName;
    QRadioButton* optGroup[4];
};

// "外框设计": the user draws a frame template with the mouse, side by side
// counter-clockwise, each side with its tool chosen first.
class TfrmFramDesign : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFramDesign(QWidget* parent = nullptr);

    int OptFlag = ftNone;
    TFrame Frame;
    TPointF OldPoint;
    bool IsPress = false;
    // A template was stored.
    bool isOk = false;

private:
    void MouseDown(Qt::MouseButton button, QPoint p);
    void MouseMove(QPoint p);
    void MouseUp(Qt::MouseButton button, QPoint p);
    void NewClicked();
    void UndoClicked();
    void SaveClicked();

    TCanvasPanel* imgDraw;
    TPointF m_pointer = NoPoint;
};
