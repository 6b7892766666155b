/*
 * Builds the optimizer's progress window and the clickable labels that carry its two commands. The
 * relay feeds ReciveProcess2 and ReciveProcess with candidate and generation reports, while a
 * one-second timer counts elapsed time in tm. Accept sets isOk and emits calcAccept, and cancel
 * emits calcCancel and closes the window. Otherwise the window stays open until the run calls
 * CloseByRun after the result is handled.
 */
#include "optimize/forms/UnitCulcControler.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The range of pbSearch; candidate numbers are clamped into 0..30.
constexpr int kSearchSteps = 30;

QProgressBar* Bar(const char* name, int maximum)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QLabel* Caption(const QString& text)
{
    return new QLabel(text);
}

// An icon and a text that both run `command`.
QHBoxLayout* Command(QWidget* owner, const char* imageName, const char* labelName, QStyle::StandardPixmap icon,
                     const QString& text, void (TfrmCulcControler::*command)())
{
    // The cast holds because the window's constructor is the only caller and passes itself.
    auto* form = static_cast<TfrmCulcControler*>(owner);
    auto* image = new TClickLabel;
    image->setObjectName(QString::fromLatin1(imageName));
    image->setPixmap(owner->style()->standardIcon(icon).pixmap(24, 24));
    image->setCursor(Qt::PointingHandCursor);
    auto* label = new TClickLabel(text);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setCursor(Qt::PointingHandCursor);
    QObject::connect(image, &TClickLabel::clicked, form, command);
    QObject::connect(label, &TClickLabel::clicked, form, command);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(image);
    row->addWidget(label);
    return row;
}

} // namespace

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Counts as a click only when the left button is released inside the label, so dragging off it
    // cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TfrmCulcControler::TfrmCulcControler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCulcControler"));
    setWindowTitle(QStringLiteral("计算控制器"));
    // A tool window without caption buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    pbSearch = Bar("pbSearch", kSearchSteps);
    // Holds 100 steps until SetTotalMaximum sets the generation count.
    pbTotal = Bar("pbTotal", 100);
    lblTime = new QLabel(QStringLiteral("0.00"));
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblRate = new QLabel(QStringLiteral("00.00%"));
    lblRate->setObjectName(QStringLiteral("lblRate"));
    lblRate->setStyleSheet(QStringLiteral("color: red;"));

    auto* figures = new QHBoxLayout;
    figures->addWidget(Caption(QStringLiteral("时间：")));
    figures->addWidget(lblTime);
    figures->addSpacing(24);
    figures->addWidget(Caption(QStringLiteral("出材率：")));
    figures->addWidget(lblRate);
    figures->addStretch();

    auto* commands = new QHBoxLayout;
    commands->addLayout(Command(this, "Image2", "lblAccept", QStyle::SP_DialogApplyButton,
                                QStringLiteral("接受方案，继续 "), &TfrmCulcControler::Image2Click));
    commands->addStretch();
    commands->addLayout(Command(this, "imgCancel", "lblCancel", QStyle::SP_DialogCancelButton,
                                QStringLiteral("取消本次计算"), &TfrmCulcControler::imgCancelClick));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(QStringLiteral("搜索计算    ")));
    layout->addWidget(pbSearch);
    layout->addWidget(Caption(QStringLiteral("总进度：")));
    layout->addWidget(pbTotal);
    layout->addLayout(figures);
    layout->addSpacing(6);
    layout->addLayout(commands);
    setFixedWidth(360);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmCulcControler::Timer1Timer);
    // Started at construction, so the time counts from creation rather than from showing.
    Timer1->start();
}

void TfrmCulcControler::SetTotalMaximum(int generations)
{
    pbTotal->setRange(0, generations);
    pbTotal->setValue(0);
}

void TfrmCulcControler::ReciveProcess(const QString& text)
{
    // One step per finished generation, held at the maximum if more generations report.
    pbTotal->setValue(std::min(pbTotal->value() + 1, pbTotal->maximum()));
    lblRate->setText(text);
}

void TfrmCulcControler::ReciveProcess2(int candidate)
{
    pbSearch->setValue(std::clamp(candidate, 0, kSearchSteps));
}

void TfrmCulcControler::Timer1Timer()
{
    ++tm;
    // Minutes and unpadded seconds: 65 seconds shows "1:5".
    lblTime->setText(QStringLiteral("%1:%2").arg(tm / 60).arg(tm % 60));
}

void TfrmCulcControler::Image2Click()
{
    // The window stays open; the run closes it once the optimizer has reported its end.
    isOk = true;
    emit calcAccept();
}

void TfrmCulcControler::imgCancelClick()
{
    // calcCancel is emitted before closing, so the run form has marked the run stopped before the
    // relay's closing function checks it. done() closes the window without passing through the
    // empty reject().
    emit calcCancel();
    done(QDialog::Rejected);
}

void TfrmCulcControler::CloseByRun()
{
    Timer1->stop();
    done(QDialog::Accepted);
}

void TfrmCulcControler::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is centred on the primary screen's free area each time it is shown.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
