/*
 * Measures text by character class instead of font metrics, so the layout is the same on every
 * device, and shortens text to a width with an ellipsis.
 */
#include "report/ReportPage.h"

namespace {

bool IsWide(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFF60)
        || (u >= 0x3000 && u <= 0x303F) || (u >= 0x3300 && u <= 0x33FF);
}

double CharWidth(QChar c, int pixels) { return IsWide(c) ? pixels : pixels * 0.6; }

} // namespace

int ReportTextWidth(const QString& text, int pixels)
{
    double w = 0;
    for (QChar c : text)
        w += CharWidth(c, pixels);
    // Rounds up, so the estimate never falls short: "ab" at size 11 is 13.2, which gives 14.
    return int(w + 0.999);
}

QString ElideReportText(const QString& text, int pixels, int width)
{
    if (ReportTextWidth(text, pixels) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    // The ellipsis counts as a narrow character. When the width cannot hold even the ellipsis, no
    // characters are kept and the ellipsis alone is returned.
    const double room = width - CharWidth(ellipsis[0], pixels);
    double w = 0;
    int keep = 0;
    while (keep < text.size() && w + CharWidth(text[keep], pixels) <= room)
        w += CharWidth(text[keep++], pixels);
    return text.left(keep) + ellipsis;
}
