#include "optimize/PlanXml.h"

#include <QXmlStreamReader>

QString XmlAttr(const QString& name, const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        // Literal line breaks and tabs would come back as blanks.
        case '\n': escaped += QLatin1String("&#10;"); break;
        case '\r': escaped += QLatin1String("&#13;"); break;
        case '\t': escaped += QLatin1String("&#9;"); break;
        default: escaped += c;
        }
    }
    return name + QLatin1String("=\"") + escaped + QLatin1Char('"');
}

QString XmlTag(const QString& name, const QStringList& attributes, const QString& close)
{
    return QLatin1Char('<') + name + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + close;
}

double TXmlNode::Real(const QString& attribute) const
{
    return attributes.value(attribute).toDouble();
}

int TXmlNode::Integer(const QString& attribute) const
{
    return attributes.value(attribute).toInt();
}

const TXmlNode& TXmlNode::Child(int position) const
{
    static const TXmlNode none;
    return position >= 0 && position < children.size() ? children[position] : none;
}

bool ParseXml(const QString& text, TXmlNode& root)
{
    QXmlStreamReader reader(text);
    QVector<TXmlNode> open; // the elements not yet closed, innermost last
    bool haveRoot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.append({reader.name().toString(), reader.attributes(), {}});
        } else if (reader.isEndElement() && !open.isEmpty()) {
            TXmlNode node = open.takeLast();
            if (open.isEmpty()) {
                root = std::move(node);
                haveRoot = true;
            } else {
                open.last().children.append(std::move(node));
            }
        }
    }
    return !reader.hasError() && haveRoot;
}
