/*
 * Turns enciphered design files into square thumbnail images. The constructor loads the design key
 * once. Draw then deciphers a file, paints it through a TQtCanvas onto a white image, and falls
 * back to a blank square on any cipher or document error.
 */
#include "design/DesignThumbnails.h"

#include "design/QtCanvas.h"
#include "storage/AesCipher.h"
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/DocumentError.h"
#include "storage/WinDrawXml.h"

#include <QPainter>

// A CipherError leaves m_key empty, so every later Draw returns Blank without trying to decipher.
TDesignThumbnails::TDesignThumbnails(int size, int blColor) : m_size(size), m_blColor(blColor)
{
    try {
        m_key = LoadCipherKeys(CipherKeysIniPath()).designKey;
    } catch (const CipherError&) {
        // Without the key no design can be read: every thumbnail stays blank.
    }
}

QImage TDesignThumbnails::Blank() const
{
    QImage image(m_size, m_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage TDesignThumbnails::Draw(const QString& winPath) const
{
    if (!m_key)
        return Blank();
    try {
        const QString design = AesDecryptHex(winPath, *m_key);
        QImage image = Blank();
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            DrawWinsXml(canvas, image.size(), design, m_blColor, false);
        }
        return image;
    } catch (const CipherError&) {
        return Blank();
    } catch (const DocumentError&) {
        return Blank();
    }
}
