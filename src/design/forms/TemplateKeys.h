#pragma once
#include "storage/CipherKeys.h"

#include <optional>

// The keys of nuvek.ini for the template forms; when the file cannot be
// read its error is shown and there are none.
std::optional<CipherKeys> TemplateFormKeys();
