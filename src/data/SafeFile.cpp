/*
 * Inspects paths through lstat/stat, works out permission bits for new files, and writes a file
 * under a temporary name in the target's directory before moving it into place. TNewFile must be
 * used in order: open() creates the temporary file, the caller writes through file(), and commit()
 * flushes, syncs and moves it.
 */
#include "data/SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TPathInfo InfoOf(int rc, const struct stat& st)
{
    TPathInfo info;
    // Any failure of the call, not only a missing path, is reported as Missing.
    if (rc != 0)
        return info;
    if (S_ISREG(st.st_mode))
        info.kind = TPathKind::Regular;
    else if (S_ISLNK(st.st_mode))
        info.kind = TPathKind::SymLink;
    else
        info.kind = TPathKind::Other;
    info.device = quint64(st.st_dev);
    info.inode = quint64(st.st_ino);
    // The mask keeps the permission bits together with setuid, setgid and sticky.
    info.mode = unsigned(st.st_mode & 07777);
    info.size = qint64(st.st_size);
    return info;
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// rename() that fails when the target exists, without a window in which
// another file could appear and be replaced.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
#ifdef RENAME_NOREPLACE
    // On success the move is done in one atomic step. EINVAL or ENOSYS mean the call or flag is
    // not supported, so the hard-link way is tried instead.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
#endif
    // A file system without it: a hard link also refuses an existing name.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

} // namespace

TPathInfo LookAt(const QString& path)
{
    struct stat st {};
    return InfoOf(::lstat(QFile::encodeName(path).constData(), &st), st);
}

TPathInfo LookThrough(const QString& path)
{
    struct stat st {};
    return InfoOf(::stat(QFile::encodeName(path).constData(), &st), st);
}

unsigned CopyMode(unsigned mode)
{
    // Execute and special bits are dropped: 0755 gives 0644, and 0111 leaves 0, which becomes
    // 0600.
    const unsigned bits = mode & 0666;
    return bits ? bits : 0600;
}

unsigned NewFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and then restored. With a mask
    // of 022 the result is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~unsigned(mask);
}

TNewFile::TNewFile(const QString& target, unsigned mode) : m_target(target), m_mode(mode)
{
    const QFileInfo info(target);
    // The temporary file sits in the target's directory, as ".name.XXXXXX", so that the later
    // rename stays on one file system.
    m_temp.setFileTemplate(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
}

QString TNewFile::open()
{
    // Created exclusively and owner-only; the intended bits follow before
    // anything is written.
    if (!m_temp.open())
        return QStringLiteral("cannot write beside %1: %2").arg(m_target, m_temp.errorString());
    if (::fchmod(m_temp.handle(), mode_t(m_mode)) != 0)
        return QStringLiteral("cannot set the permissions of %1: %2").arg(m_temp.fileName(), SystemError(errno));
    return {};
}

QString TNewFile::commit(TPut put)
{
    const QString failed = QStringLiteral("cannot write %1").arg(m_target);
    // A write that failed earlier shows up here as a device error, and the file is not moved.
    if (!m_temp.isOpen() || !m_temp.flush() || m_temp.error() != QFileDevice::NoError)
        return failed + QStringLiteral(": ") + m_temp.errorString();
    // The data reaches the disk before the name appears at the target, so the target never names a
    // file that is only partly written.
    if (::fsync(m_temp.handle()) != 0)
        return failed + QStringLiteral(": ") + SystemError(errno);
    m_temp.close();
    const QByteArray from = QFile::encodeName(m_temp.fileName());
    const QByteArray to = QFile::encodeName(m_target);
    // rename() replaces a link at the target, it never writes through it.
    const int rc = put == TPut::New ? RenameNoReplace(from, to) : ::rename(from.constData(), to.constData());
    if (rc != 0) {
        // errno is saved before the message is built, because other calls could change it.
        const int error = errno;
        if (error == EEXIST)
            return QStringLiteral("%1 already exists").arg(m_target);
        return failed + QStringLiteral(": ") + SystemError(error);
    }
    // Only after a successful move is auto-removal turned off. On any failure the temporary file
    // is removed when the object is destroyed.
    m_temp.setAutoRemove(false);
    return {};
}
