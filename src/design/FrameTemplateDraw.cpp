#include "design/FrameTemplate.h"

// Kept apart from the document code, so that reading and writing templates
// needs no drawing code.
void DrawFrameTemplate(TCanvas& canvas, const QString& document, double s, double dx, double dy,
                       bool hasNote)
{
    ReadFrameTemplate(document, s, dx, dy).Draw(canvas, hasNote, false);
}
