#pragma once
#include "data/DbBackup.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

// The shared layout of "数据备份" and "数据还原": a path with "浏览(&V)" in a
// group, a progress bar, the copy button and "关闭(&C)". The database
// connection is closed while the form is shown, so the file can be copied;
// the next query opens it again.
class TfrmCopyData : public QDialog {
    Q_OBJECT
protected:
    struct TCaptions {
        QString title;
        QString group;     // "备份路径"
        QString pathLabel; // "备份到："
        QString progressLabel;
        const char* runName; // object name of the copy button
        QString runCaption;
    };
    TfrmCopyData(const TCaptions& captions, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    // "浏览(&V)" and the copy button.
    virtual void Browse() = 0;
    virtual void Run() = 0;

    // Runs `copy` with the progress bar following it and the buttons
    // disabled; pending events run between chunks.
    TCopyResult RunCopy(const std::function<TCopyResult(const TCopyProgress&)>& copy);

    // `failure` (the form's own message) with the cause on a second line.
    static QString FailureMessage(const QString& failure, const TCopyResult& result, const QString& path);

    QLineEdit* txtPath;

private:
    QProgressBar* pbProgress;
    QList<QPushButton*> m_buttons;
};
