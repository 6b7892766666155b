#pragma once
#include <QString>
#include <QTemporaryFile>

// Files written so that nothing is lost or overwritten by surprise: what
// stands at a path is looked at without following symbolic links, and a new
// file is written completely beside its target before it is moved there.

enum class TPathKind { Missing, Regular, SymLink, Other };

struct TPathInfo {
    TPathKind kind = TPathKind::Missing;
    quint64 device = 0;
    quint64 inode = 0;
    unsigned mode = 0; // permission bits
    qint64 size = 0;

    // Both name one existing file.
    bool sameFile(const TPathInfo& other) const
    {
        return kind != TPathKind::Missing && other.kind == kind && device == other.device && inode == other.inode;
    }
};

// What the path itself is: a symbolic link is reported as SymLink.
TPathInfo LookAt(const QString& path);
// What the path leads to, following symbolic links.
TPathInfo LookThrough(const QString& path);

// Permission bits for a copy of a file with `mode`: the copy is never more
// open than the original, and 0600 when nothing is known.
unsigned CopyMode(unsigned mode);

// Permission bits of a new ordinary file: 0666 less the process's umask.
unsigned NewFileMode();

enum class TPut { New, Replace };

// A file written under a temporary name beside `target` (never through a
// symbolic link) and moved there by commit(). Destroyed uncommitted, it
// leaves nothing behind.
class TNewFile {
public:
    TNewFile(const QString& target, unsigned mode);

    // Creates the temporary file; an error text, empty on success.
    QString open();
    QFile& file() { return m_temp; }
    QString tempPath() const { return m_temp.fileName(); }

    // Flushes it to the disk and moves it to the target. New refuses when
    // anything stands there (also a file that appeared meanwhile); Replace
    // replaces a regular file or the link itself, never a link's target.
    QString commit(TPut put);

private:
    QString m_target;
    unsigned m_mode;
    QTemporaryFile m_temp;
};
