/*
 * Two dialogs for making frame templates. TfrmFramName takes a trimmed name and a shape group
 * number from 1 to 4. TfrmFramDesign lets the user draw a frame one side at a time: a tool button
 * sets OptFlag, a left press fixes the start point, and the release builds the side with ToolLine
 * and adds it to Frame. The tool is then reset, so each side needs its tool chosen again. Save
 * checks that the outline has at least one solid side, asks for a name and group, and stores the
 * template with Frame.SaveToDb; isOk reports that a template was stored.
 */
#include "design/forms/UnitFramDesign.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/TemplateKeys.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The index plus one is the group number, so the order here must match the numbers 1 to 4 that
// cateID uses.
const char* const kGroups[] = {"四边形", "圆弧窗", "三角形", "多边形"};

// Widget pixels become model points as they are, with no scaling; the start, end and pointer all
// go through here.
TPointF Pixel(QPoint p) { return {double(p.x()), double(p.y())}; }

} // namespace

TfrmFramName::TfrmFramName(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("外框名称"));
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("名称："), txtName);

    auto* groups = new QHBoxLayout;
    auto* choice = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optGroup[i] = new QRadioButton(QString::fromUtf8(kGroups[i]));
        optGroup[i]->setObjectName(QStringLiteral("optGroup%1").arg(i + 1));
        // Button ids run from 1 to 4, the same numbers that OkClicked stores in cateID.
        choice->addButton(optGroup[i], i + 1);
        groups->addWidget(optGroup[i]);
    }
    // With one button checked from the start, OkClicked always finds a checked button, since a
    // QButtonGroup is exclusive by default.
    optGroup[0]->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定"));
    btnOK->setDefault(true);
    QPushButton* btnCancel = AddButton(buttons, "btnCancel", QStringLiteral("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmFramName::OkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFramName::OkClicked()
{
    // An empty name returns early, so the dialog stays open and IsOk stays false.
    if (CheckEmpty(txtName, QStringLiteral("请输入名称！")))
        return;
    Name = txtName->text().trimmed();
    for (int i = 0; i < 4; ++i)
        if (optGroup[i]->isChecked())
            cateID = i + 1;
    // IsOk is set before accept, so the caller can check both the dialog result and IsOk.
    IsOk = true;
    accept();
}

TfrmFramDesign::TfrmFramDesign(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("外框设计"));

    auto* commands = new QHBoxLayout;
    QPushButton* btnNew = AddButton(commands, "btnNew", QStringLiteral("新建"));
    QPushButton* btnUndo = AddButton(commands, "btnUndo", QStringLiteral("撤销"));
    QPushButton* btnSave = AddButton(commands, "btnSave", QStringLiteral("保存"));
    commands->addSpacing(12);
    // These buttons only choose a tool; the side itself is made by the mouse press and release
    // that follow.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        int tool;
    } tools[] = {
        {"btnHorizontal", "横线", nullptr, ftHorizontal}, {"btnVertical", "竖线", nullptr, ftVertical},
        {"btnFree", "斜线", "自由斜线", ftFree},           {"btnClosing", "虚线", nullptr, ftClosing},
        {"btnSemicircle", "圆", "半圆", ftSemicircle},     {"btnQuarter", "弧", "1/4圆", ftQuarter},
    };
    for (const auto& t : tools) {
        QPushButton* b = AddButton(commands, t.name, QString::fromUtf8(t.caption));
        if (t.hint)
            b->setToolTip(QString::fromUtf8(t.hint));
        const int tool = t.tool;
        // The tool is copied into the lambda because t exists only for this loop iteration.
        connect(b, &QPushButton::clicked, this, [this, tool] { OptFlag = tool; });
    }
    commands->addStretch(1);

    imgDraw = new TCanvasPanel("imgDraw", QSize(376, 288));
    imgDraw->paint = [this](TCanvas& canvas) {
        // The scene gets the pointer, the press state, the tool and the start point, so the side
        // being drawn can be shown as a preview.
        DrawDesignerScene(canvas, Frame, {imgDraw->size(), m_pointer, IsPress, OptFlag, OldPoint});
    };
    imgDraw->pressed = [this](Qt::MouseButton b, QPoint p) { MouseDown(b, p); };
    imgDraw->moved = [this](QPoint p) { MouseMove(p); };
    imgDraw->released = [this](Qt::MouseButton b, QPoint p) { MouseUp(b, p); };
    imgDraw->left = [this] {
        // Clearing the pointer when the mouse leaves keeps a stale pointer from being drawn.
        m_pointer = NoPoint;
        imgDraw->update();
    };

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("逆时针绘制线段，无线段用虚线闭合图形。")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(imgDraw, 0, Qt::AlignHCenter);
    layout->addWidget(status);

    connect(btnNew, &QPushButton::clicked, this, &TfrmFramDesign::NewClicked);
    connect(btnUndo, &QPushButton::clicked, this, &TfrmFramDesign::UndoClicked);
    connect(btnSave, &QPushButton::clicked, this, &TfrmFramDesign::SaveClicked);
}

void TfrmFramDesign::MouseDown(Qt::MouseButton button, QPoint p)
{
    // Without a chosen tool a press starts nothing, so plain clicks leave Frame unchanged.
    if (button != Qt::LeftButton || OptFlag == ftNone)
        return;
    IsPress = true;
    // When GetNearPoint finds an existing point near the press, the side starts there, so
    // neighbouring sides share an exact end; otherwise it starts at the raw pixel.
    const TPointF near = Frame.GetNearPoint(p.x(), p.y());
    OldPoint = near != NoPoint ? near : Pixel(p);
}

void TfrmFramDesign::MouseMove(QPoint p)
{
    // The pointer is tracked even with no button down, so the canvas can follow the mouse before a
    // press.
    m_pointer = Pixel(p);
    imgDraw->update();
}

void TfrmFramDesign::MouseUp(Qt::MouseButton button, QPoint p)
{
    // A release with no matching press, such as one without a chosen tool, is ignored.
    if (button != Qt::LeftButton || !IsPress)
        return;
    // ToolLine may give no line; then Frame is unchanged, but the tool is still reset below.
    if (const auto line = ToolLine(Frame, OptFlag, OldPoint, Pixel(p)))
        Frame.AddLine(*line);
    IsPress = false;
    // The tool is reset, so the next side needs a tool button again.
    OptFlag = ftNone;
    imgDraw->update();
}

void TfrmFramDesign::NewClicked()
{
    // Confirmation is asked only when something has been drawn; an empty frame is reset at once.
    if (Frame.LinesCount() > 0 && !AskConfirm(QStringLiteral("确定要重新设计吗？")))
        return;
    Frame = TFrame();
    OptFlag = ftNone;
    IsPress = false;
    imgDraw->update();
}

void TfrmFramDesign::UndoClicked()
{
    Frame.Undo();
    imgDraw->update();
}

void TfrmFramDesign::SaveClicked()
{
    // A template without a side would give windows without a frame.
    const TRegion& lines = Frame.Region();
    if (lines.isEmpty()) {
        ShowInfo(QStringLiteral("外框轮廓为空，请先绘制外框！"));
        return;
    }
    // IsHas marks a solid side; an outline made only of dashed closing lines is refused.
    if (std::none_of(lines.begin(), lines.end(), [](const TLine& line) { return line.IsHas; })) {
        ShowInfo(QStringLiteral("外框只有虚线，请至少用实线绘制一条外框边！"));
        return;
    }
    TfrmFramName dlg(this);
    // The template is stored only when the dialog was accepted and the name check passed.
    if (ShowModal(dlg) != QDialog::Accepted || !dlg.IsOk)
        return;
    const auto keys = TemplateFormKeys();
    // When no template keys are available nothing is stored and isOk stays false.
    if (keys && Frame.SaveToDb(QString::number(dlg.cateID), dlg.Name, *keys))
        isOk = true;
}
