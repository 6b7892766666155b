/*
 * Parses the options in one pass into parallel name and value lists, a flag storing an empty
 * value; the lookups read those lists.
 */
#include "cli/CliArgs.h"

CliArgs::CliArgs(const QStringList& args, const QStringList& flags)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--")))
            throw CliError(QStringLiteral("unexpected argument: %1").arg(a));
        const QString name = a.mid(2);
        QString value;
        // A name not listed in flags takes the next argument as its value even when it starts with
        // "--": "--out --force" gives out = "--force".
        if (!flags.contains(name)) {
            if (i + 1 >= args.size())
                throw CliError(QStringLiteral("option --%1 needs a value").arg(name));
            value = args[++i];
        }
        m_names << name;
        m_values << value;
    }
}

bool CliArgs::has(const QString& name) const { return m_names.contains(name); }

QString CliArgs::value(const QString& name, const QString& fallback) const
{
    // The last occurrence wins: "--size 100 --size 200" gives "200".
    const int i = m_names.lastIndexOf(name);
    return i < 0 ? fallback : m_values[i];
}

QString CliArgs::required(const QString& name) const
{
    if (!has(name))
        throw CliError(QStringLiteral("missing option --%1").arg(name));
    return value(name);
}

double CliArgs::number(const QString& name, double fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    // A present but non-numeric value throws instead of falling back.
    const double v = value(name).toDouble(&ok);
    if (!ok)
        throw CliError(QStringLiteral("option --%1 is not a number: %2").arg(name, value(name)));
    return v;
}

int CliArgs::integer(const QString& name, int fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    const int v = value(name).toInt(&ok);
    if (!ok)
        throw CliError(QStringLiteral("option --%1 is not a whole number: %2").arg(name, value(name)));
    return v;
}
