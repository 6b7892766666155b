#pragma once
#include <QImage>
#include <QString>
#include <optional>

// Square thumbnails of stored window designs, drawn without dimensions.
class TDesignThumbnails {
public:
    // Reads the design key once for all thumbnails of a list.
    TDesignThumbnails(int size, int blColor);

    // The design enciphered in `winPath`; a white square when it cannot be
    // deciphered or read, so that a damaged row still gets its entry.
    QImage Draw(const QString& winPath) const;

private:
    QImage Blank() const;

    int m_size;
    int m_blColor;
    std::optional<QString> m_key; // none when the key file is unreadable
};
