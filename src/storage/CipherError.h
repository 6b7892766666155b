#pragma once
#include <QString>
#include <stdexcept>

// Cipher text that cannot be deciphered, or an unusable key or key size.
// Forms catch it and show the message; document readers treat it as a
// rejected document. The message never contains a key.
class CipherError : public std::runtime_error {
public:
    explicit CipherError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
