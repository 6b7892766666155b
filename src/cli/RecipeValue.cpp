/*
 * Wraps a JSON value with the name of its input and a dotted path to it, so every type or range
 * check can throw a CliError naming the place, such as "recipe ops[2].width: expected a number,
 * found missing". Children from At and Items inherit the source and extend the path. A missing key
 * yields an undefined value rather than an error, so the error appears once a typed accessor is
 * called on it.
 */
#include "cli/RecipeValue.h"

#include "cli/CliArgs.h"
#include "cli/CliIo.h"
#include "storage/DocNumber.h"
#include "storage/GbkText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>

TRecipeValue::TRecipeValue(QString source, QJsonValue value, QString path)
    : m_source(std::move(source)), m_value(std::move(value)), m_path(std::move(path))
{
}

TRecipeValue TRecipeValue::Parse(const QByteArray& json, const QString& source)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A syntax error is reported with Qt's description and the byte offset.
    if (error.error != QJsonParseError::NoError)
        throw CliError(QStringLiteral("the %1 is not JSON: %2 at offset %3").arg(source, error.errorString()).arg(error.offset));
    // top is built before the object check so that Fail can name the source; for a non-object
    // document doc.object() is empty and Fail throws before it is used.
    const TRecipeValue top(source, doc.object());
    if (!doc.isObject())
        top.Fail(QStringLiteral("expected an object"));
    return top;
}

void TRecipeValue::Fail(const QString& problem) const
{
    throw CliError(QStringLiteral("%1 %2: %3").arg(m_source, m_path.isEmpty() ? QStringLiteral("(top)") : m_path, problem));
}

const char* TRecipeValue::kind() const
{
    switch (m_value.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return "a boolean";
    case QJsonValue::Double: return "a number";
    case QJsonValue::String: return "a text";
    case QJsonValue::Array: return "an array";
    case QJsonValue::Object: return "an object";
    // Undefined is what QJsonObject::value returns for a missing key, so a failed lookup reads as
    // "missing".
    case QJsonValue::Undefined: break;
    }
    return "missing";
}

QJsonObject TRecipeValue::object() const
{
    if (!m_value.isObject())
        Fail(QStringLiteral("expected an object, found %1").arg(QLatin1String(kind())));
    return m_value.toObject();
}

QString TRecipeValue::pathOf(const char* key) const
{
    // With path "ops[2]" and key "profile" the result is "ops[2].profile"; at the top it is just
    // "profile".
    return m_path.isEmpty() ? QLatin1String(key) : m_path + u'.' + QLatin1String(key);
}

bool TRecipeValue::Has(const char* key) const
{
    return object().contains(QLatin1String(key));
}

TRecipeValue TRecipeValue::At(const char* key) const
{
    return TRecipeValue(m_source, object().value(QLatin1String(key)), pathOf(key));
}

TRecipeValue TRecipeValue::At(const char* key, const QJsonValue& fallback) const
{
    return Has(key) ? At(key) : TRecipeValue(m_source, fallback, pathOf(key));
}

void TRecipeValue::AllowKeys(std::initializer_list<const char*> keys) const
{
    // Every key of the object must match one of the allowed names; the first unknown one throws.
    for (const QString& key : object().keys()) {
        bool known = false;
        for (const char* allowed : keys)
            known = known || key == QLatin1String(allowed);
        if (!known)
            Fail(QStringLiteral("unknown key \"%1\"").arg(key));
    }
}

double TRecipeValue::Number() const
{
    if (!m_value.isDouble())
        Fail(QStringLiteral("expected a number, found %1").arg(QLatin1String(kind())));
    return m_value.toDouble();
}

int TRecipeValue::Integer() const
{
    // The range runs from minus to plus std::numeric_limits<int>::max(), so a value like 3e9 fails
    // in Whole instead of overflowing the cast.
    return int(Whole(-std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

qint64 TRecipeValue::Whole(qint64 low, qint64 high) const
{
    const double v = Number();
    // 2.5 fails the floor test; 2.0 passes and is then checked against the bounds, so the final
    // cast stays within low to high.
    if (v != std::floor(v))
        Fail(QStringLiteral("expected a whole number, found %1").arg(FormatDocReal(v)));
    if (v < double(low) || v > double(high))
        Fail(QStringLiteral("expected a whole number from %1 to %2, found %3").arg(low).arg(high).arg(FormatDocReal(v)));
    return qint64(v);
}

QString TRecipeValue::Text() const
{
    if (!m_value.isString())
        Fail(QStringLiteral("expected a text, found %1").arg(QLatin1String(kind())));
    const QString text = m_value.toString();
    // Every text ends up in a document written in GBK.
    if (const std::optional<char32_t> c = FirstNonGbkChar(text))
        Fail(QStringLiteral("%1 cannot be written in the GBK (gb2312) code page of the documents").arg(CharName(*c)));
    return text;
}

bool TRecipeValue::Bool() const
{
    if (!m_value.isBool())
        Fail(QStringLiteral("expected true or false, found %1").arg(QLatin1String(kind())));
    return m_value.toBool();
}

QVector<TRecipeValue> TRecipeValue::Items() const
{
    if (!m_value.isArray())
        Fail(QStringLiteral("expected an array, found %1").arg(QLatin1String(kind())));
    const QJsonArray array = m_value.toArray();
    QVector<TRecipeValue> items;
    for (qsizetype i = 0; i < array.size(); ++i)
        items.append(TRecipeValue(m_source, array[i], QStringLiteral("%1[%2]").arg(m_path).arg(i)));
    return items;
}

QVector<TRecipeValue> TRecipeValue::Items(const char* key) const
{
    // A missing key gives an empty list, but a present key that is not an array still fails.
    return Has(key) ? At(key).Items() : QVector<TRecipeValue>{};
}

QVector<TRecipeValue> TRecipeValue::NonEmptyItems(const char* key) const
{
    // A missing key fails in Items as "found missing"; an empty array fails at the array's own
    // path.
    const TRecipeValue list = At(key);
    const QVector<TRecipeValue> items = list.Items();
    if (items.isEmpty())
        list.Fail(QStringLiteral("expected at least one item"));
    return items;
}
