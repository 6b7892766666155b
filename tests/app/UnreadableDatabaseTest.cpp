/*
 * Checks how the application behaves when it cannot use its database: a damaged page inside the
 * project's window table, the command-line database option, and a foreign or locked file at
 * start-up. The damage case fills a project, closes the connection, corrupts the file on disk and
 * then opens the main window to see what it reports. The start-up cases build a TsysData over a
 * prepared file. DatabaseUsable must then either fail with exactly one recorded message or succeed
 * with none.
 */
#include "ProjectFixture.h"
#include "app/AppStart.h"
#include "support/DbFiles.h"

#include <QDir>
#include <QFile>

using namespace dbfiles;

namespace {

// The message that the damaged window list must add to the recorded infos.
const QString kDamaged = QStringLiteral("连接数据库出现异常情况！\n数据库文件已损坏。");

class UnreadableDatabaseTest : public ProjectFixture {
protected:
    // Windows of another project between those of the open one, so that the
    // table spans many pages.
    void AddOtherWindows(int from, int count)
    {
        // Each row carries 1500 characters, and each call adds 150 rows, which makes the window
        // table far larger than one page.
        const QString filler(1500, QLatin1Char('0'));
        for (int i = from; i < from + count; ++i) {
            // The SQL and parameters are set again on each pass before ExecCommon. proID is the
            // literal 'other', so these rows never belong to the open project.
            t.db->SetCommonSql("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath) VALUES(:winID,'other',:winPath)");
            t.db->SetCommonParam("winID", QString::number(i));
            t.db->SetCommonParam("winPath", filler);
            ASSERT_TRUE(t.db->ExecCommon());
        }
    }
};

TEST_F(UnreadableDatabaseTest, DamagedPageInTheWindowListIsToldAndListsNothing)
{
    // All inserts run in one transaction, which commits because the lambda returns true. The
    // project's windows w1, w2 and w3 end up separated by the filler rows.
    ASSERT_TRUE(t.db->InTransaction([&] {
        AddWindow("w1", "C1", "1500", "1200", "1", "");
        AddOtherWindows(0, 150);
        AddWindow("w2", "C2", "900", "1200", "1", "");
        AddOtherWindows(150, 150);
        AddWindow("w3", "C3", "600", "600", "2", "");
        return true;
    }));
    // The connection is closed before the file is damaged, so the main window built below reads
    // the changed bytes afresh.
    t.db->CloseConnection();
    DamagePage(t.db->DatabasePath(), 0.5);

    TfrmMain w;
    // Messages from building the main window are dropped, so only those raised by SetProject are
    // checked.
    t.messages.clear();
    w.SetProject(kProID, "甲工程");
    EXPECT_TRUE(t.messages.infos.contains(kDamaged)) << t.messages.infos.join('|').toStdString();
    EXPECT_EQ(List(w)->count(), 0) << "a part of the project's windows would pass for all of them";
    EXPECT_FALSE(StatusInfo(w).startsWith("当前共")) << "no count is claimed for a list that could not be read";
}

TEST(AppStart, DatabaseOptionAndItsDefault)
{
    const struct {
        QStringList args;
        QString path;
        bool error;
    } cases[] = {
        {{"nuvek"}, TsysData::DefaultDatabasePath(), false},
        {{"nuvek", "--db", "/data/nuvekMC.mdb"}, "/data/nuvekMC.mdb", false},
        {{"nuvek", "--db=/data/x.mdb"}, "/data/x.mdb", false},
        {{"nuvek", "--db", ""}, {}, true},
        {{"nuvek", "--db"}, {}, true},
        {{"nuvek", "--dbx", "a"}, {}, true},
        {{"nuvek", "a.mdb"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Each case yields dbPath and an error text. A bare file name, an unknown option, and --db
        // with no or an empty value all set an error and leave dbPath empty.
        const TAppOptions options = ParseAppOptions(c.args);
        EXPECT_EQ(options.dbPath, c.path);
        EXPECT_EQ(!options.error.isEmpty(), c.error);
    }
}

TEST(AppStart, UnusableDatabaseIsToldOnceBeforeTheMainWindow)
{
    QTemporaryDir dir;
    MessageRecorder messages;
    const QString foreign = dir.filePath("foreign.mdb");
    MakeForeignDatabase(foreign);
    {
        // Scoped so that this TsysData is destroyed before the next case opens another file.
        TsysData data(foreign, &messages);
        EXPECT_FALSE(DatabaseUsable(data));
        EXPECT_EQ(messages.infos, QStringList{"连接数据库出现异常情况！\n该文件不是本系统的数据库。"});
    }
    const QString locked = dir.filePath("locked.mdb");
    { TsysData made(locked, &messages); }
    messages.clear();
    {
        // While TDbLock holds the file, opening it must be reported as in use; the lock ends with
        // the block.
        TDbLock lock(locked);
        TsysData data(locked, &messages);
        EXPECT_FALSE(DatabaseUsable(data));
        EXPECT_EQ(messages.infos,
                  QStringList{"连接数据库出现异常情况！\n数据库正被其他程序使用，请关闭其他程序后再试。"});
    }
    messages.clear();
    // With the lock gone, the same file must open usable and add no message.
    TsysData data(locked, &messages);
    EXPECT_TRUE(DatabaseUsable(data));
    EXPECT_TRUE(messages.infos.isEmpty());
}

} // namespace
