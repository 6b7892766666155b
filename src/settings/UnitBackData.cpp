/*
 * Backs up the database file from the backup form. The path field starts with a backup name in the
 * database's folder, and Browse swaps that folder for one chosen in TfrmFile. Run checks the path
 * and asks before replacing an existing file. It then runs BackupDatabase through RunCopy and
 * reports either success or the failure, naming the path the failure concerns.
 */
#include "settings/UnitBackData.h"

#include "data/SafeFile.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "settings/UnitDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QString BackupPath(const QString& folder)
{
    // Called again on each browse, so the name carries the time of that call rather than the time
    // the form opened.
    return QDir::toNativeSeparators(QDir(folder).filePath(BackupFileName(SysData().Now())));
}

} // namespace

TfrmBackData::TfrmBackData(QWidget* parent)
    : TfrmCopyData({QStringLiteral("数据备份"), QStringLiteral("备份路径"), QStringLiteral("备份到："),
                    QStringLiteral("备份进度："), "btnBackup", QStringLiteral("备份(&B)")},
                   parent)
{
    txtPath->setText(BackupPath(QFileInfo(SysData().DatabasePath()).absolutePath()));
}

void TfrmBackData::Browse()
{
    TfrmFile dlg(QFileInfo(SysData().DatabasePath()).absolutePath(), this);
    // Cancelling the folder dialog clears the path, which Run then refuses with its message.
    if (ShowModal(dlg) == QDialog::Accepted)
        txtPath->setText(BackupPath(dlg.filePath));
    else
        txtPath->clear();
}

void TfrmBackData::Run()
{
    // Converted back to '/' separators for the file calls, since the field shows native ones.
    const QString path = QDir::fromNativeSeparators(txtPath->text().trimmed());
    if (path.isEmpty()) {
        ShowInfo(QStringLiteral("请选择备份位置!"));
        return;
    }
    // Backups are named to the minute: a second one in the same minute
    // would replace the first.
    const bool replace = LookAt(path).kind != TPathKind::Missing;
    if (replace && !AskConfirm(QStringLiteral("该备份文件已存在，是否覆盖？")))
        return;
    const QString dbPath = SysData().DatabasePath();
    const TCopyResult result =
        RunCopy([&](const TCopyProgress& progress) { return BackupDatabase(dbPath, path, progress, replace); });
    if (result.ok()) {
        ShowInfo(QStringLiteral("数据备份成功!"));
        return;
    }
    // A missing or damaged source concerns the database, so the message names the database file
    // instead of the backup path.
    const bool aboutDatabase = result.fault == TCopyFault::SourceMissing || result.fault == TCopyFault::SourceDamaged;
    ShowInfo(FailureMessage(QStringLiteral("备份失败，请检查备份路径是否存在？"), result, aboutDatabase ? dbPath : path));
}
