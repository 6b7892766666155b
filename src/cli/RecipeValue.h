#pragma once
#include <QJsonValue>
#include <QString>
#include <QVector>

#include <initializer_list>

// A value of a JSON recipe together with its place in the recipe
// ("ops[2].profile.width"), so that every complaint names where it is.
// Every accessor throws CliError on a missing value or a wrong type.
class TRecipeValue {
public:
    TRecipeValue(QJsonValue value, QString path);

    bool Has(const char* key) const;
    TRecipeValue At(const char* key) const;
    // Throws unless the value is an object whose keys are all listed.
    void AllowKeys(std::initializer_list<const char*> keys) const;

    double Number() const;
    int Integer() const;
    QString Text() const;
    bool Bool() const;
    QVector<TRecipeValue> Items() const;

    double Number(const char* key) const { return At(key).Number(); }
    double Number(const char* key, double fallback) const { return Has(key) ? Number(key) : fallback; }
    int Integer(const char* key) const { return At(key).Integer(); }
    QString Text(const char* key) const { return At(key).Text(); }
    QString Text(const char* key, const QString& fallback) const { return Has(key) ? Text(key) : fallback; }
    bool Bool(const char* key, bool fallback) const { return Has(key) ? At(key).Bool() : fallback; }
    // The items of an array; an empty list when the key is missing.
    QVector<TRecipeValue> Items(const char* key) const;

    const QString& Path() const { return m_path; }
    [[noreturn]] void Fail(const QString& problem) const;

private:
    const char* kind() const;

    QJsonValue m_value;
    QString m_path;
};
