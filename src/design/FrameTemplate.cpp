#include "design/FrameTemplate.h"

#include "storage/DocNumber.h"
#include "storage/KeyedHexCipher.h"
#include "storage/XmlElementTree.h"

#include <algorithm>

namespace {

// The larger extent of a stored template spans this many units.
constexpr double kTemplateUnits = 30;

} // namespace

QString FrameTemplateXml(const TFrame& frame)
{
    const TRegion& lines = frame.Region();
    // Without a size parameter (no lines, or no coordinate that is a number)
    // there is nothing to place.
    if (frame.WPrms().isEmpty() || frame.HPrms().isEmpty())
        return {};
    const double minX = frame.WPrms().first().Value;
    const double minY = frame.HPrms().first().Value;
    const double extent = std::max(frame.HPrms().last().Value - minY, frame.WPrms().last().Value - minX);
    // A frame shrunk to one point has nothing to scale.
    const double k = extent > 0 ? extent / kTemplateUnits : 1;

    QString text = QStringLiteral("<G>");
    const auto attr = [&text](const char* name, const QString& value) {
        text += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
    };
    const auto real = [&attr](const char* name, double value) { attr(name, FormatDocReal(value)); };
    for (const TLine& line : lines) {
        const bool arc = IsArc(line);
        text += QStringLiteral("<t");
        attr("p", arc ? QStringLiteral("2") : QStringLiteral("1"));
        real("l", (line.P1.X - minX) / k);
        real("t", (line.P1.Y - minY) / k);
        real("r", (line.P2.X - minX) / k);
        real("b", (line.P2.Y - minY) / k);
        real("h", line.Arc.H / k);
        real("ri", line.Arc.R / k);
        real("a", line.Arc.A);
        real("x", arc ? (line.Arc.O.X - minX) / k : line.Arc.O.X);
        real("y", arc ? (line.Arc.O.Y - minY) / k : line.Arc.O.Y);
        attr("s", line.IsHas ? QStringLiteral("1") : QStringLiteral("2"));
        text += QStringLiteral("/>");
    }
    return text + QStringLiteral("</G>");
}

QString EncryptFrameTemplate(const QString& document, const CipherKeys& keys)
{
    return KeyedHexEncrypt(document, keys.frameTemplateKey, keys.defaultHexKey);
}

QString DecodeFrameTemplate(const QString& stored, const CipherKeys& keys)
{
    if (stored.isEmpty())
        return {};
    return KeyedHexDecrypt(stored, keys.frameTemplateKey, keys.defaultHexKey);
}

TFrame ReadFrameTemplate(const QString& document, double s, double dx, double dy)
{
    if (document.isEmpty())
        return {};
    TRegion lines;
    for (const TXmlElement& t : ParseXmlElements(document).Children) {
        TLine line;
        line.P1 = {dx + t.Real(u"l") * s, dy + t.Real(u"t") * s};
        line.P2 = {dx + t.Real(u"r") * s, dy + t.Real(u"b") * s};
        line.IsHas = t.Text(u"s") == QLatin1String("1");
        line.Arc.H = t.Real(u"h") * s;
        line.Arc.R = t.Real(u"ri") * s;
        line.Arc.A = t.Real(u"a");
        const TPointF centre{dx + t.Real(u"x") * s, dy + t.Real(u"y") * s};
        line.Arc.O = IsArc(line) ? centre : NoPoint;
        lines.append(line);
    }
    return TFrame(std::move(lines));
}

TTemplateFit FitFrameTemplate(const QString& document, int size, int margin)
{
    const TRegion lines = ReadFrameTemplate(document, 1, 0, 0).Region();
    if (lines.isEmpty())
        return {};
    QVector<TPointF> points;
    for (const TLine& line : lines) {
        points << line.P1 << line.P2;
        if (!(line.Arc.H > 0) || line.Arc.O == NoPoint)
            continue;
        // The arc is the part of its circle on the bulge side of the chord:
        // its far points are those of the circle's top, bottom, left and
        // right that lie there (the sides too for more than half a circle).
        const TPointF O = line.Arc.O;
        const double R = line.Arc.R;
        for (const TPointF p : {TPointF{O.X, O.Y - R}, TPointF{O.X, O.Y + R}, TPointF{O.X - R, O.Y}, TPointF{O.X + R, O.Y}})
            if (GetSide(p, line.P1, line.P2) > 0)
                points << p;
    }
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](TPointF a, TPointF b) { return a.X < b.X; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](TPointF a, TPointF b) { return a.Y < b.Y; });
    const double extent = std::max(maxX->X - minX->X, maxY->Y - minY->Y);
    const double s = extent > 0 ? (size - 2 * margin) / extent : 1;
    return {s, margin - minX->X * s, margin - minY->Y * s};
}
