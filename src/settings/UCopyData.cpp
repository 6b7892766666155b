/*
 * Builds the form shared by backup and restore and runs a copy under it. Subclasses pass their
 * captions to the constructor and implement Browse and Run. A subclass's Run hands the actual copy
 * to RunCopy. RunCopy closes the database connection, disables the buttons, feeds the copy's
 * percent into the progress bar and logs any failure. FailureMessage then turns a failed result
 * into text for the user.
 */
#include "settings/UCopyData.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCopyData::TfrmCopyData(const TCaptions& captions, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(captions.title);

    txtPath = new QLineEdit;
    txtPath->setObjectName(QStringLiteral("txtPath"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(captions.pathLabel));
    pathRow->addWidget(txtPath, 1);
    QPushButton* browse = AddButton(pathRow, "btnBrowse", QStringLiteral("浏览(&V)"));
    auto* group = new QGroupBox(captions.group);
    group->setLayout(pathRow);

    pbProgress = new QProgressBar;
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(new QLabel(captions.progressLabel));
    progressRow->addWidget(pbProgress, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* run = AddButton(buttons, captions.runName, captions.runCaption);
    QPushButton* close = AddButton(buttons, "btnClose", QStringLiteral("关闭(&C)"));
    // All three buttons are kept so RunCopy can lock the whole form, the close button included,
    // while a copy runs.
    m_buttons = {browse, run, close};

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addSpacing(6);
    layout->addLayout(progressRow);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    // Browse and Run are pure virtual, so these lambdas reach each subclass's own override.
    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(run, &QPushButton::clicked, this, [this] { Run(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCopyData::showEvent(QShowEvent* event)
{
    // Done before the base handler, so the connection is already closed when the form appears.
    SysData().CloseConnection();
    QDialog::showEvent(event);
}

TCopyResult TfrmCopyData::RunCopy(const std::function<TCopyResult(const TCopyProgress&)>& copy)
{
    // processEvents below lets clicks through; without disabling the buttons, a second copy could
    // start, or the form could close, in the middle of a copy.
    for (QPushButton* b : m_buttons)
        b->setEnabled(false);
    pbProgress->setValue(0);
    // Nothing may hold the file open while it is copied.
    SysData().CloseConnection();
    // Each progress report repaints the bar and runs pending events, so the form stays responsive
    // between chunks.
    const TCopyResult result = copy([this](int percent) {
        pbProgress->setValue(percent);
        QCoreApplication::processEvents();
    });
    // The bar goes back to zero after the copy, whether it succeeded or not.
    pbProgress->setValue(0);
    for (QPushButton* b : m_buttons)
        b->setEnabled(true);
    if (!result.ok())
        qWarning("%s", qPrintable(result.error));
    return result;
}

QString TfrmCopyData::FailureMessage(const QString& failure, const TCopyResult& result, const QString& path)
{
    const QString cause = CopyFaultText(result.fault, path);
    // An empty cause leaves the form's message as it is; otherwise the cause follows on its own
    // line.
    return cause.isEmpty() ? failure : failure + QLatin1Char('\n') + cause;
}
