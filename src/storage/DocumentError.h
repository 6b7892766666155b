#pragma once
#include <QString>
#include <stdexcept>

// A stored document (window design or frame template) that cannot be read:
// not well-formed XML, a missing element, or a missing or malformed number.
// Readers throw it before they hand out anything, so a caller never sees a
// half-read composite; forms show the message and abandon the operation.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
