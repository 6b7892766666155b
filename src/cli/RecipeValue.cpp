#include "cli/RecipeValue.h"

#include "cli/CliArgs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <limits>

TRecipeValue::TRecipeValue(QJsonValue value, QString path) : m_value(std::move(value)), m_path(std::move(path)) {}

void TRecipeValue::Fail(const QString& problem) const
{
    throw CliError(QStringLiteral("recipe %1: %2").arg(m_path.isEmpty() ? QStringLiteral("(top)") : m_path, problem));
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
    case QJsonValue::Undefined: break;
    }
    return "missing";
}

bool TRecipeValue::Has(const char* key) const
{
    return m_value.isObject() && m_value.toObject().contains(QLatin1String(key));
}

TRecipeValue TRecipeValue::At(const char* key) const
{
    if (!m_value.isObject())
        Fail(QStringLiteral("expected an object, found %1").arg(QLatin1String(kind())));
    const QString path = m_path.isEmpty() ? QLatin1String(key) : m_path + u'.' + QLatin1String(key);
    return TRecipeValue(m_value.toObject().value(QLatin1String(key)), path);
}

void TRecipeValue::AllowKeys(std::initializer_list<const char*> keys) const
{
    if (!m_value.isObject())
        Fail(QStringLiteral("expected an object, found %1").arg(QLatin1String(kind())));
    for (const QString& key : m_value.toObject().keys()) {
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
    const double v = Number();
    if (v != std::floor(v) || std::abs(v) > std::numeric_limits<int>::max())
        Fail(QStringLiteral("expected a whole number, found %1").arg(v));
    return int(v);
}

QString TRecipeValue::Text() const
{
    if (!m_value.isString())
        Fail(QStringLiteral("expected a text, found %1").arg(QLatin1String(kind())));
    return m_value.toString();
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
        items.append(TRecipeValue(array[i], QStringLiteral("%1[%2]").arg(m_path).arg(i)));
    return items;
}

QVector<TRecipeValue> TRecipeValue::Items(const char* key) const
{
    return Has(key) ? At(key).Items() : QVector<TRecipeValue>{};
}
