// The composite editor keeps a user's work: window codes, size fields, parts
// chosen from the library, and closing with unsaved changes.
#include "WinLibFixture.h"
#include "design/forms/UWinAdd.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"

#include <QKeyEvent>

namespace {

using TRows = QVector<QStringList>;
// Matches the proID literal that the constructor inserts; every stored row and query of this
// fixture belongs to it unless another id is passed.
const QString kProID = QStringLiteral("160101000001");

// Before each test the constructor inserts one project and hardware set 5, so each dialog below
// opens against existing rows.
class WinAddSafeguardTest : public WinLibFixture {
protected:
    WinAddSafeguardTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }

    // A stored window type of `proID` with only its code filled in.
    void StoreCode(const QString& winID, const QString& code, const QString& proID = kProID)
    {
        // Width, height and count are fixed, so only winID, project and code vary: enough for the
        // code proposal and the duplicate check, which read winCode.
        t.db->SetCommonSql("INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode,winCount,Width,Height) "
                           "VALUES(:w,:p,:c,1,1500,1500)");
        t.db->SetCommonParam("w", winID);
        t.db->SetCommonParam("p", proID);
        t.db->SetCommonParam("c", code);
        ASSERT_TRUE(t.db->ExecCommon());
    }

    // The left button on the drawing at a model point.
    static void ClickAt(TfrmWinAdd& dlg, double x, double y)
    {
        // A model point is divided by the drawing's scale dv, then offset by a 10-pixel margin and
        // rounded; with dv 2, x 100 becomes pixel 60.
        const QPoint p(int(std::lround(10 + x / dlg.dv)), int(std::lround(10 + y / dlg.dv)));
        QTest::mouseClick(Child<QWidget>(&dlg, "imgPnl"), Qt::LeftButton, {}, p);
    }

    // A frame of its part's size in the part at (x, y), from a stand-in editor.
    static void DesignPart(TfrmWinAdd& dlg, double x, double y)
    {
        // The lambda returns a plain frame of the requested width and height, so designing a part
        // opens no editor and the part fills its cell.
        dlg.designWin = [](const TWinDesignRequest& r) -> std::optional<TWindoor> { return Frame(r.width, r.height); };
        // The click selects the part under the point first; tlDesignWin acts on that selection.
        ClickAt(dlg, x, y);
        Trigger(&dlg, "tlDesignWin");
    }

    // One "code, width, height, remark" list per stored window type of the project, ordered by
    // winID; it is empty when nothing was saved.
    TRows ProjectWins()
    {
        return t.db->OpenQuery("SELECT winCode,Width,Height,BeiZhu FROM wdx_dsgn_ProWins WHERE proID=:p ORDER BY winID",
                               {{"p", kProID}})
            .Rows();
    }
};

// The proposal is C followed by one more than the highest number among this project's codes of the
// form C plus digits, trimmed and in either case: {"C1", " c3 ", "C2"} gives 3, so C4.
TEST_F(WinAddSafeguardTest, ANewWindowTypeProposesTheNextCodeOfItsProject)
{
    const struct {
        const char* name;
        QStringList stored;
        QString proposed;
    } cases[] = {
        {"empty project", {}, "C1"},
        {"C1 taken", {"C1"}, "C2"},
        {"after the highest, whatever the order and case", {"C1", " c3 ", "C2"}, "C4"},
        {"numbers compare as numbers", {"C9", "C10"}, "C11"},
        {"other codes do not count", {"A1", "C1a", "门"}, "C1"},
    };
    // This C7 stays through every case; the empty project still gets C1, so other projects' codes
    // are not counted.
    StoreCode("1", "C7", QStringLiteral("160101000002")); // another project
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this project's rows go, so each case starts from exactly its own stored codes.
        t.exec("DELETE FROM wdx_dsgn_ProWins WHERE proID='160101000001'");
        for (int i = 0; i < c.stored.size(); ++i)
            StoreCode(QString::number(100 + i), c.stored[i]);
        TfrmWinAdd dlg;
        dlg.proID = kProID;
        dlg.show();
        // The code is proposed when the dialog is shown.
        EXPECT_EQ(dlg.txtWinCode->text(), c.proposed);
    }

    // A code the caller set is kept.
    TfrmWinAdd preset;
    preset.proID = kProID;
    preset.txtWinCode->setText("M2");
    preset.show();
    EXPECT_EQ(preset.txtWinCode->text(), "M2");
}

// Each case blanks one required field while a part is designed, so the missing field is the only
// reason saving stops.
TEST_F(WinAddSafeguardTest, SavingNeedsACodeAndBothSizes)
{
    const struct {
        const char* field;
        QString text;
        QString message;
    } cases[] = {
        {"txtWinCode", "", "请输入窗型代号！"},
        {"txtWinCode", "  ", "请输入窗型代号！"},
        {"txtW", "", "请输入窗型的宽度！"},
        {"txtH", "", "请输入窗型的高度！"},
    };
    for (const auto& c : cases) {
        // The text is quoted in the trace so an empty field and one of spaces can be told apart.
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text.toStdString() << "'");
        TfrmWinAdd dlg;
        dlg.proID = kProID;
        dlg.show();
        // The window is activated so that focus can move to the offending field, which is checked
        // below.
        dlg.activateWindow();
        SetText(&dlg, c.field, c.text);
        DesignPart(dlg, 100, 100);
        ASSERT_EQ(dlg.Wins.f_wins.size(), 1u);
        t.messages.clear();
        Trigger(&dlg, "tlSave");
        EXPECT_EQ(t.messages.all, QStringList{c.message});
        // The failing field takes the focus so the user can type straight into it.
        EXPECT_EQ(dlg.focusWidget(), Child<QLineEdit>(&dlg, c.field));
        EXPECT_FALSE(dlg.isOk);
        EXPECT_TRUE(ProjectWins().isEmpty());
    }
}

TEST_F(WinAddSafeguardTest, ADuplicateCodeIsSavedOnlyWhenTheUserInsists)
{
    // Stored in lower case and typed with a leading space: the check trims and ignores case, and
    // the question still names "C1".
    StoreCode("2601010000010", "c1");
    const QString duplicate = "本工程已有代号为“C1”的窗型，确定还要保存吗？";
    const QString materials = "确定当前选择的材料数据正确吗？";
    // Refusing leaves only the "c1" row; insisting adds a second, so the row count goes from 1 to
    // 2.
    for (const bool insist : {false, true}) {
        SCOPED_TRACE(insist ? "saved anyway" : "refused");
        TfrmWinAdd dlg;
        dlg.proID = kProID;
        dlg.show();
        SetText(&dlg, "txtWinCode", " C1");
        DesignPart(dlg, 100, 100);
        t.messages.clear();
        t.messages.answers = {insist};
        Trigger(&dlg, "tlSave");
        EXPECT_EQ(t.messages.questions, insist ? QStringList({duplicate, materials}) : QStringList{duplicate});
        EXPECT_EQ(dlg.isOk, insist);
        EXPECT_EQ(ProjectWins().size(), insist ? 2 : 1);
    }

    // Saving a window type again under its own code asks nothing more.
    const QString winID = t.db->OpenQuery("SELECT Max(winID) FROM wdx_dsgn_ProWins").Value(0, 0);
    // With the other "c1" row gone, the edited type is the only one holding C1, so no duplicate is
    // found.
    t.exec("DELETE FROM wdx_dsgn_ProWins WHERE winID='2601010000010'");
    TfrmWinAdd edit;
    edit.isEdit = true;
    edit.proID = kProID;
    edit.winID = winID;
    edit.txtWinCode->setText("C1");
    edit.Wins = WrapWindoor(Frame(1500, 1500));
    edit.show();
    t.messages.clear();
    Trigger(&edit, "tlSave");
    // Only the materials question is asked; the duplicate question is not.
    EXPECT_EQ(t.messages.questions, QStringList{materials});
    EXPECT_TRUE(edit.isOk);
}

// Typing goes through the field's check key by key: a key that would make
// the size anything but a positive whole number is refused on the spot.
TEST_F(WinAddSafeguardTest, SizeFieldsRefuseKeysThatMakeNoSize)
{
    // refused counts the "数字非法！" messages; width is read from the composite after typing.
    const struct {
        const char* typed;
        QString kept;
        int refused;
        double width;  // of the composite afterwards
    } cases[] = {
        {"18a0", "180", 1, 180},
        {"-1200", "1200", 1, 1200},
        {"0", "", 1, 1500},
        {"0900", "900", 1, 900},
        {"1.5", "15", 1, 15},
        {"2400", "2400", 0, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfrmWinAdd dlg;
        dlg.show();
        // The field is emptied so the keys build the text from nothing; the untouched width stays
        // 1500.
        dlg.txtW->clear();
        t.messages.clear();
        QTest::keyClicks(dlg.txtW, QString::fromLatin1(c.typed));
        EXPECT_EQ(dlg.txtW->text(), c.kept);
        // QStringList(n, s) holds n copies of s, here none or one message.
        EXPECT_EQ(t.messages.all, QStringList(c.refused, QStringLiteral("数字非法！")));
        EXPECT_EQ(dlg.Wins.f_width, c.width);
        // The outline is resized but stays unflagged: no part is placed by typing a size.
        EXPECT_EQ(dlg.Wins.f_Rect, (QVector<TRectF>{{false, 0, 0, c.width, 1500}}));
    }
}

// A 1200 × 1500 part takes a library window rebuilt at its own size; one of
// another size is rebuilt at the part's size when the user agrees, else left out.
TEST_F(WinAddSafeguardTest, ALibraryWindowTakesTheSizeOfItsPart)
{
    // The library window is 1200 × 1600 with one mullion at 600, while the part is 1200 × 1500.
    AddTemplateWin("两格窗", Divided(1200, 1600, {600}), Rectangle());
    const QString question = "所选窗型的尺寸1200×1600与所选位置的尺寸1200×1500不符，是否按位置的尺寸重建该窗型？";
    const struct {
        const char* name;
        QString height;  // typed in the parametric form
        bool agree;
        QStringList questions;
        bool added;
    } cases[] = {
        {"same size", "1500", true, {}, true},
        {"taller, rebuilt", "1600", true, {question}, true},
        {"taller, left out", "1600", false, {question}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmWinAdd dlg;
        dlg.show();
        // With the width at 1200 and the height left at 1500, the clicked part is 1200 × 1500.
        SetText(&dlg, "txtW", "1200");
        ClickAt(dlg, 100, 100);
        // Each modal dialog is answered as it opens: the selection form opens the library, which
        // picks its first window, then the form takes the typed height, validates and saves.
        ModalDriver driver([&c](QDialog& d) {
            if (auto* library = dynamic_cast<TfrmWinKu*>(&d)) {
                Child<QListWidget>(library, "lstWins")->setCurrentRow(0);
                Trigger(library, "tlSelWin");
                return;
            }
            // Any dialog other than the library must be the selection form; the reference cast
            // throws std::bad_cast otherwise.
            auto& sel = dynamic_cast<TfrmWinSel&>(d);
            Trigger(&sel, "tlSelWinKu");
            sel.txtH->setText(c.height);
            Trigger(&sel, "tlValidate");
            Trigger(&sel, "tlSave");
        });
        t.messages.clear();
        t.messages.answers = {c.agree};
        Trigger(&dlg, "tlWinSel");
        EXPECT_EQ(t.messages.questions, c.questions);
        ASSERT_EQ(dlg.Wins.f_wins.size(), c.added ? 1u : 0u);
        // IsFlag tells whether the cell now holds a window; a declined rebuild leaves it empty.
        EXPECT_EQ(dlg.Wins.f_Rect[0].IsFlag, c.added);
        if (!c.added)
            continue;
        const TWindoor& win = *dlg.Wins.f_wins[0];
        // Rebuilt at the part's size, the window keeps its one mullion and the part's index 0.
        EXPECT_EQ(win.f_W, 1200);
        EXPECT_EQ(win.f_H, 1500);
        EXPECT_EQ(win.TS.size(), 1);
        EXPECT_EQ(win.f_Index, 0);
    }
}

// The close box and Esc ask before unsaved work goes: "保存" saves as the
// tool button does, "不保存" closes, "取消" stays.
TEST_F(WinAddSafeguardTest, ClosingWithUnsavedWorkAsksFirst)
{
    const QString ask = "窗型已修改，是否保存？";
    // Saves a designed composite through its own dialog and returns the stored winID, so Edit
    // cases reopen a row that exists.
    const auto storedComposite = [this] {
        TfrmWinAdd first;
        first.proID = kProID;
        first.show();
        DesignPart(first, 100, 100);
        Trigger(&first, "tlSave");
        return t.db->OpenQuery("SELECT winID FROM wdx_dsgn_ProWins").Value(0, 0);
    };
    enum TMode { New, Edit };
    const struct {
        const char* name;
        TMode mode;
        std::function<void(TfrmWinAdd&)> change;
        // Answers the three-way save question; asked tells whether it was put at all.
        TSaveChoice answer;
        bool asked;
        bool closed;
        TRows stored;  // afterwards
    } cases[] = {
        {"new, nothing designed", New, [](TfrmWinAdd& d) { ClickAt(d, 100, 100); }, TSaveChoice::Save, false, true,
         {}},
        {"new, stay", New, [](TfrmWinAdd& d) { DesignPart(d, 100, 100); }, TSaveChoice::Cancel, true, false, {}},
        {"new, discard", New, [](TfrmWinAdd& d) { DesignPart(d, 100, 100); }, TSaveChoice::Discard, true, true, {}},
        {"new, save", New, [](TfrmWinAdd& d) { DesignPart(d, 100, 100); }, TSaveChoice::Save, true, true,
         {{"C1", "1500", "1500", ""}}},
        {"edit, only selected", Edit, [](TfrmWinAdd& d) { ClickAt(d, 100, 100); }, TSaveChoice::Save, false, true,
         {{"C1", "1500", "1500", ""}}},
        {"edit, remark changed, discard", Edit, [](TfrmWinAdd& d) { SetText(&d, "txtMemo", "南"); },
         TSaveChoice::Discard, true, true, {{"C1", "1500", "1500", ""}}},
        {"edit, part deleted, save", Edit,
         [](TfrmWinAdd& d) {
             // Deleting a part and designing it again counts as a change even at the same size.
             ClickAt(d, 100, 100);
             Trigger(&d, "tlDelWin");
             DesignPart(d, 100, 100);
             SetText(&d, "txtMemo", "北");
         },
         TSaveChoice::Save, true, true, {{"C1", "1500", "1500", "北"}}},
    };
    // Every case runs twice, once closed by the close box and once by Esc, which must behave
    // alike.
    for (const bool byEsc : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (byEsc ? " (Esc)" : " (close box)"));
            // The table is emptied first so the stored rows reflect this case alone.
            t.exec("DELETE FROM wdx_dsgn_ProWins");
            TfrmWinAdd dlg;
            dlg.proID = kProID;
            if (c.mode == Edit) {
                const QString winID = storedComposite();
                dlg.isEdit = true;
                dlg.winID = winID;
                dlg.txtWinCode->setText("C1");
                // The same 1500 frame as the stored one, so only the case's change can make the
                // work unsaved.
                dlg.Wins = WrapWindoor(Frame(1500, 1500));
            }
            dlg.show();
            c.change(dlg);
            t.messages.clear();
            t.messages.saveAnswers = {c.answer};
            if (byEsc)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                dlg.close();
            // All messages are printed on failure, showing what was asked instead.
            EXPECT_EQ(t.messages.questions.contains(ask), c.asked) << qPrintable(t.messages.all.join('|'));
            // Still visible only when Cancel kept the dialog open.
            EXPECT_EQ(dlg.isVisible(), !c.closed);
            EXPECT_EQ(ProjectWins(), c.stored);
        }
    }
}

} // namespace
