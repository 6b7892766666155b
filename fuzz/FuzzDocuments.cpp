#include "FuzzTargets.h"

#include "design/FrameTemplate.h"
#include "storage/DocumentError.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

// Documents arrive as UTF-8 text; whatever is read is written out again, so
// the writers see every value a reader can produce.

void FuzzLoadWinsXml(QByteArrayView input)
{
    try {
        WinsToXml(LoadWinsXml(QString::fromUtf8(input)));
    } catch (const DocumentError&) {
    }
}

void FuzzReadFrameTemplate(QByteArrayView input)
{
    try {
        FrameTemplateXml(ReadFrameTemplate(QString::fromUtf8(input), 4, 30, 30));
    } catch (const DocumentError&) {
    }
}
