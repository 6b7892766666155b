#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVector>

#include <initializer_list>

// A value of a JSON input (a window recipe, a cutting problem) together with
// its place in that input ("recipe ops[2].profile.width"), so that every
// complaint names where it is. Every accessor throws CliError on a missing
// value or a wrong type; a keyed accessor also throws unless the value is an
// object.
class TRecipeValue {
public:
    // `source` names the input in messages: "recipe", "problem", "option".
    TRecipeValue(QString source, QJsonValue value, QString path = {});
    // The top of the JSON document `json`, which must be an object.
    static TRecipeValue Parse(const QByteArray& json, const QString& source);

    bool Has(const char* key) const;
    TRecipeValue At(const char* key) const;
    // The value of `key`, or `fallback` in its place when the key is missing.
    TRecipeValue At(const char* key, const QJsonValue& fallback) const;
    // Throws unless the value is an object whose keys are all listed.
    void AllowKeys(std::initializer_list<const char*> keys) const;

    double Number() const;
    int Integer() const;
    // A whole number from `low` to `high`.
    qint64 Whole(qint64 low, qint64 high) const;
    // Refuses a text the GBK code page of the documents cannot represent.
    QString Text() const;
    bool Bool() const;
    QVector<TRecipeValue> Items() const;

    double Number(const char* key) const { return At(key).Number(); }
    double Number(const char* key, double fallback) const { return Has(key) ? Number(key) : fallback; }
    int Integer(const char* key) const { return At(key).Integer(); }
    int Integer(const char* key, int fallback) const { return Has(key) ? Integer(key) : fallback; }
    QString Text(const char* key) const { return At(key).Text(); }
    QString Text(const char* key, const QString& fallback) const { return Has(key) ? Text(key) : fallback; }
    bool Bool(const char* key, bool fallback) const { return Has(key) ? At(key).Bool() : fallback; }
    // The items of an array; an empty list when the key is missing.
    QVector<TRecipeValue> Items(const char* key) const;
    // The items of an array that must be there and hold at least one item.
    QVector<TRecipeValue> NonEmptyItems(const char* key) const;

    [[noreturn]] void Fail(const QString& problem) const;

private:
    const char* kind() const;
    QJsonObject object() const;
    QString pathOf(const char* key) const;

    QString m_source;
    QJsonValue m_value;
    QString m_path;
};
