/*
 * Builds the cipher keys from built-in defaults and then lets the [Ciphers] group of an INI file
 * replace each one. Override keeps a key when its entry is absent or empty. It rejects an entry
 * that QSettings parsed as anything but a single string.
 */
#include "storage/CipherKeys.h"

#include "storage/CipherError.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

void Override(const QSettings& settings, const QString& name, QString& key)
{
    const QVariant value = settings.value(name);
    // An absent entry gives an invalid QVariant, so the default stays.
    if (!value.isValid())
        return;
    // In INI format an unquoted comma makes QSettings return a string list, whose type is not
    // QString.
    if (value.typeId() != QMetaType::QString)
        throw CipherError(QStringLiteral("%1: [Ciphers] %2 must be one text; put a value with a comma in quotes")
                              .arg(QDir::toNativeSeparators(settings.fileName()), name));
    if (!value.toString().isEmpty())
        key = value.toString();
}

} // namespace

CipherKeys DefaultCipherKeys()
{
    return {QStringLiteral("tremolavinduserkopha"), QStringLiteral("KalvetoMirandusope"),
            QStringLiteral("RumopaVekind")};
}

CipherKeys LoadCipherKeys(const QString& iniPath)
{
    CipherKeys keys = DefaultCipherKeys();
    QSettings settings(iniPath, QSettings::IniFormat);
    // A file that does not exist reports no error here, so all defaults stay.
    if (settings.status() != QSettings::NoError)
        throw CipherError(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(iniPath)));
    // The group makes the names below relative to [Ciphers].
    settings.beginGroup(QStringLiteral("Ciphers"));
    Override(settings, QStringLiteral("DesignKey"), keys.designKey);
    Override(settings, QStringLiteral("FrameTemplateKey"), keys.frameTemplateKey);
    Override(settings, QStringLiteral("DefaultHexKey"), keys.defaultHexKey);
    return keys;
}

QString CipherKeysIniPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nuvek.ini"));
}
