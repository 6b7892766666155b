/*
 * Builds the wait window: a label and a bar that starts as a busy indicator (range 0..0) until
 * SetMaximum gives it a count, after which Step advances it by one.
 */
#include "optimize/forms/UWating.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmWating::TfrmWating(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWating"));
    setWindowTitle(QStringLiteral("请等待"));
    // No close box: the loop that opened the window closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label = new QLabel(QStringLiteral("请等待......"));
    label->setObjectName(QStringLiteral("lblWait"));
    pbWait = new QProgressBar;
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setRange(0, 0);
    pbWait->setValue(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(pbWait);
    setFixedWidth(320);
}

void TfrmWating::SetMaximum(int maximum)
{
    pbWait->setRange(0, maximum);
    pbWait->setValue(0);
}

void TfrmWating::Step()
{
    // No clamp is applied; QProgressBar ignores a value outside its range.
    pbWait->setValue(pbWait->value() + 1);
}
