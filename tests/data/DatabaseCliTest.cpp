/*
 * Runs the command-line program on database files it cannot use, and checks three things for each
 * refusal: it is a one-line failure naming the cause, the file keeps its bytes, and no file
 * appears beside it. Each test gets its own temporary directory through the DatabaseCli fixture,
 * and the files are built there with the dbfiles helpers before the program runs. The init command
 * is checked both for failing without leaving a file and for refusing to overwrite an existing
 * one.
 */
#include "support/CliRun.h"
#include "support/DbFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace clitest;
using namespace dbfiles;

namespace {

class DatabaseCli : public CliTest {
protected:
    // Resolves a name inside the test's temporary directory, so cases with different names never
    // share a file.
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // QDir sorts by name by default, so the lists compared against this one are written in
    // alphabetical order.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

TEST_F(DatabaseCli, ReadingCommandsTellWhyAFileCannotBeUsedAndLeaveItAlone)
{
    const QString good = Path("good.mdb");
    // Without the samples the file is small: the page damaged in its middle
    // then lies among the tables the commands read.
    ASSERT_EQ(RunCli({"init", "--db", good, "--empty"}).exitCode, 0);
    // Each case builds a file at its path and gives the text the error output must contain.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* cause;
    } cases[] = {
        {"foreign.mdb", MakeForeignDatabase, "is not a nuvek database"},
        {"empty.mdb", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); }, "is not a nuvek database"},
        {"damaged.mdb", [&](const QString& p) { QFile::copy(good, p); DamagePage(p, 0.5); }, "is damaged"},
        {"locked.mdb", [&](const QString& p) { QFile::copy(good, p); }, "is in use by another program"},
        {"missing.mdb", [](const QString&) {}, "does not exist"},
    };
    for (const auto& c : cases) {
        const QString path = Path(c.name);
        c.make(path);
        const QByteArray before = FileBytes(path);
        // Reading the file in this process would drop the lock: compare after it.
        std::optional<TDbLock> lock;
        if (QString::fromLatin1(c.name).startsWith("locked"))
            lock.emplace(path);
        // Both reading commands ask for template 3. render-template also names an output image,
        // and the final file list shows it is not left behind.
        for (const QStringList& args : {QStringList{"template", "--db", path, "--id", "3"},
                                        QStringList{"render-template", "--db", path, "--id", "3", "--out", Path("t.png")}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const CliRun run = RunCli(args);
            ExpectOneLineFailure(run);
            EXPECT_TRUE(run.err.contains(c.cause)) << run.err.toStdString();
        }
        lock.reset();
        EXPECT_EQ(FileBytes(path), before) << c.name;
    }
    // missing.mdb is absent, so neither command created the file it could not find.
    EXPECT_EQ(Files(), (QStringList{"damaged.mdb", "empty.mdb", "foreign.mdb", "good.mdb", "locked.mdb"}));
}

TEST_F(DatabaseCli, InitThatFailsLeavesNoFileAndSaysNothingWasCreated)
{
    // The frame templates of a new database are enciphered under the key of
    // nuvek.ini beside the program: a copy of the program with a key that
    // cannot be read.
    const QString program = Path("nuvek-cli");
    ASSERT_TRUE(QFile::copy(CliPath(), program));
    QFile ini(Path("nuvek.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Ciphers]\nFrameTemplateKey=one,two\n");
    ini.close();
    // The snapshot already holds the program copy and its ini file, so equality afterwards means
    // no database file was left.
    const QStringList before = Files();

    const struct {
        QString program;
        QStringList args;
    } cases[] = {
        {program, {"init", "--db", Path("keyless.mdb")}},
        {CliPath(), {"init", "--db", ""}},
        {CliPath(), {"init", "--db", Path("no/such/folder/x.mdb")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The process is started here rather than through RunCli, so that the copied program can
        // be chosen and run in the temporary directory.
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(c.program, c.args);
        // Allows 60 seconds; a hung process ends the test instead of letting it read partial
        // output.
        ASSERT_TRUE(process.waitForFinished(60000));
        CliRun run{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
        ExpectOneLineFailure(run);
        // A failed init must not print the success line that a working init prints.
        EXPECT_FALSE(run.out.contains("created"));
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(DatabaseCli, InitRefusesAnExistingFile)
{
    const QString path = Path("x.mdb");
    MakeForeignDatabase(path);
    const QByteArray before = FileBytes(path);
    // A file that already exists is refused even when it is no database of this program, and its
    // bytes stay the same.
    ExpectOneLineFailure(RunCli({"init", "--db", path}));
    EXPECT_EQ(FileBytes(path), before);

    const CliRun made = RunCli({"init", "--db", Path("y.mdb")});
    EXPECT_EQ(made.exitCode, 0);
    // On success, stdout holds exactly "created " followed by the path and a newline.
    EXPECT_EQ(made.out, "created " + Path("y.mdb").toUtf8() + '\n');
    EXPECT_EQ(Files(), (QStringList{"x.mdb", "y.mdb"}));
}

} // namespace
