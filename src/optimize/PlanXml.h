#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

// The small XML vocabulary of the cutting-plan documents: tags written as
// text, and a document read into a tree whose children are taken by position.

inline const QString kPlanDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?>");

// name="value", with the characters XML gives a meaning in attribute values
// written as references so that the reader restores them.
QString XmlAttr(const QString& name, const QString& value);
// "<name a b c" followed by `close` (">", "/>" or " />").
QString XmlTag(const QString& name, const QStringList& attributes, const QString& close);

// One element with its element children; text between elements is ignored.
struct TXmlNode {
    QString name;
    QXmlStreamAttributes attributes;
    QVector<TXmlNode> children;

    bool Has(const QString& attribute) const { return attributes.hasAttribute(attribute); }
    QString Text(const QString& attribute) const { return attributes.value(attribute).toString(); }
    // 0 when the attribute is missing or not a number.
    double Real(const QString& attribute) const;
    int Integer(const QString& attribute) const;
    // The child at `position`, an empty node when there is none.
    const TXmlNode& Child(int position) const;
};

// False when the text is not a well-formed document.
bool ParseXml(const QString& text, TXmlNode& root);
