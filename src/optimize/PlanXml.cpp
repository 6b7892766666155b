/*
 * Provides the plans' small XML layer. XmlAttr and XmlTag build element text by concatenation,
 * escaping the values. ParseXml turns the tree from the shared element parser into TXmlNode
 * values. Their accessors read a missing attribute as 0 or empty text, and a missing child as an
 * empty node.
 */
#include "optimize/PlanXml.h"

#include "storage/DocumentError.h"
#include "storage/XmlElementTree.h"

QString XmlAttr(const QString& name, const QString& value)
{
    return name + QLatin1String("=\"") + XmlEscape(value) + QLatin1Char('"');
}

QString XmlTag(const QString& name, const QStringList& attributes, const QString& close)
{
    // "<name " comes before the attributes joined by single spaces, and close supplies the end:
    // XmlTag("RU", {a, b}, "/>") gives "<RU a b/>".
    return QLatin1Char('<') + name + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + close;
}

double TXmlNode::Real(const QString& attribute) const
{
    return attributes.value(attribute).toDouble();
}

int TXmlNode::Integer(const QString& attribute) const
{
    // A missing or non-numeric attribute reads as 0.
    return attributes.value(attribute).toInt();
}

const TXmlNode& TXmlNode::Child(int position) const
{
    static const TXmlNode none;
    // Any out-of-range position returns one shared empty node, so a reader's loop over a missing
    // list runs zero times.
    return position >= 0 && position < children.size() ? children[position] : none;
}

namespace {

TXmlNode ToNode(TXmlElement&& e)
{
    // Moves the name and attributes out of the parsed element; the children are converted
    // recursively below.
    TXmlNode node{std::move(e.Name), std::move(e.Attributes), {}};
    node.children.reserve(qsizetype(e.Children.size()));
    for (TXmlElement& child : e.Children)
        node.children.append(ToNode(std::move(child)));
    return node;
}

} // namespace

// The stored documents share one parser; plan readers only want the lenient
// view of it (missing values read as 0, a bad document as false).
bool ParseXml(const QString& text, TXmlNode& root)
{
    try {
        root = ToNode(ParseXmlElements(text));
        return true;
    } catch (const DocumentError&) {
        // A DocumentError from the parser becomes false, and root is assigned only when parsing
        // succeeds.
        return false;
    }
}
