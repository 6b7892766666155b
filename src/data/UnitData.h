#pragma once
#include "data/DatabaseFile.h"
#include "data/DbFileWatch.h"
#include "data/Messenger.h"
#include "data/ResultSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The data module: the one database connection, the shared command for
// writes and the helpers every part of the system uses. It is the only
// global state of the program: the instance created last is the current one.
class TsysData {
public:
    using Clock = std::function<QDateTime()>;
    // Adds built-in rows to a database just created; returns an error text,
    // empty on success.
    using Seeder = TDbSeeder;

    // How long a statement waits for a lock another program holds. A write
    // waits long enough to queue behind the saves of a few other programs;
    // the application's reads give up sooner, since a form may run many.
    static constexpr int kReadLockWaitMs = 300;
    static constexpr int kWriteLockWaitMs = 5000;

    // Opens the database at `dbPath`. ReadWrite creates it with the full
    // schema and default rows when it is missing or empty, and `seed` fills
    // it; ReadOnly never creates or changes a file. LastFault tells why the
    // file cannot be used. Opening and reads wait `readLockWaitMs` for a lock.
    explicit TsysData(const QString& dbPath, IMessenger* messenger = nullptr, Seeder seed = {},
                      TDbAccess access = TDbAccess::ReadWrite, int readLockWaitMs = kReadLockWaitMs);
    // A data module on `db`, the open connection of a database being created,
    // so that a seeder can write through the store operations. It is current
    // until it is destroyed, and then the one current before it is again; the
    // connection stays open. Its transactions are savepoints of the creation
    // transaction: whatever it writes commits or rolls back with the rest.
    TsysData(const QSqlDatabase& db, IMessenger* messenger);
    ~TsysData();
    TsysData(const TsysData&) = delete;
    TsysData& operator=(const TsysData&) = delete;

    static TsysData& Current();
    static bool HasCurrent();
    // nuvekMC.mdb in the folder of the running executable.
    static QString DefaultDatabasePath();

    QSqlDatabase myCon() const;
    QString DatabasePath() const { return m_dbPath; }
    // Closes the connection (before the file is copied); the next query opens it again.
    void CloseConnection();
    // Why the last opening or statement failed; None after a success.
    TDbFault LastFault() const { return m_outcome.fault; }
    // The engine's text of that failure.
    QString LastError() const { return m_outcome.error; }
    // "连接数据库出现异常情况！", followed by the cause on a second line when it is known.
    static QString ReadFailureMessage(TDbFault fault);

    void SetMessenger(IMessenger* messenger) { m_messenger = messenger; }
    IMessenger* Messenger() const { return m_messenger; }
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime Now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // Reads; a query that fails, also while its rows are read, shows
    // ReadFailureMessage and gives the closed, empty set: a result is never
    // partial. `params` bind named ":markers" of the text.
    TResultSet OpenQuery(const QString& sql, const QVariantMap& params = {});

    // The shared command: SetCommonSql, one SetCommonParam per marker, ExecCommon.
    void SetCommonSql(const QString& sql);
    void SetCommonParam(const QString& name, const QString& value);
    // True when the statement affected at least one row.
    bool ExecCommon();
    // The number of rows the statement affected; -1 when it failed. Failures
    // are silent except a lock held by another program and a full disk,
    // which the user is told.
    int ExecCommonRows();
    // Runs `work` in one transaction; rolls back when it returns false. The
    // transaction takes the write lock before `work` runs, waiting for other
    // programs' saves; LastFault tells why a transaction could not start or
    // commit.
    bool InTransaction(const std::function<bool()>& work);

    QString GetNextId(const QString& table, const QString& column);
    QString GetTimeId() const;
    QString GetTimeIdFmt(const QString& tail) const;
    // A time id (with tail) not yet present in table.column: moves on to the
    // next free second when the current one is taken.
    QString GetFreeTimeId(const QString& table, const QString& column, const QString& tail = {});

    void FillPairLists(QStringList& values, QStringList& texts, const QString& table,
                       const QString& valueColumn, const QString& textColumn,
                       const QString& filter);

    void ShowInfo(const QString& message);
    bool AskConfirm(const QString& message);

private:
    bool ensureOpen();
    // Closes a connection whose file another program replaced and tells the
    // user; true when it did.
    bool dropReplacedFile();
    // Records the fault of a failed statement; true when it was one.
    bool failed(const QSqlError& error);
    void tellWriteRefused();
    bool InSavepoint(const std::function<bool()>& work);
    // Runs a statement of transaction control; records its fault.
    bool control(const QString& sql);
    friend class TWriteWait;

    QString m_dbPath;
    QString m_connectionName;
    IMessenger* m_messenger = nullptr;
    Seeder m_seed;
    TDbAccess m_access;
    int m_readLockWaitMs = kReadLockWaitMs;
    int m_writeDepth = 0; // writes under way: their lock wait is in force
    TDbOpen m_outcome; // of the last opening or statement
    TDbFileWatch m_file; // the file the open connection reads
    Clock m_clock;
    TsysData* m_previous = nullptr; // restored when a borrowing module ends
    bool m_borrowed = false;        // on a connection someone else owns
    QString m_commonSql;
    QStringList m_commonParamNames;
    QStringList m_commonParamValues;
};

// Short forms for the current data module.
inline TsysData& SysData() { return TsysData::Current(); }
inline void ShowInfo(const QString& message) { SysData().ShowInfo(message); }
inline bool AskConfirm(const QString& message) { return SysData().AskConfirm(message); }
