#pragma once
#include <QString>

// A design document from standard input: plain XML as build-window prints
// it, or the cipher text stored in the database, deciphered with the
// deployed design key.
QString ReadDesignDocument();
