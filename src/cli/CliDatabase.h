#pragma once
#include "data/UnitData.h"

#include <QVariantMap>

// Messages of the data module have no one to read them on the command line:
// a failure comes back as CliError instead.
class TQuietMessenger : public IMessenger {
public:
    void ShowInfo(const QString&) override {}
    bool AskConfirm(const QString&) override { return false; }
    int ShowModal(QDialog&) override { return 0; }
};

// The database file of a command. Opening throws CliError with one line
// that tells a missing, locked, damaged or foreign file apart.
class TCliDatabase {
public:
    TCliDatabase(const QString& path, TDbAccess access);

    // The rows of a query; throws CliError when they cannot all be read.
    TResultSet Query(const QString& sql, const QVariantMap& params = {});
    // Why the last write was refused when it was no fault of the input:
    // "; the database is in use by another program" or "; the disk is full",
    // else empty.
    QString WriteRefusal() const;

private:
    [[noreturn]] void fail() const;

    QString m_path;
    TQuietMessenger m_messenger;
    TsysData m_db;
};
