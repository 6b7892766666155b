/*
 * Checks the main window's settings, backup and restore commands. Each action opens its form with
 * or without a project; saved settings reach the open window; a restore reloads or closes the open
 * project depending on what the restored file holds. It builds on ProjectFixture for the stored
 * project and window rows. Backup closes the connection before copying the database file. Restore
 * opens the restore form through RunCommand and drives it with a ModalDriver.
 */
#include "ProjectFixture.h"
#include "data/DbBackup.h"
#include "design/DrawTestWindows.h"
#include "settings/USetings.h"
#include "settings/UnitBackData.h"
#include "settings/UnitRestoreData.h"

#include <QAction>
#include <QComboBox>

namespace {

class SettingsCommandsTest : public ProjectFixture {
protected:
    static QString Company(const TfrmMain& w) { return Child<QLabel>(&w, "stsCompany")->text(); }

    // A backup of the database as it is now.
    QString Backup(const QString& name)
    {
        // Closed first, so the copy comes from the file on disk; the next query is expected to
        // reopen it, as the SELECT 1 after a backup does.
        t.db->CloseConnection();
        const QString path = t.dir.filePath(name);
        // An empty error string means the copy succeeded; the path is returned either way.
        EXPECT_EQ(BackupDatabase(t.db->DatabasePath(), path).error, "");
        return path;
    }

    // Runs "数据还原" on `w` with `path` typed in and closes the form again.
    void Restore(TfrmMain& w, const QString& path)
    {
        // Types the path, restores, then closes the form, so the modal form ends and RunCommand
        // can return.
        ModalDriver driver([&](QDialog& d) {
            SetText(&d, "txtPath", path);
            Click(&d, "btnRestore");
            Click(&d, "btnClose");
        });
        w.RunCommand("actRestore");
        EXPECT_EQ(driver.opened, 1);
    }

    static QString ProjectRoot(const TfrmMain& w)
    {
        const auto* tree = Child<QTreeWidget>(&w, "tvProject");
        // Empty text when the tree has no root, so a closed project compares as "".
        return tree->topLevelItemCount() ? tree->topLevelItem(0)->text(0) : QString();
    }
};

TEST_F(SettingsCommandsTest, EachCommandOpensItsFormWithOrWithoutAProject)
{
    const struct {
        const char* action;
        // A plain function pointer; each captureless lambda below converts to it.
        bool (*isForm)(QDialog&);
    } cases[] = {
        {"actSettingsTool", [](QDialog& d) { return dynamic_cast<TfrmSettings*>(&d) != nullptr; }},
        {"actSettingsMenu", [](QDialog& d) { return dynamic_cast<TfrmSettings*>(&d) != nullptr; }},
        {"actBackup", [](QDialog& d) { return dynamic_cast<TfrmBackData*>(&d) != nullptr; }},
        {"actRestore", [](QDialog& d) { return dynamic_cast<TfrmRestoreData*>(&d) != nullptr; }},
    };
    TfrmMain w;
    // One window runs every command twice: first with no project open, then with kProID open.
    for (bool withProject : {false, true}) {
        if (withProject)
            w.SetProject(kProID, "甲工程");
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.action << (withProject ? " with a project" : ""));
            t.messages.clear();
            bool right = false;
            ModalDriver driver([&](QDialog& d) {
                right = c.isForm(d);
                // Each form is rejected at once; only its type is checked.
                d.reject();
            });
            Child<QAction>(&w, c.action)->trigger();
            EXPECT_EQ(driver.opened, 1);
            EXPECT_TRUE(right);
            EXPECT_TRUE(t.messages.all.isEmpty());
        }
    }
}

TEST_F(SettingsCommandsTest, SavedSettingsShowAtOnceAndTheGlassColourInTheNextThumbnails)
{
    TWindoor glazed = drawtest::FramedWindow(1500, 1200);
    // The design is built with drawtest helpers instead of FrameDesign. Its thumbnail is expected
    // to change with the glass colour setting.
    drawtest::AddGroup(glazed, GD, 0);
    const QString design = SaveWinsXml(WrapWindoor(glazed), LoadCipherKeys(CipherKeysIniPath()));
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {}, &design);
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    // Thumbnail and fee total before the settings change, for comparison afterwards.
    const QImage blue = Thumbnail(w, 0);
    const QString feesBefore = Child<QLabel>(&w, "lblStatsSumValue")->text();

    // Saves both pages of the settings form: the system page with a new company name and the
    // second glass colour entry, then the fee page with JGF 35; then closes the form.
    ModalDriver driver([](QDialog& d) {
        SetText(&d, "txtCmpName", "新名称");
        Child<QComboBox>(&d, "cbBlColor")->setCurrentIndex(1);
        Click(&d, "btnSysOK");
        SetText(&d, "txtJGF", "35");
        Click(&d, "btnFeiOK");
        Click(&d, "btnSysClose");
    });
    w.RunCommand("actSettingsMenu");
    // Each save shows one success message.
    EXPECT_EQ(t.messages.all, QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(Company(w), "单位名称：[新名称]");
    // The fees are those a freshly opened window computes from the new rates.
    TfrmMain fresh;
    fresh.SetProject(kProID, "甲工程");
    const QString feesAfter = Child<QLabel>(&fresh, "lblStatsSumValue")->text();
    EXPECT_NE(feesAfter, feesBefore);
    // The window that was already open shows the same new fees without reopening the project.
    EXPECT_EQ(Child<QLabel>(&w, "lblStatsSumValue")->text(), feesAfter);
    w.LoadWindowList();
    // After LoadWindowList, the thumbnail differs from the one drawn with the old colour.
    EXPECT_NE(Thumbnail(w, 0), blue);
}

TEST_F(SettingsCommandsTest, RestoreReloadsTheOpenProjectFromTheRestoredFile)
{
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {});
    // The backup holds only window C1. C2 is added afterwards, so before the restore the open
    // project lists two windows.
    const QString backup = Backup("a.bak");
    AddWindow(kProID + "1", "C2", "900", "600", "2", {});
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    ASSERT_EQ(List(w)->count(), 2);

    Restore(w, backup);
    EXPECT_EQ(t.messages.all, QStringList{"数据还原成功!"});
    EXPECT_EQ(w.ProID(), kProID);
    // The caption is code-width×height×count, taken from the one restored row.
    EXPECT_EQ(Captions(w), QStringList{"C1-1500×1200×1"});
    EXPECT_EQ(ProjectRoot(w), "甲工程");
}

TEST_F(SettingsCommandsTest, RestoreOfAFileWithoutTheOpenProjectClosesIt)
{
    // The backup made next holds no projects at all.
    t.exec("DELETE FROM wdx_Project");
    const QString backup = Backup("empty.bak");
    t.db->OpenQuery("SELECT 1"); // opens the connection again
    t.exec("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt) VALUES"
           "('160101000001','A1','甲工程','城南公司','2016-01-01','2016-04-01')");
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {});
    TfrmMain w;
    w.SetProject(kProID, "甲工程");

    Restore(w, backup);
    // The restored file lacks kProID, so the window drops the project: empty id, empty list and no
    // tree root.
    EXPECT_TRUE(w.ProID().isEmpty());
    EXPECT_EQ(List(w)->count(), 0);
    EXPECT_EQ(ProjectRoot(w), "");
    t.messages.clear();
    // With no project open, adding a window design only prompts the user.
    w.RunCommand("actDesignWin");
    EXPECT_EQ(t.messages.all, QStringList{"请先打开或创建新工程后，再添加窗型！"});
}

TEST_F(SettingsCommandsTest, RefusedRestoreKeepsTheProjectAsItWas)
{
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {});
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    const QStringList captions = Captions(w);

    // A path that does not exist, so the restore fails.
    Restore(w, t.dir.filePath("missing.bak"));
    // The message joins the form's prompt with the reason, which quotes the path.
    EXPECT_EQ(t.messages.all, QStringList{"数据还原失败，请检查路径是否存在？\n无法读取文件“" + t.dir.filePath("missing.bak") + "”。"});
    // A refused restore keeps the open project and its window captions.
    EXPECT_EQ(w.ProID(), kProID);
    EXPECT_EQ(Captions(w), captions);
}

} // namespace
