#include "data/UnitData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <cmath>

namespace {

TsysData* g_current = nullptr;

const QString kDbError = QStringLiteral("连接数据库出现异常情况！");

// Numbers as their shortest decimal text (1500, 1234.5), NULL as empty.
QString ValueText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 7);
    default:
        return v.toString();
    }
}

} // namespace

// Raises the connection's lock wait to a write's for its lifetime; nested
// writes (statements of a transaction) keep the outer one's.
class TWriteWait {
public:
    explicit TWriteWait(TsysData& data) : m_data(data)
    {
        if (m_data.m_writeDepth++ == 0)
            SetWait(TsysData::kWriteLockWaitMs);
    }
    ~TWriteWait()
    {
        if (--m_data.m_writeDepth == 0)
            SetWait(m_data.m_readLockWaitMs);
    }
    TWriteWait(const TWriteWait&) = delete;
    TWriteWait& operator=(const TWriteWait&) = delete;

private:
    void SetWait(int ms) { QSqlQuery(m_data.myCon()).exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(ms)); }
    TsysData& m_data;
};

TsysData::TsysData(const QString& dbPath, IMessenger* messenger, Seeder seed, TDbAccess access, int readLockWaitMs)
    : m_dbPath(dbPath),
      m_connectionName(QStringLiteral("nuvek-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_messenger(messenger),
      m_seed(std::move(seed)),
      m_access(access),
      m_readLockWaitMs(readLockWaitMs)
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName).setDatabaseName(dbPath);
    g_current = this;
    ensureOpen();
}

TsysData::TsysData(const QSqlDatabase& db, IMessenger* messenger)
    : m_dbPath(db.databaseName()),
      m_connectionName(db.connectionName()),
      m_messenger(messenger),
      m_access(TDbAccess::ReadWrite),
      m_previous(g_current),
      m_borrowed(true)
{
    g_current = this;
}

TsysData::~TsysData()
{
    if (!m_borrowed) {
        CloseConnection();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    if (g_current == this)
        g_current = m_previous;
}

TsysData& TsysData::Current()
{
    Q_ASSERT_X(g_current, "TsysData::Current", "no data module");
    return *g_current;
}

bool TsysData::HasCurrent() { return g_current != nullptr; }

QString TsysData::DefaultDatabasePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nuvekMC.mdb"));
}

QSqlDatabase TsysData::myCon() const { return QSqlDatabase::database(m_connectionName, false); }

void TsysData::CloseConnection()
{
    QSqlDatabase db = myCon();
    if (db.isOpen())
        db.close();
}

bool TsysData::ensureOpen()
{
    QSqlDatabase db = myCon();
    if (db.isOpen())
        return !dropReplacedFile();
    m_outcome = OpenDatabase(db, m_access, m_seed, m_readLockWaitMs);
    m_file.opened(m_dbPath);
    return m_outcome.fault == TDbFault::None;
}

bool TsysData::dropReplacedFile()
{
    // A borrowed connection belongs to the creation of a new file, which
    // watches its own file.
    if (m_borrowed || !m_file.replaced(m_dbPath))
        return false;
    // The statement that noticed is not run: it was meant for what the old
    // file showed. The next one opens the new file.
    CloseConnection();
    m_outcome = {TDbFault::Replaced, QStringLiteral("the database file was replaced")};
    ShowInfo(FaultText(TDbFault::Replaced));
    return true;
}

bool TsysData::failed(const QSqlError& error)
{
    m_outcome = {FaultOf(error), error.text()};
    return m_outcome.fault != TDbFault::None;
}

QString TsysData::ReadFailureMessage(TDbFault fault)
{
    const QString cause = FaultText(fault);
    return cause.isEmpty() ? kDbError : kDbError + QLatin1Char('\n') + cause;
}

TResultSet TsysData::OpenQuery(const QString& sql, const QVariantMap& params)
{
    if (ensureOpen()) {
        QSqlQuery q(myCon());
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        if (ok) {
            for (auto it = params.begin(); it != params.end(); ++it)
                q.bindValue(QLatin1Char(':') + it.key(), it.value());
            ok = q.exec();
        }
        if (ok) {
            QStringList names;
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                names << rec.fieldName(i);
            QVector<QStringList> rows;
            while (q.next()) {
                QStringList row;
                row.reserve(rec.count());
                for (int i = 0; i < rec.count(); ++i)
                    row << ValueText(q.value(i));
                rows << row;
            }
            // The end of the rows or a read error (a damaged page, a lock).
            ok = !failed(q.lastError());
            if (ok)
                return TResultSet(names, rows);
        } else {
            failed(q.lastError());
        }
    }
    if (m_outcome.fault != TDbFault::Replaced) // told already
        ShowInfo(ReadFailureMessage(m_outcome.fault));
    return {};
}

void TsysData::SetCommonSql(const QString& sql)
{
    m_commonSql = sql;
    m_commonParamNames.clear();
    m_commonParamValues.clear();
    // Markers outside quoted literals: ":name".
    static const QRegularExpression marker(QStringLiteral("'[^']*'|:([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = marker.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        if (!name.isEmpty() && !m_commonParamNames.contains(name, Qt::CaseInsensitive)) {
            m_commonParamNames << name;
            m_commonParamValues << QString();
        }
    }
}

void TsysData::SetCommonParam(const QString& name, const QString& value)
{
    for (int i = 0; i < m_commonParamNames.size(); ++i)
        if (m_commonParamNames[i].compare(name, Qt::CaseInsensitive) == 0)
            m_commonParamValues[i] = value;
}

bool TsysData::ExecCommon() { return ExecCommonRows() > 0; }

int TsysData::ExecCommonRows()
{
    if (!ensureOpen()) {
        tellWriteRefused();
        return -1;
    }
    const TWriteWait wait(*this);
    QSqlQuery q(myCon());
    bool ok = q.prepare(m_commonSql);
    if (ok) {
        for (int i = 0; i < m_commonParamNames.size(); ++i)
            q.bindValue(QLatin1Char(':') + m_commonParamNames[i], m_commonParamValues[i]);
        ok = q.exec();
    }
    if (!ok) {
        failed(q.lastError());
        tellWriteRefused();
        return -1;
    }
    m_outcome = {};
    return q.numRowsAffected();
}

void TsysData::tellWriteRefused()
{
    // Other failures stay silent for the callers to handle; a lock or a full
    // disk is no fault of the input, so the user learns why nothing was saved.
    if (m_outcome.fault == TDbFault::Locked)
        ShowInfo(QStringLiteral("数据库正被其他程序使用，本次修改未能保存！"));
    else if (m_outcome.fault == TDbFault::Full)
        ShowInfo(QStringLiteral("磁盘空间不足，本次修改未能保存！"));
}

bool TsysData::control(const QString& sql)
{
    QSqlQuery q(myCon());
    if (q.exec(sql))
        return true;
    failed(q.lastError());
    return false;
}

bool TsysData::InTransaction(const std::function<bool()>& work)
{
    if (!ensureOpen()) {
        tellWriteRefused();
        return false;
    }
    if (m_borrowed)
        return InSavepoint(work);
    const TWriteWait wait(*this);
    // Immediate: the write lock is taken before the first read, so saves of
    // several programs queue. A deferred transaction would read first and
    // then be refused at its first write without waiting (the engine's way
    // out of two readers both wanting to write).
    if (!control(QStringLiteral("BEGIN IMMEDIATE"))) {
        tellWriteRefused();
        return false;
    }
    if (!work()) {
        // The fault of the failed statement stays the one LastFault tells.
        QSqlQuery(myCon()).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (control(QStringLiteral("COMMIT")))
        return true;
    // A reader of another program can refuse the commit; the transaction
    // would otherwise stay open and take in every later statement.
    QSqlQuery(myCon()).exec(QStringLiteral("ROLLBACK"));
    tellWriteRefused();
    return false;
}

bool TsysData::InSavepoint(const std::function<bool()>& work)
{
    QSqlQuery q(myCon());
    if (!q.exec(QStringLiteral("SAVEPOINT nuvek_work"))) {
        failed(q.lastError());
        return false;
    }
    if (work() && q.exec(QStringLiteral("RELEASE nuvek_work")))
        return true;
    // The savepoint is undone and then dropped, leaving the outer transaction as it was.
    q.exec(QStringLiteral("ROLLBACK TO nuvek_work"));
    q.exec(QStringLiteral("RELEASE nuvek_work"));
    return false;
}

QString TsysData::GetNextId(const QString& table, const QString& column)
{
    const TResultSet rs = OpenQuery(QStringLiteral("SELECT Max(%1)+1 AS ZDZ FROM %2").arg(column, table));
    const QString id = rs.FieldByName(QStringLiteral("ZDZ"));
    return id.isEmpty() ? QStringLiteral("1000") : id;
}

QString TsysData::GetTimeId() const { return Now().toString(QStringLiteral("yyMMddHHmmss")); }

QString TsysData::GetTimeIdFmt(const QString& tail) const { return GetTimeId() + tail; }

QString TsysData::GetFreeTimeId(const QString& table, const QString& column, const QString& tail)
{
    const QString sql = QStringLiteral("SELECT Count(*) AS N FROM %1 WHERE %2=:id").arg(table, column);
    QDateTime t = Now();
    // Bounded: a day of seconds is far more than any burst of inserts.
    for (int i = 0; i < 86400; ++i, t = t.addSecs(1)) {
        const QString id = t.toString(QStringLiteral("yyMMddHHmmss")) + tail;
        const TResultSet rs = OpenQuery(sql, {{QStringLiteral("id"), id}});
        if (!rs.IsOpen())
            return id;
        if (rs.FieldAsInteger(QStringLiteral("N")) == 0)
            return id;
    }
    return Now().toString(QStringLiteral("yyMMddHHmmss")) + tail;
}

void TsysData::FillPairLists(QStringList& values, QStringList& texts, const QString& table,
                             const QString& valueColumn, const QString& textColumn,
                             const QString& filter)
{
    QString sql = QStringLiteral("SELECT %1,%2 FROM %3").arg(valueColumn, textColumn, table);
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter;
    const TResultSet rs = OpenQuery(sql);
    values.clear();
    texts.clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        values << rs.Value(r, 0);
        texts << rs.Value(r, 1);
    }
}

void TsysData::ShowInfo(const QString& message)
{
    if (m_messenger)
        m_messenger->ShowInfo(message);
    else
        qWarning("%s", qPrintable(message));
}

bool TsysData::AskConfirm(const QString& message)
{
    return m_messenger ? m_messenger->AskConfirm(message) : false;
}
