/*
 * Builds the settings, backup, restore and folder forms for the gallery. The two settings shots
 * differ only in which tab of pcSettings is current. The restore form is given the path that
 * BackupFileName yields for a date three days before the database's current time, inside the
 * database's folder.
 */
#include "gallery/Shots.h"

#include "data/DbBackup.h"
#include "data/UnitData.h"
#include "settings/USetings.h"
#include "settings/UnitBackData.h"
#include "settings/UnitDirectory.h"
#include "settings/UnitRestoreData.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {

QString DatabaseFolder()
{
    // The folder of the current database file, shared by the restore path and the folder form.
    return QFileInfo(SysData().DatabasePath()).absolutePath();
}

std::unique_ptr<QWidget> SettingsOnPage(int page)
{
    auto w = std::make_unique<TfrmSettings>();
    w->findChild<QTabWidget*>(QStringLiteral("pcSettings"))->setCurrentIndex(page);
    return w;
}

} // namespace

std::unique_ptr<QWidget> ShotSettings()
{
    return SettingsOnPage(0);
}

std::unique_ptr<QWidget> ShotSettingsFees()
{
    return SettingsOnPage(1);
}

std::unique_ptr<QWidget> ShotBackData()
{
    return std::make_unique<TfrmBackData>();
}

std::unique_ptr<QWidget> ShotRestoreData()
{
    auto w = std::make_unique<TfrmRestoreData>();
    // The file only names a backup date three days back; it need not exist, since the path is only
    // shown in txtPath.
    const QString backup = QDir(DatabaseFolder()).filePath(BackupFileName(SysData().Now().addDays(-3)));
    w->findChild<QLineEdit*>(QStringLiteral("txtPath"))->setText(QDir::toNativeSeparators(backup));
    return w;
}

std::unique_ptr<QWidget> ShotFile()
{
    return std::make_unique<TfrmFile>(DatabaseFolder());
}
