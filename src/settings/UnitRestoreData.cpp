/*
 * A restore form built on TfrmCopyData. The constructor hands the base its captions and button
 * name. Browse fills the path box from an open-file dialog limited to .bak files. Run passes the
 * chosen path to RestoreDatabase through RunCopy and receives a TCopyResult. Success sets
 * Restored. A failure message names either the backup or the database, depending on which side the
 * fault concerns.
 */
#include "settings/UnitRestoreData.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

TfrmRestoreData::TfrmRestoreData(QWidget* parent)
    : TfrmCopyData({QStringLiteral("数据还原"), QStringLiteral("数据文件位置"), QStringLiteral("数据路径："),
                    QStringLiteral("还原进度："), "btnRestore", QStringLiteral("还原(&R)")},
                   parent)
{
}

void TfrmRestoreData::Browse()
{
    // The dialog starts in the folder that holds the current database file.
    QFileDialog dlg(this, QStringLiteral("打开"), QFileInfo(SysData().DatabasePath()).absolutePath(),
                    QStringLiteral("备份文件 (*.bak)"));
    dlg.setObjectName(QStringLiteral("dlgOpen"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an accepted dialog with a selection changes the box; cancelling keeps the earlier path.
    if (ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        txtPath->setText(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
}

void TfrmRestoreData::Run()
{
    // The text is trimmed and its native separators are turned back, so a box holding only spaces
    // counts as empty.
    const QString path = QDir::fromNativeSeparators(txtPath->text().trimmed());
    if (path.isEmpty()) {
        ShowInfo(QStringLiteral("请选择数据文件!"));
        return;
    }
    const QString dbPath = SysData().DatabasePath();
    const TCopyResult result = RunCopy(
        [&](const TCopyProgress& progress) { return RestoreDatabase(dbPath, path, progress, SysData().Now()); });
    if (result.ok()) {
        Restored = true;
        ShowInfo(QStringLiteral("数据还原成功!"));
        return;
    }
    // The three source faults point the message at the chosen backup; every other fault points it
    // at the database path.
    const bool aboutBackup = result.fault == TCopyFault::SourceMissing || result.fault == TCopyFault::SourceNotDatabase
                             || result.fault == TCopyFault::SourceDamaged;
    ShowInfo(FailureMessage(QStringLiteral("数据还原失败，请检查路径是否存在？"), result, aboutBackup ? path : dbPath));
}
