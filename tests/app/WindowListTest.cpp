/*
 * Tests the main window's list of a project's window types. It covers captions, IDs and
 * thumbnails, remarks shown as tooltips, view sizes, unreadable designs, the wait window during
 * thumbnail loading, rebuilds that start mid-load, and deletion. The fixture stores three windows,
 * each with one row in every dependent table. RowsOf reads back those four counts, so deleting one
 * window can be checked against kKept and kGone for every window.
 */
#include "ProjectFixture.h"
#include "app/UWindowList.h"
#include "optimize/forms/UWating.h"
#include "storage/AesCipher.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTimer>

namespace {

const QString kW1 = QStringLiteral("1601010000010");
const QString kW2 = QStringLiteral("1601010000020");
const QString kW3 = QStringLiteral("1601010000030");
// The dependent tables whose rows for a window are expected to go along with the window when it is
// deleted.
const QStringList kDependants = {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"};

// Three windows; each owns one row in every dependent table.
class WindowListTest : public ProjectFixture {
protected:
    WindowListTest()
    {
        AddWindow(kW1, "C1", "1500", "1200", "3", "客厅");
        AddWindow(kW2, "C2", "900.5", "1500", "1", {});
        AddWindow(kW3, "M1", "800", "2100", "2", "入户门");
        for (const QString& win : {kW1, kW2, kW3})
            for (const QString& table : kDependants)
                t.exec(QString("INSERT INTO %1(proID,winID) VALUES('%2','%3')").arg(table, kProID, win));
    }

    // Window row and dependent rows of `winID`.
    QList<int> RowsOf(const QString& winID)
    {
        // The first count is the window row itself, followed by one count per table in kDependants
        // order.
        QList<int> counts{Rows("wdx_dsgn_ProWins", winID)};
        for (const QString& table : kDependants)
            counts << Rows(table, winID);
        return counts;
    }

    void Select(TfrmMain& w, int row) { List(w)->setCurrentRow(row); }

    const QList<int> kKept{1, 1, 1, 1};
    const QList<int> kGone{0, 0, 0, 0};
};

TEST_F(WindowListTest, ListsEveryWindowWithCaptionIdAndThumbnail)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");

    // Captions read code-width×height×count, with the width as stored text, so 900.5 keeps its
    // decimal.
    EXPECT_EQ(Captions(w), QStringList({"C1-1500×1200×3", "C2-900.5×1500×1", "M1-800×2100×2"}));
    EXPECT_EQ(StatusInfo(w), "当前共： 3 个窗型！");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each entry carries its window ID under WinIdRole, in the order the fixture added the
        // windows.
        EXPECT_EQ(List(w)->item(i)->data(TWindowList::WinIdRole).toString(), (QStringList{kW1, kW2, kW3}[i]));
        const QImage thumbnail = Thumbnail(w, i);
        // Without a view action, thumbnails are 128 px.
        EXPECT_EQ(thumbnail.size(), QSize(128, 128));
        EXPECT_FALSE(IsBlank(thumbnail));
    }
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(WindowListTest, SelectedEntryGivesItsRemarkAsHint)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    Select(w, 2);
    EXPECT_EQ(List(w)->toolTip(), "入户门");
    EXPECT_EQ(w.SelectedWinID(), kW3);
    Select(w, 1);
    // Window kW2 was added without a remark, so its tooltip is empty.
    EXPECT_EQ(List(w)->toolTip(), "");
    Select(w, 0);
    EXPECT_EQ(List(w)->toolTip(), "客厅");
}

TEST_F(WindowListTest, ViewStylesSetTheThumbnailSize)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    const struct {
        const char* action;
        int size;
    } styles[] = {{"actViewSmall", 32}, {"actViewMedium", 64}, {"actViewLarge", 128}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.action);
        Child<QAction>(&w, style.action)->trigger();
        ASSERT_EQ(List(w)->count(), 3);
        EXPECT_EQ(List(w)->iconSize(), QSize(style.size, style.size));
        EXPECT_EQ(Thumbnail(w, 0).size(), QSize(style.size, style.size));
        EXPECT_FALSE(IsBlank(Thumbnail(w, 0)));
    }
}

TEST_F(WindowListTest, ProjectWithoutWindowsListsNothing)
{
    // A second project with no windows. Switching to it must empty the list and report a count of
    // 0.
    t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160202000002','B2','乙工程')");
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    w.SetProject("160202000002", "乙工程");
    EXPECT_EQ(List(w)->count(), 0);
    EXPECT_EQ(StatusInfo(w), "当前共： 0 个窗型！");
}

// A design that cannot be deciphered or read still gets its entry.
TEST_F(WindowListTest, UnreadableDesignGetsABlankThumbnail)
{
    const QString key = LoadCipherKeys(CipherKeysIniPath()).designKey;
    const QString unreadable[] = {
        {},                                        // nothing stored
        "not hex at all",                          // not a cipher text
        AesEncryptHex("C1", "another key"),         // enciphered under another key
        AesEncryptHex("<design", key),             // not well-formed
        AesEncryptHex("<design EndX=\"1\"/>", key), // children missing
    };
    // The fixture's windows are removed, so the list holds only the five unreadable designs.
    t.exec("DELETE FROM wdx_dsgn_ProWins");
    for (int i = 0; i < int(std::size(unreadable)); ++i)
        AddWindow(QString("16010100000%1").arg(i), QString("X%1").arg(i), "1000", "1000", "1", {}, &unreadable[i]);

    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    ASSERT_EQ(List(w)->count(), int(std::size(unreadable)));
    for (int i = 0; i < List(w)->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(List(w)->item(i)->text(), QString("X%1-1000×1000×1").arg(i));
        EXPECT_EQ(Thumbnail(w, i).size(), QSize(128, 128));
        EXPECT_TRUE(IsBlank(Thumbnail(w, i)));
    }
    // Every unreadable entry is still counted: 5 in the status line, and no message is shown.
    EXPECT_EQ(StatusInfo(w), QString("当前共： %1 个窗型！").arg(std::size(unreadable)));
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(WindowListTest, WaitWindowFollowsTheThumbnails)
{
    TfrmMain w;
    w.show();
    // Runs at the first pause for events, after the first thumbnail.
    int maximum = -1;
    int position = -1;
    // The zero-delay timer fires at the first event processing inside SetProject. The wait window
    // must then be visible, its bar's maximum equal to the 3 windows and its value at 1.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<TfrmWating*>(top); wait && wait->isVisible()) {
                EXPECT_EQ(wait->windowTitle(), "请等待");
                maximum = Child<QProgressBar>(wait, "pbWait")->maximum();
                position = Child<QProgressBar>(wait, "pbWait")->value();
            }
    });
    w.SetProject(kProID, "甲工程");
    EXPECT_EQ(maximum, 3);
    EXPECT_EQ(position, 1);
    // The wait window is gone once loading ends.
    EXPECT_TRUE(w.findChildren<TfrmWating*>().isEmpty());
}

// The view style changed while the list was being built: the newer rebuild wins.
TEST_F(WindowListTest, RebuildDuringALoadReplacesIt)
{
    TfrmMain w;
    bool changed = false;
    // Switching to the small view mid-load must replace the running load: full captions, 32 px
    // thumbnails, the right count, and no wait window left.
    QTimer::singleShot(0, [&] {
        changed = true;
        w.RunCommand("actViewSmall");
    });
    w.SetProject(kProID, "甲工程");
    ASSERT_TRUE(changed);
    EXPECT_EQ(Captions(w), QStringList({"C1-1500×1200×3", "C2-900.5×1500×1", "M1-800×2100×2"}));
    EXPECT_EQ(Thumbnail(w, 0).size(), QSize(32, 32));
    EXPECT_EQ(StatusInfo(w), "当前共： 3 个窗型！");
    EXPECT_TRUE(w.findChildren<TfrmWating*>().isEmpty());
}

TEST_F(WindowListTest, DeleteAsksThenRemovesTheWindowAndItsRows)
{
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        TfrmMain w;
        w.SetProject(kProID, "甲工程");
        Select(w, 1);
        t.messages.clear();
        // The queued answer is what the confirmation question returns.
        t.messages.answers = {confirmed};
        w.RunCommand("actDelWin");

        // In both cases the only message is the confirmation question.
        EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的窗型吗？"});
        EXPECT_EQ(RowsOf(kW2), confirmed ? kGone : kKept);
        EXPECT_EQ(RowsOf(kW1), kKept);
        EXPECT_EQ(RowsOf(kW3), kKept);
        EXPECT_EQ(List(w)->count(), confirmed ? 2 : 3);
        // Count and area follow the list. The area shows one decimal: 5.4 + 3.36 = 8.76 reads 8.8,
        // and adding 1.35075 gives 10.11, which reads 10.1.
        EXPECT_EQ(StatusInfo(w), confirmed ? "当前共： 2 个窗型！" : "当前共： 3 个窗型！");
        // The statistics follow the list: 1.5 × 1.2 × 3 + 0.8 × 2.1 × 2 (+ 0.9005 × 1.5).
        EXPECT_TRUE(Stats(w).contains(confirmed ? "生产面积=8.8㎡" : "生产面积=10.1㎡")) << qPrintable(Stats(w).join("|"));
    }
}

// The window row vanished behind the list's back: nothing else is deleted.
TEST_F(WindowListTest, FailedDeleteKeepsTheDependentRows)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    Select(w, 0);
    // The window row is deleted directly while its entry stays selected. The later delete must
    // leave the dependent rows and all three entries in place.
    t.exec("DELETE FROM wdx_dsgn_ProWins WHERE winID='1601010000010'");
    w.RunCommand("actDelWin");
    EXPECT_EQ(RowsOf(kW1), QList<int>({0, 1, 1, 1}));
    EXPECT_EQ(List(w)->count(), 3);
}

} // namespace
