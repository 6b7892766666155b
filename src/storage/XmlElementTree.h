#pragma once
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <vector>

// The elements of a stored XML document: names, attributes and element
// children in document order. Text, comments and whitespace are dropped, so
// readers find children by their position among elements, as the stored
// formats define them.
struct TXmlElement {
    QString Name;
    QXmlStreamAttributes Attributes;
    std::vector<TXmlElement> Children;

    // The child at `index`; DocumentError when there is none.
    const TXmlElement& Child(std::size_t index) const;
    // A missing attribute reads as the empty text.
    QString Text(QStringView name) const;
    // A missing, non-numeric or non-finite value throws DocumentError.
    double Real(QStringView name) const;
    int Integer(QStringView name) const;
};

// The root element of `text`. Throws DocumentError when the text is not
// well-formed XML or nests elements deeper than the stored formats ever do.
// References to characters XML cannot carry ("&#1;"), as XmlEscape writes
// them, are restored in attribute values.
TXmlElement ParseXmlElements(const QString& text);

// `text` as the value of an attribute in double quotes: the characters XML
// reserves, the line-break characters, which attribute normalisation would
// turn into blanks, and the characters XML cannot carry (controls, lone
// surrogates) become references that ParseXmlElements restores.
QString XmlEscape(const QString& text);
