/*
 * Trimmed UTF-8 input starting with '<' is XML; anything else is deciphered as hex with the design
 * key.
 */
#include "cli/CliDesignDoc.h"

#include "cli/CliIo.h"
#include "storage/AesCipher.h"

QString ReadDesignDocument()
{
    const QString text = ReadStdinText(TByteOrderMark::Drop).trimmed();
    if (text.startsWith(QLatin1Char('<')))
        return text;
    return AesDecryptHex(text, DeployedCipherKeys().designKey);
}
