#pragma once
#include <QString>

// The keys of the enciphered documents. A deployment may override them in
// the [Ciphers] section of nuvek.ini (DesignKey, FrameTemplateKey,
// DefaultHexKey); documents already stored stay readable only under the keys
// they were written with. Never log or print these values.
struct CipherKeys {
    QString designKey;        // AES key of window design documents
    QString frameTemplateKey; // keyed hex key of frame templates
    QString defaultHexKey;    // stands in for an empty keyed hex key
};

CipherKeys DefaultCipherKeys();

// A missing file, a missing entry or an empty value keeps the default.
// Throws CipherError when the file cannot be read or parsed, or when an
// entry is not a single text (an unquoted comma makes it a list).
CipherKeys LoadCipherKeys(const QString& iniPath);

// nuvek.ini in the folder of the executable; needs a QCoreApplication.
QString CipherKeysIniPath();
