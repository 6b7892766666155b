#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

// A bad command line or bad input: main prints the message on one line to
// stderr and exits non-zero.
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString& msg) : std::runtime_error(msg.toStdString()) {}
};

// "--name value" and "--flag" options after the command name.
class CliArgs {
public:
    // `flags` lists the options that take no value.
    CliArgs(const QStringList& args, const QStringList& flags = {});
    bool has(const QString& name) const;
    QString value(const QString& name, const QString& fallback = {}) const;
    QString required(const QString& name) const;
    double number(const QString& name, double fallback) const;
    int integer(const QString& name, int fallback) const;

private:
    QStringList m_names;
    QStringList m_values;
};
