/*
 * Loads the cipher keys from the ini path. A CipherError is shown to the user and yields no keys.
 */
#include "design/forms/TemplateKeys.h"

#include "data/UnitData.h"
#include "storage/CipherError.h"

std::optional<CipherKeys> TemplateFormKeys()
{
    try {
        return LoadCipherKeys(CipherKeysIniPath());
    } catch (const CipherError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return std::nullopt;
    }
}
