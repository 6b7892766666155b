/*
 * Checks the refusals the forms show on the line under their own message. One case is a restore
 * while another program holds a lock on the database. The other is a backup onto an existing path
 * that is a pipe or a file that is not a database. The fixture seeds one project, closes the
 * connection and writes a good backup to a.bak first.
 */
#include "BackupFiles.h"
#include "app/AppTestSupport.h"
#include "data/DbBackup.h"
#include "settings/UnitBackData.h"
#include "settings/UnitRestoreData.h"
#include "support/DbFiles.h"
#include "support/TestDb.h"

#include <QDir>
#include <sys/stat.h>

using namespace backupfiles;

namespace {

const QString kBackupFailed = QStringLiteral("备份失败，请检查备份路径是否存在？");
const QString kRestoreFailed = QStringLiteral("数据还原失败，请检查路径是否存在？");

// The forms name why a copy was refused on the line under their own message.
class CopyDataRefusalsTest : public ::testing::Test {
protected:
    CopyDataRefusalsTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.db->CloseConnection();
        EXPECT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }

    TestDb t;
};

TEST_F(CopyDataRefusalsTest, RestoreWhileAnotherProgramWritesTheDatabase)
{
    const QByteArray current = Bytes(DbPath());
    TfrmRestoreData dlg;
    dlg.show();
    {
        // The lock is held only for the click; the braces release it before the message and the
        // file are checked.
        const dbfiles::TDbLock writer(DbPath());
        SetText(&dlg, "txtPath", QDir::toNativeSeparators(Path("a.bak")));
        Click(&dlg, "btnRestore");
    }
    EXPECT_EQ(t.messages.all, QStringList{kRestoreFailed + "\n数据库正被其他程序使用，请关闭其他程序后再试。"});
    EXPECT_FALSE(dlg.Restored);
    EXPECT_EQ(Bytes(DbPath()), current);
}

TEST_F(CopyDataRefusalsTest, BackupOverSomethingThatIsNoBackup)
{
    // A named pipe at the target path: it exists but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.bak")).constData(), 0600), 0);
    ASSERT_TRUE(Write(Path("notes.bak"), "customer list"));
    const struct {
        const char* name;
        TCopyFault fault;
    } cases[] = {
        {"pipe.bak", TCopyFault::TargetNotFile},
        {"notes.bak", TCopyFault::TargetNotDatabase},
    };
    TfrmBackData dlg;
    dlg.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        // The user agrees to overwrite, so the refusal that follows comes from checking the
        // target, not from the question.
        t.messages.answers = {true};
        SetText(&dlg, "txtPath", QDir::toNativeSeparators(Path(c.name)));
        Click(&dlg, "btnBackup");
        EXPECT_EQ(t.messages.all, QStringList({"该备份文件已存在，是否覆盖？",
                                               kBackupFailed + "\n" + CopyFaultText(c.fault, Path(c.name))}));
    }
    // Neither target was replaced: the text file keeps its bytes and the pipe is still not a
    // regular file.
    EXPECT_EQ(Bytes(Path("notes.bak")), "customer list");
    EXPECT_FALSE(QFileInfo(Path("pipe.bak")).isFile());
}

} // namespace
