#pragma once
#include "data/DatabaseFile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

class TNewFile;

// A database file opened through the engine and locked while its bytes are
// read: opening rolls back a transaction another program left unfinished
// (a hot journal), and the lock keeps every writer out until release(), so
// the bytes copied are a whole, consistent database.
class TDbHold {
public:
    enum TLock {
        Read,     // other programs may read meanwhile
        Exclusive // nobody else reads or writes until release()
    };

    explicit TDbHold(const QString& path);
    ~TDbHold();
    TDbHold(const TDbHold&) = delete;
    TDbHold& operator=(const TDbHold&) = delete;

    // Opens and locks the file; fault() tells why it failed. A file the
    // engine does not know is Foreign, one it cannot read Damaged.
    bool hold(TLock lock);
    TDbFault fault() const { return m_fault; }
    QString error() const { return m_error; }

    // The tables of the held database.
    QStringList tables() const { return m_tables; }
    // True when PRAGMA integrity_check finds nothing wrong.
    bool intact();

    // Copies the held file's bytes into `target`; `progress` gets the share
    // done before each chunk, in per cent. An error text, empty on success.
    QString copyTo(TNewFile& target, const std::function<void(int)>& progress);

    // Ends the lock and closes the file.
    void release();

private:
    bool failWith(const QSqlError& error);

    QString m_path;
    QString m_connection;
    // Read through its own handle, which stays open until the engine has
    // let go of its lock: closing any handle of a file drops every lock the
    // process holds on it.
    QFile m_bytes;
    TDbFault m_fault = TDbFault::None;
    QString m_error;
    QStringList m_tables;
};
