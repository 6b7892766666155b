/*
 * Drives the backup and restore dialogs as a user would. Message boxes are captured in t.messages,
 * and modal dialogs are answered by ModalDriver callbacks. The fixture pins the database clock and
 * seeds one project, leaving the connection open. ProjectNames queries through the data module and
 * so reopens that connection. Showing either dialog closes it again, which is why tests call
 * show() before touching the database file.
 */
#include "BackupFiles.h"
#include "app/AppTestSupport.h"
#include "data/DbBackup.h"
#include "settings/UnitBackData.h"
#include "settings/UnitDirectory.h"
#include "settings/UnitRestoreData.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeView>

using namespace backupfiles;

namespace {

// The default backup name for the pinned clock: year, month, day, hour and minute run together
// unpadded. 2016, 5, 12, 15 and 3 give 2016512153.
const QString kBackupName = QStringLiteral("2016512153.bak");
// These are first lines only; every expected failure message adds a newline and a line naming the
// cause.
const QString kBackupFailed = QStringLiteral("备份失败，请检查备份路径是否存在？");
const QString kRestoreFailed = QStringLiteral("数据还原失败，请检查路径是否存在？");

// The database holds "甲工程"; the clock stands at 15:03 on 12 May 2016.
class CopyDataFormsTest : public ::testing::Test {
protected:
    CopyDataFormsTest()
    {
        // The proposed backup name and the kept pre-restore name are both derived from this fixed
        // moment.
        t.db->SetClock([] { return QDateTime(QDate(2016, 5, 12), QTime(15, 3, 20)); });
        AddProject("160101000001", "甲工程");
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }
    // The forms show paths with native separators, so expected texts are converted the same way.
    static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

    void AddProject(const QString& id, const QString& name)
    {
        t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(:id,'X',:name)");
        t.db->SetCommonParam("id", id);
        t.db->SetCommonParam("name", name);
        // A failed ASSERT here ends only this helper, not the calling test.
        ASSERT_TRUE(t.db->ExecCommon());
    }

    // What the data module reads now.
    QStringList ProjectNames()
    {
        // Ordering by proID makes the expected lists follow the ids used here.
        const TResultSet rs = t.db->OpenQuery("SELECT proName FROM wdx_Project ORDER BY proID");
        QStringList names;
        for (int r = 0; r < rs.RecordCount(); ++r)
            names << rs.Value(r, 0);
        return names;
    }

    // A backup of the database as it is now.
    void Backup(const QString& name)
    {
        // Closed first so the copy is taken while the fixture holds no open handle.
        t.db->CloseConnection();
        ASSERT_EQ(BackupDatabase(DbPath(), Path(name)).error, "");
    }

    TestDb t;
};

TEST_F(CopyDataFormsTest, BackupStartsBesideTheDatabaseNamedByTheMinute)
{
    TfrmBackData dlg;
    EXPECT_EQ(dlg.windowTitle(), "数据备份");
    // The backup form proposes the minute-named file in the database's own folder; the restore
    // form starts empty.
    EXPECT_EQ(Text(&dlg, "txtPath"), Native(Path(kBackupName)));
    EXPECT_EQ(Child<QPushButton>(&dlg, "btnBackup")->text(), "备份(&B)");
    TfrmRestoreData restore;
    EXPECT_EQ(restore.windowTitle(), "数据还原");
    EXPECT_EQ(Text(&restore, "txtPath"), "");
    EXPECT_EQ(Child<QPushButton>(&restore, "btnRestore")->text(), "还原(&R)");
}

TEST_F(CopyDataFormsTest, ShowingEitherFormClosesTheConnection)
{
    TfrmBackData backup;
    TfrmRestoreData restore;
    for (QDialog* dlg : {static_cast<QDialog*>(&backup), static_cast<QDialog*>(&restore)}) {
        ProjectNames();
        // ProjectNames has just opened the connection, so the next check shows that show() is what
        // closes it.
        ASSERT_TRUE(t.db->myCon().isOpen());
        dlg->show();
        EXPECT_FALSE(t.db->myCon().isOpen()) << qPrintable(dlg->windowTitle());
        dlg->close();
    }
    EXPECT_EQ(ProjectNames(), QStringList{"甲工程"}); // the next query opens it again
}

TEST_F(CopyDataFormsTest, AnEmptyPathIsRefusedWithItsMessage)
{
    TfrmBackData backup;
    TfrmRestoreData restore;
    const struct {
        QDialog* dlg;
        const char* button;
        QString message;
    } cases[] = {
        {&backup, "btnBackup", "请选择备份位置!"},
        {&restore, "btnRestore", "请选择数据文件!"},
    };
    const QStringList files = QDir(t.dir.path()).entryList(QDir::Files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        t.messages.clear();
        c.dlg->show();
        // A path of spaces counts as empty. The form shows its own message, stays open and creates
        // no file.
        SetText(c.dlg, "txtPath", "   ");
        Click(c.dlg, c.button);
        EXPECT_EQ(t.messages.all, QStringList{c.message});
        EXPECT_TRUE(c.dlg->isVisible());
    }
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files), files);
}

TEST_F(CopyDataFormsTest, BrowsingTakesTheChosenFolderAndLeavingClearsThePath)
{
    ASSERT_TRUE(QDir(t.dir.path()).mkpath("backups/2016"));
    const QString folder = Path("backups/2016");
    TfrmBackData dlg;
    dlg.show();
    {
        // Runs while the folder picker is modal. It checks that the picker starts at the database
        // folder and that the label follows the tree selection, then confirms.
        ModalDriver driver([&](QDialog& d) {
            auto& files = dynamic_cast<TfrmFile&>(d);
            EXPECT_EQ(files.windowTitle(), "备份文件位置");
            EXPECT_EQ(Child<QLabel>(&files, "lblFolder")->text(), Native(t.dir.path()));
            auto* tree = Child<QTreeView>(&files, "tvFolders");
            tree->setCurrentIndex(static_cast<QFileSystemModel*>(tree->model())->index(folder));
            EXPECT_EQ(Child<QLabel>(&files, "lblFolder")->text(), Native(folder));
            Click(&files, "btnSelect");
        });
        Click(&dlg, "btnBrowse");
        EXPECT_EQ(driver.opened, 1);
    }
    // Choosing a folder keeps the proposed file name and replaces only its directory.
    EXPECT_EQ(Text(&dlg, "txtPath"), Native(folder + "/" + kBackupName));
    {
        // Cancelling this picker empties the path rather than keeping the previous one, and shows
        // no message.
        ModalDriver driver([](QDialog& d) { d.reject(); });
        Click(&dlg, "btnBrowse");
        EXPECT_EQ(driver.opened, 1);
    }
    EXPECT_EQ(Text(&dlg, "txtPath"), "");
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(CopyDataFormsTest, BackupCopiesTheDatabaseFile)
{
    TfrmBackData dlg;
    dlg.show();
    Click(&dlg, "btnBackup");
    EXPECT_EQ(t.messages.all, QStringList{"数据备份成功!"});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Child<QProgressBar>(&dlg, "pbProgress")->value(), 0);
    EXPECT_EQ(Bytes(Path(kBackupName)), Bytes(DbPath()));
    EXPECT_TRUE(IsSystemDatabase(Path(kBackupName)));
}

TEST_F(CopyDataFormsTest, SecondBackupInTheSameMinuteAsksBeforeReplacingTheFirst)
{
    TfrmBackData dlg;
    dlg.show();
    Click(&dlg, "btnBackup");
    const QByteArray first = Bytes(Path(kBackupName));
    AddProject("160101000002", "乙工程");
    dlg.show(); // the project was added while the form was away

    // With the clock fixed, the second backup targets the same name. Answering no leaves the first
    // copy in place and shows no success message.
    t.messages.clear();
    t.messages.answers = {false};
    Click(&dlg, "btnBackup");
    EXPECT_EQ(t.messages.all, QStringList{"该备份文件已存在，是否覆盖？"});
    EXPECT_EQ(Bytes(Path(kBackupName)), first);

    t.messages.clear();
    // Answering yes overwrites, so the file now matches the two-project database.
    t.messages.answers = {true};
    Click(&dlg, "btnBackup");
    EXPECT_EQ(t.messages.all, QStringList({"该备份文件已存在，是否覆盖？", "数据备份成功!"}));
    EXPECT_EQ(Bytes(Path(kBackupName)), Bytes(DbPath()));
    EXPECT_NE(Bytes(Path(kBackupName)), first);
}

TEST_F(CopyDataFormsTest, BackupIntoAMissingFolderFails)
{
    TfrmBackData dlg;
    dlg.show();
    SetText(&dlg, "txtPath", Native(Path("gone/x.bak")));
    Click(&dlg, "btnBackup");
    // The cause line is CopyFaultText for a write failure on that path, and the missing folder is
    // not created.
    EXPECT_EQ(t.messages.all, QStringList{kBackupFailed + "\n" + CopyFaultText(TCopyFault::WriteFailed, Path("gone/x.bak"))});
    EXPECT_FALSE(QFileInfo::exists(Path("gone")));
}

TEST_F(CopyDataFormsTest, AnEmptyDatabaseFileGivesAnEmptyBackup)
{
    TfrmBackData dlg;
    dlg.show();
    // show() has already closed the connection, so the file can be emptied here. A zero-byte
    // source still gives a successful, empty backup.
    ASSERT_TRUE(Write(DbPath(), {}));
    Click(&dlg, "btnBackup");
    EXPECT_EQ(t.messages.all, QStringList{"数据备份成功!"});
    ASSERT_TRUE(QFileInfo::exists(Path(kBackupName)));
    EXPECT_EQ(QFileInfo(Path(kBackupName)).size(), 0);
}

TEST_F(CopyDataFormsTest, RestoreBrowsingPutsTheChosenFileInThePath)
{
    Backup("a.bak");
    TfrmRestoreData dlg;
    dlg.show();
    {
        ModalDriver driver([&](QDialog& d) {
            auto& open = dynamic_cast<QFileDialog&>(d);
            // The restore browser is a standard file dialog limited to .bak files.
            EXPECT_EQ(open.nameFilters(), QStringList{"备份文件 (*.bak)"});
            open.selectFile(Path("a.bak"));
            d.accept(); // the file dialog's own accept, which checks the file
        });
        Click(&dlg, "btnBrowse");
        EXPECT_EQ(driver.opened, 1);
    }
    EXPECT_EQ(Text(&dlg, "txtPath"), Native(Path("a.bak")));
    {
        ModalDriver driver([](QDialog& d) { d.reject(); });
        Click(&dlg, "btnBrowse");
    }
    // Unlike the backup browser, cancelling here keeps the chosen path.
    EXPECT_EQ(Text(&dlg, "txtPath"), Native(Path("a.bak")));
}

TEST_F(CopyDataFormsTest, AGoodBackupIsRestoredAndReadByTheDataModule)
{
    Backup("a.bak");
    AddProject("160101000002", "乙工程");
    ASSERT_EQ(ProjectNames(), QStringList({"甲工程", "乙工程"}));

    TfrmRestoreData dlg;
    dlg.show();
    SetText(&dlg, "txtPath", Native(Path("a.bak")));
    Click(&dlg, "btnRestore");
    EXPECT_EQ(t.messages.all, QStringList{"数据还原成功!"});
    // The database now holds only the project in the backup. The replaced file is kept under the
    // name for the pinned time and still passes the system check.
    EXPECT_TRUE(dlg.Restored);
    EXPECT_EQ(Child<QProgressBar>(&dlg, "pbProgress")->value(), 0);
    EXPECT_EQ(ProjectNames(), QStringList{"甲工程"});
    EXPECT_TRUE(IsSystemDatabase(PreRestorePath(DbPath(), t.db->Now())));
}

TEST_F(CopyDataFormsTest, WrongDamagedOrForeignFilesAreRefusedAndTheDatabaseStays)
{
    Backup("good.bak");
    const QByteArray good = Bytes(Path("good.bak"));
    {
        // A SQLite file that has a wdx_Project table with a single column must still be refused.
        // The braces destroy the handle before removeDatabase drops its connection name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(Path("foreign.bak"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("CREATE TABLE wdx_Project (proID TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign");
    ASSERT_TRUE(Write(Path("text.bak"), "备份"));
    ASSERT_TRUE(Write(Path("empty.bak"), {}));
    ASSERT_TRUE(Write(Path("header.bak"), Damaged(good, TDamage::Header)));
    ASSERT_TRUE(Write(Path("truncated.bak"), Damaged(good, TDamage::Truncated)));
    ASSERT_TRUE(Write(Path("pages.bak"), Damaged(good, TDamage::Pages)));
    AddProject("160101000002", "乙工程");
    // Closed before capturing the bytes, so each comparison after a refusal reads the file as the
    // form left it.
    t.db->CloseConnection();
    const QByteArray current = Bytes(DbPath());

    TfrmRestoreData dlg;
    dlg.show();
    // Files that exist but fail the check put the path between the quotes of the notABackup
    // wording. Paths that cannot be read, including one in a missing folder, use the unreadable
    // wording instead.
    const QString notABackup = QStringLiteral("”不是本系统完好的数据库备份。");
    const QString unreadable = QStringLiteral("无法读取文件“");
    const struct {
        const char* name;
        QString cause; // the second line, around the path
        QString after;
    } cases[] = {
        {"foreign.bak", "“", notABackup},   {"text.bak", "“", notABackup},
        {"empty.bak", "“", notABackup},     {"header.bak", "“", notABackup},
        {"truncated.bak", "“", notABackup}, {"pages.bak", "“", notABackup},
        {"missing.bak", unreadable, "”。"}, {"missing-folder/a.bak", unreadable, "”。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        SetText(&dlg, "txtPath", Native(Path(c.name)));
        Click(&dlg, "btnRestore");
        EXPECT_EQ(t.messages.all, QStringList{kRestoreFailed + "\n" + c.cause + Native(Path(c.name)) + c.after});
        EXPECT_FALSE(dlg.Restored);
        EXPECT_EQ(Bytes(DbPath()), current);
        // No refusal leaves a pre-restore copy.
        EXPECT_EQ(QDir(t.dir.path()).entryList({"*恢复前*"}), QStringList());
    }
    EXPECT_EQ(ProjectNames(), QStringList({"甲工程", "乙工程"}));
}

} // namespace
