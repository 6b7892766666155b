#include "storage/XmlElementTree.h"

#include "storage/DocumentError.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The deepest stored document nests 11 levels; the limit keeps hostile input
// from exhausting the stack when the tree is destroyed.
constexpr std::size_t kMaxDepth = 64;

// XML 1.0 cannot carry control characters, lone surrogates or U+FFFE/FFFF,
// not even as references, yet names and remarks may hold them. The writer
// puts them as references all the same. Before parsing, the reader turns
// such references into the escape character followed by the code in hex and
// ";", and turns that back in attribute values. The escape character itself
// goes the same way, so every text comes back as it was.
constexpr char16_t kEscape = 0xFDD0;

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Written as a reference by the writer; carried in escape form by the reader.
bool NeedsEscape(char32_t c) { return c == kEscape || (c <= 0xFFFF && !IsXmlChar(c)); }

QString EscapeForm(char32_t c) { return QChar(kEscape) + QString::number(uint(c), 16) + QLatin1Char(';'); }

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = 99;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < base ? v : -1;
}

// The code of the character reference "&#N;" or "&#xH;" that starts at `at`,
// its length in `length`; nothing when no reference starts there.
std::optional<char32_t> CharReference(QStringView text, qsizetype at, qsizetype& length)
{
    if (!text.mid(at).startsWith(u"&#"))
        return std::nullopt;
    qsizetype i = at + 2;
    const int base = i < text.size() && text[i] == u'x' ? 16 : 10;
    if (base == 16)
        ++i;
    const qsizetype first = i;
    // Codes beyond Unicode stay beyond it, for the parser to refuse.
    char32_t code = 0;
    for (int digit; i < text.size() && (digit = DigitValue(text[i], base)) >= 0; ++i)
        code = std::min<char32_t>(code * char32_t(base) + char32_t(digit), 0x110000);
    if (i == first || i >= text.size() || text[i] != u';')
        return std::nullopt;
    length = i + 1 - at;
    return code;
}

QString ProtectReferences(const QString& text)
{
    if (!text.contains(QLatin1String("&#")) && !text.contains(QChar(kEscape)))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        const std::optional<char32_t> code = CharReference(text, i, length);
        if (code && NeedsEscape(*code))
            out += EscapeForm(*code);
        else if (!code && text[i] == QChar(kEscape))
            out += EscapeForm(kEscape);
        else
            out += QStringView(text).mid(i, length);
        i += length;
    }
    return out;
}

QString RestoreEscapes(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QChar(kEscape)) {
            out += value[i];
            continue;
        }
        // ProtectReferences put a code and ";" after every escape character
        // it wrote; one that reached the value any other way stays as it is.
        qsizetype end = i + 1;
        while (end < value.size() && end - i <= 4 && DigitValue(value[end], 16) >= 0)
            ++end;
        if (end == i + 1 || end >= value.size() || value[end] != u';') {
            out += value[i];
            continue;
        }
        out += QChar(char16_t(value.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
        i = end;
    }
    return out;
}

QXmlStreamAttributes RestoredAttributes(const QXmlStreamAttributes& attributes)
{
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute& a : attributes) {
        const QStringView value = a.value();
        out.append(a.qualifiedName().toString(),
                   value.contains(QChar(kEscape)) ? RestoreEscapes(value) : value.toString());
    }
    return out;
}

QString Where(const TXmlElement& e, QStringView name)
{
    return QStringLiteral("<%1> attribute %2").arg(e.Name, name.toString());
}

} // namespace

const TXmlElement& TXmlElement::Child(std::size_t index) const
{
    if (index >= Children.size())
        throw DocumentError(QStringLiteral("<%1> lacks its child element %2").arg(Name).arg(index + 1));
    return Children[index];
}

QString TXmlElement::Text(QStringView name) const
{
    return Attributes.value(name.toString()).toString();
}

double TXmlElement::Real(QStringView name) const
{
    if (!Attributes.hasAttribute(name.toString()))
        throw DocumentError(Where(*this, name) + QStringLiteral(" is missing"));
    const QStringView text = Attributes.value(name.toString());
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw DocumentError(Where(*this, name) + QStringLiteral(" is not a number: \"%1\"").arg(text));
    return v;
}

int TXmlElement::Integer(QStringView name) const
{
    if (!Attributes.hasAttribute(name.toString()))
        throw DocumentError(Where(*this, name) + QStringLiteral(" is missing"));
    const QStringView text = Attributes.value(name.toString());
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw DocumentError(Where(*this, name) + QStringLiteral(" is not a whole number: \"%1\"").arg(text));
    return v;
}

TXmlElement ParseXmlElements(const QString& text)
{
    QXmlStreamReader reader(ProtectReferences(text));
    TXmlElement root;
    std::vector<TXmlElement*> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= kMaxDepth)
                throw DocumentError(QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth));
            // Only closed siblings move when the parent's list grows; the
            // open ancestors stay where they are.
            TXmlElement* e = open.empty() ? &root : &open.back()->Children.emplace_back();
            e->Name = reader.name().toString();
            e->Attributes = RestoredAttributes(reader.attributes());
            open.push_back(e);
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        }
    }
    if (reader.hasError())
        throw DocumentError(QStringLiteral("not a well-formed document (line %1, column %2): %3")
                                .arg(reader.lineNumber())
                                .arg(reader.columnNumber())
                                .arg(reader.errorString()));
    return root;
}

QString XmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character XML carries as it stands.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        case u'\t': out += QStringLiteral("&#9;"); break;
        case u'\n': out += QStringLiteral("&#10;"); break;
        case u'\r': out += QStringLiteral("&#13;"); break;
        default:
            if (NeedsEscape(c.unicode()))
                out += QStringLiteral("&#%1;").arg(c.unicode());
            else
                out += c;
        }
    }
    return out;
}
