#pragma once
#include "design/FramDsg.h"
#include "storage/CipherKeys.h"

#include <QString>

class TCanvas;

// The frame-template document stored (enciphered) in wdx_dsgn_Tkdy.GJPath:
//   <G><t p="1" l=".." t=".." r=".." b=".." h=".." ri=".." a=".." x=".." y=".." s="1"/>…</G>
// one t per line: p 1 straight, 2 arc; l, t, r, b the ends; h, ri the bulge
// and radius; a the arc angle in degrees; x, y the centre (the raw NoPoint
// of a straight line); s 1 for a frame side, 2 for a closing line.
// Coordinates are moved to the first width and height parameters and scaled
// so that the larger extent spans 0 … 30.

// Empty for a frame without lines.
QString FrameTemplateXml(const TFrame& frame);

// KeyedHexEncrypt / KeyedHexDecrypt under keys.frameTemplateKey. An empty
// stored text decodes to the empty document; other malformed cipher text
// throws CipherError.
QString EncryptFrameTemplate(const QString& document, const CipherKeys& keys);
QString DecodeFrameTemplate(const QString& stored, const CipherKeys& keys);

// The frame of a decoded document with every X read as dx + value·s, every Y
// as dy + value·s, bulges and radii as value·s and angles as stored. Straight
// lines (h 0) get the centre NoPoint. The empty document gives a frame
// without lines; anything else that is not a template throws DocumentError.
TFrame ReadFrameTemplate(const QString& document, double s, double dx, double dy);

// Scale and offsets that put a document's whole outline, arc bulges
// included, into a square of `size` pixels with `margin` pixels to spare on
// every side. An empty document gives scale 1 and no offsets.
struct TTemplateFit {
    double s = 1;
    double dx = 0;
    double dy = 0;
};
TTemplateFit FitFrameTemplate(const QString& document, int size, int margin);

// Reads the document as above and draws it without side numbers.
void DrawFrameTemplate(TCanvas& canvas, const QString& document, double s, double dx, double dy,
                       bool hasNote);
