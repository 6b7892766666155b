#pragma once
#include <QByteArrayView>

// Each target feeds the input (without the selector byte) to one parser of
// stored text. Expected rejections are caught; anything else is a finding.
void FuzzAesDecryptHex(QByteArrayView input);
void FuzzKeyedHexDecrypt(QByteArrayView input);
void FuzzLoadWinsXml(QByteArrayView input);
void FuzzReadFrameTemplate(QByteArrayView input);
