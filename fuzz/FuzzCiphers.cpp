#include "FuzzTargets.h"

#include "storage/AesCipher.h"
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/KeyedHexCipher.h"

// Latin-1 maps every input byte to one character, so hex digits are easy
// for the fuzzer to reach.

void FuzzAesDecryptHex(QByteArrayView input)
{
    const CipherKeys keys = DefaultCipherKeys();
    try {
        AesDecryptHex(QString::fromLatin1(input), keys.designKey);
    } catch (const CipherError&) {
    }
}

void FuzzKeyedHexDecrypt(QByteArrayView input)
{
    const CipherKeys keys = DefaultCipherKeys();
    try {
        KeyedHexDecrypt(QString::fromLatin1(input), keys.frameTemplateKey, keys.defaultHexKey);
    } catch (const CipherError&) {
    }
}
