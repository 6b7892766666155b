#include "storage/XmlElementTree.h"

#include "storage/DocumentError.h"

#include <QXmlStreamReader>
#include <cmath>

namespace {

// The deepest stored document nests 11 levels; the limit keeps hostile input
// from exhausting the stack when the tree is destroyed.
constexpr std::size_t kMaxDepth = 64;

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
    QXmlStreamReader reader(text);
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
            e->Attributes = reader.attributes();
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
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        case u'\t': out += QStringLiteral("&#9;"); break;
        case u'\n': out += QStringLiteral("&#10;"); break;
        case u'\r': out += QStringLiteral("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}
