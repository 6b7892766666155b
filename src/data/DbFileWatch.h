#pragma once
#include "data/SafeFile.h"

// Tells when the path of an open database names another file than the one
// the connection reads: another program (a restore) has put a new file in
// its place, and statements on the old connection would reach a deleted
// file nobody will read again.
class TDbFileWatch {
public:
    // Remembers the file now at `path`, just after the connection opened it.
    void opened(const QString& path) { m_file = LookThrough(path); }
    bool replaced(const QString& path) const { return !LookThrough(path).sameFile(m_file); }

private:
    TPathInfo m_file;
};
