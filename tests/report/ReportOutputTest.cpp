/*
 * Runs the report command into a temporary folder private to each test, to pin down how the output
 * file is written. An existing file is replaced only with --force and keeps its permission bits.
 * The database under any of its paths, symbolic links, dangling links and named pipes are refused
 * with or without --force. A write stopped by a file-size limit leaves the earlier report as it
 * was and no file beside it. Files lists every entry, hidden and system ones included, so a stray
 * file fails the folder comparisons.
 */
#include "ReportFixture.h"
#include "support/CliFileLimit.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace clitest;

namespace {

// Starts like a PDF but is shorter than the report written in these tests, so the content and size
// checks show whether it was replaced.
const QByteArray kEarlier = "%PDF-1.4 an earlier report\n";

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Fails on an open error or a short write.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Each test writes into a folder of its own beside the shared database.
class ReportOutput : public ReportFixture {
public:
    void SetUp() override
    {
        ReportFixture::SetUp();
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first";
        ASSERT_TRUE(out.isValid());
    }
    QString Path(const QString& name) const { return out.filePath(name); }
    QStringList Args(const QString& file) const
    {
        return {"report", "--db", DatabasePath(), "--project", kProID, "--kind", "costing", "--out", file};
    }
    QStringList Files() const { return QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

    // One folder per test object, removed together with it.
    QTemporaryDir out;
};

TEST_F(ReportOutput, AnExistingFileIsReplacedOnlyWithForce)
{
    ASSERT_TRUE(Write(Path("r.pdf"), kEarlier));
    const CliRun refused = RunCli(Args(Path("r.pdf")));
    ExpectOneLineFailure(refused);
    EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
    // The refusal leaves the earlier bytes untouched.
    EXPECT_EQ(Bytes(Path("r.pdf")), kEarlier);

    // A mode other than the default, so the check after the forced run shows that the replacement
    // kept the old file's permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("r.pdf")).constData(), 0640), 0);
    const CliRun forced = RunCli(Args(Path("r.pdf")) << "--force");
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(Bytes(Path("r.pdf")).startsWith("%PDF-"));
    EXPECT_GT(Bytes(Path("r.pdf")).size(), kEarlier.size());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("r.pdf")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // replaced, the report keeps who may read it
    // Only r.pdf remains, so no other file was left beside it.
    EXPECT_EQ(Files(), QStringList{"r.pdf"});
}

// Neither the database under any of its names nor what a link or a device
// stands for is ever written, --force or not.
TEST_F(ReportOutput, TheDatabaseLinksAndDevicesAreNeverWritten)
{
    const QByteArray database = Bytes(DatabasePath());
    ASSERT_TRUE(Write(Path("victim.pdf"), kEarlier));
    ASSERT_TRUE(QFile::link(DatabasePath(), Path("db-link.pdf")));
    ASSERT_TRUE(QFile::link(Path("victim.pdf"), Path("link.pdf")));
    ASSERT_TRUE(QFile::link(Path("nowhere.pdf"), Path("dangling.pdf")));
    // A hard link gives the database a second name for the same file, so comparing paths alone
    // cannot catch it.
    ASSERT_EQ(::link(QFile::encodeName(DatabasePath()).constData(), QFile::encodeName(Path("hard.mdb")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.pdf")).constData(), 0600), 0);
    // The same database file reached through an extra /./ step in its path.
    const QString otherSpelling = QFileInfo(DatabasePath()).absolutePath() + "/./" + QFileInfo(DatabasePath()).fileName();
    const struct {
        const char* name;
        QString out;
        const char* says;
    } cases[] = {
        {"the database", DatabasePath(), "is the database"},
        {"the database spelled otherwise", otherSpelling, "is the database"},
        {"a hard link to the database", Path("hard.mdb"), "is the database"},
        {"a link to the database", Path("db-link.pdf"), "symbolic link"},
        {"a link to a file", Path("link.pdf"), "symbolic link"},
        {"a dangling link", Path("dangling.pdf"), "symbolic link"},
        {"a named pipe", Path("fifo.pdf"), "not a regular file"},
    };
    // Each case is tried both without and with --force, and both must fail with the expected
    // fragment.
    for (const auto& c : cases)
        for (const bool force : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (force ? " with --force" : ""));
            QStringList args = Args(c.out);
            if (force)
                args << "--force";
            const CliRun run = RunCli(args);
            ExpectOneLineFailure(run);
            EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        }
    EXPECT_EQ(Bytes(DatabasePath()), database);
    EXPECT_EQ(Bytes(Path("victim.pdf")), kEarlier);
    // The link must still be a link and not have been replaced by a regular file.
    EXPECT_TRUE(QFileInfo(Path("link.pdf")).isSymLink());
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(QFileInfo::exists(Path("nowhere.pdf")));
    EXPECT_FALSE(QFileInfo(Path("fifo.pdf")).isFile());
    EXPECT_EQ(Files(), QStringList({"dangling.pdf", "db-link.pdf", "fifo.pdf", "hard.mdb", "link.pdf", "victim.pdf"}));
}

TEST_F(ReportOutput, AFullDiskLeavesTheEarlierReportAndNoTemporaryFile)
{
    ASSERT_TRUE(Write(Path("r.pdf"), kEarlier));
    // The 2048 limit is set for the child run, and the test relies on the report's write failing
    // under it.
    const CliRun run = RunCliWithFileLimit(Args(Path("r.pdf")) << "--force", 2048);
    ExpectOneLineFailure(run);
    EXPECT_EQ(Bytes(Path("r.pdf")), kEarlier);
    EXPECT_EQ(Files(), QStringList{"r.pdf"});

    // A new report fails the same way and leaves nothing.
    ExpectOneLineFailure(RunCliWithFileLimit(Args(Path("new.pdf")), 2048));
    EXPECT_EQ(Files(), QStringList{"r.pdf"});
}

} // namespace
