/*
 * Exercises the single-window design editor TfrmWinDesign through the WinDesignTest fixture. It
 * covers deleting mullions and sashes, moving a mullion with the arrow buttons, changing joint
 * types, size checks, redraw, undo and redo, and length and glass corrections. It also covers both
 * ways of leaving the editor: saving to the window library and handing the window back. Most
 * checks compare the serialized Document before and after an action, so a refused action must
 * leave it exactly the same. Stored defaults and corrections are read with Rows, which joins each
 * row's columns with '|'.
 */
#include "WinDesignFixture.h"
#include "design/forms/components/ComponentDialogs.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <ostream>

// Lets googletest print QString values in failure messages as quoted text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The x of a vertical mullion's centre.
double CentreX(const TBar& bar) { return (bar.L1.P1.X + bar.L2.P1.X) / 2; }

// Sends the key with Ctrl held, so Ctrl+Z and Ctrl+Y reach the editor's undo and redo.
void Key(TfrmWinDesign& form, int key)
{
    // The step field holds the focus after clicks in the drawing.
    QTest::keyClick(Child<QLineEdit>(&form, "MaskEdit1"), Qt::Key(key), Qt::ControlModifier);
}

} // namespace

TEST_F(WinDesignTest, DeleteRules)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    // Nothing selected: nothing asked.
    Press(form.get(), "ToolButton4");
    // The delete button acts only on a selection.
    EXPECT_TRUE(messages.all.isEmpty());

    AddVertical(*form, 600, 300, 750);
    AddFixed(*form, 300, 750);
    ASSERT_EQ(form->Windoor.SS.size(), 1);
    messages.clear();

    // A mullion while any sash exists.
    SelectAt(*form, 600, 750);
    // f_Ti is the index of the selected mullion.
    ASSERT_EQ(form->Windoor.f_Ti, 0);
    Press(form.get(), "ToolButton4");
    // A mullion cannot be deleted while any sash exists, and the refusal changes nothing.
    EXPECT_EQ(messages.all, QStringList{"已经添加扇，不能删除梃！"});
    EXPECT_EQ(form->Windoor.TS.size(), 1);

    // The sash, after confirming.
    messages.clear();
    SelectAt(*form, 300, 750);
    // The first answer declines, so the sash stays; the second press has no queued answer and
    // deletes it.
    messages.answers = {false};
    Press(form.get(), "ToolButton4");
    EXPECT_EQ(messages.questions, QStringList{"确定要删除选择的扇吗？"});
    EXPECT_EQ(form->Windoor.SS.size(), 1);
    Press(form.get(), "ToolButton4");
    EXPECT_TRUE(form->Windoor.SS.isEmpty());

    // Then the mullion: the regions join again.
    messages.clear();
    SelectAt(*form, 600, 750);
    Press(form.get(), "ToolButton4");
    EXPECT_EQ(messages.questions, QStringList{"确定要删除选择的梃吗？"});
    EXPECT_TRUE(form->Windoor.TS.isEmpty());
    // Removing the only mullion merges the two regions back into one, and the size list keeps only
    // the four frame rows.
    EXPECT_EQ(form->Windoor.f_Regions.size(), 1);
    EXPECT_EQ(Child<QTreeWidget>(form.get(), "lstSize")->topLevelItemCount(), 4);
}

TEST_F(WinDesignTest, ArrowsMoveTheSelectedMullionByTheStep)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    AddVertical(*form, 600, 300, 750);
    AddFixed(*form, 900, 750);
    SelectAt(*form, 600, 750);
    ASSERT_EQ(form->Windoor.f_Ti, 0);
    // A step of "5" to the right gives 605, and an empty step moves by 1, to 604. " 20" is trimmed
    // to 20, giving 584. Up and down leave a vertical mullion where it is. The mullion stays
    // selected after every move.
    const struct {
        const char* step;
        const char* button;
        double x;
    } moves[] = {{"5", "btnRight", 605}, {"", "btnLeft", 604}, {" 20", "btnLeft", 584}, {"", "btnUp", 584},
                 {"100", "btnDown", 584}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.button);
        SetText(form.get(), "MaskEdit1", QString::fromLatin1(m.step).trimmed());
        Press(form.get(), m.button);
        ASSERT_EQ(form->Windoor.TS.size(), 1);
        EXPECT_DOUBLE_EQ(CentreX(form->Windoor.TS[0]), m.x);
        EXPECT_EQ(form->Windoor.f_Ti, 0);
    }
    // The sash group on the right follows its region.
    ASSERT_EQ(form->Windoor.SS.size(), 1);
    EXPECT_EQ(form->Windoor.f_Regions.size(), 2);
    EXPECT_TRUE(messages.all.isEmpty());
    // The window handed back carries no selection, or the composite editor
    // would draw the moved mullion in the selection colour.
    Press(form.get(), "tlSave");
    EXPECT_EQ(form->Windoor.f_Ti, -1);
    EXPECT_EQ(form->Windoor.f_Ri, -1);
}

TEST_F(WinDesignTest, AMoveThatWouldDropWorkIsRefused)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    AddVertical(*form, 600, 300, 750);
    // A second mullion and a sash inside the right part of the first.
    AddVertical(*form, 900, 900, 750);
    AddFixed(*form, 1000, 750);
    ASSERT_EQ(form->Windoor.TS.size(), 2);
    ASSERT_EQ(form->Windoor.SS.size(), 1);
    const QString before = Document(form->Windoor);
    messages.clear();

    // Both refusals show the same info and leave the document unchanged.
    SelectAt(*form, 600, 750);
    // A 999 step to the left would take the centre from 600 to -399, outside the frame.
    SetText(form.get(), "MaskEdit1", "999");
    Press(form.get(), "btnLeft");
    EXPECT_EQ(messages.infos, QStringList{"移动后梃将超出分格区域，不能移动！"});
    EXPECT_EQ(Document(form->Windoor), before);
    // Past the second mullion the parts would change places: refused too.
    messages.clear();
    SetText(form.get(), "MaskEdit1", "400");
    Press(form.get(), "btnRight");
    EXPECT_EQ(messages.infos, QStringList{"移动后梃将超出分格区域，不能移动！"});
    EXPECT_EQ(Document(form->Windoor), before);
}

TEST_F(WinDesignTest, JointChangeRebuildsTheFrameAndStoresTheDefaults)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    AddVertical(*form, 600, 300, 750);
    const TBarArr mitred = form->Windoor.WK;
    // Index 1 of cbKCJ is D90SYH. The frame is rebuilt with the new joint, the mullion survives,
    // and the chosen indexes are stored at once as defaults in the order kcj, tcj, scj, ytcj.
    Child<QComboBox>(form.get(), "cbKCJ")->setCurrentIndex(1);
    EXPECT_EQ(form->Windoor.f_KIns, D90SYH);
    EXPECT_NE(form->Windoor.WK, mitred);
    EXPECT_EQ(form->Windoor.TS.size(), 1);
    EXPECT_EQ(Rows("SELECT kcj,tcj,scj,ytcj FROM wdx_dsgn_SysChj"), QStringList{"1|0|0|0"});
    Child<QComboBox>(form.get(), "cbTCJ")->setCurrentIndex(1);
    EXPECT_NE(form->Windoor.f_TIns, D45);
    EXPECT_EQ(Rows("SELECT kcj,tcj,scj,ytcj FROM wdx_dsgn_SysChj"), QStringList{"1|1|0|0"});
    EXPECT_TRUE(messages.all.isEmpty());

    // The next editor starts with them.
    auto next = NewEditor();
    EXPECT_EQ(Child<QComboBox>(next.get(), "cbKCJ")->currentIndex(), 1);
    EXPECT_EQ(next->Windoor.f_KIns, D90SYH);
    EXPECT_NE(next->Windoor.f_TIns, D45);
}

TEST_F(WinDesignTest, JointChangeThatWouldLoseAMullionIsRefused)
{
    // A stored design with a mullion outside its region: a rebuild leaves it out.
    auto first = NewEditor();
    ChooseFrame(*first);
    // The sash joint is set to D90SYH so the edit editor has to show index 1; the copied mullion
    // is then shifted 5000 along x, outside every region.
    AddVertical(*first, 600, 300, 750);
    TWindoor win = first->Windoor;
    win.f_SIns = D90SYH;
    TBar stray = win.TS[0];
    for (TLine* l : {&stray.L1, &stray.L2}) {
        l->P1.X += 5000;
        l->P2.X += 5000;
    }
    win.TingAdd2(stray);
    auto form = EditEditor(win);
    // The drop-downs show the window's own joints.
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbSCJ")->currentIndex(), 1);
    const QString before = Document(form->Windoor);
    messages.clear();
    // The rebuild would lose the shifted mullion, so the whole change is refused: the document,
    // the drop-down, the stored defaults and the undo history all stay as they were.
    Child<QComboBox>(form.get(), "cbKCJ")->setCurrentIndex(2);
    EXPECT_EQ(messages.infos, QStringList{"更改接口方式后部分梃或扇无法重建，不能更改！"});
    EXPECT_EQ(Document(form->Windoor), before);
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbKCJ")->currentIndex(), 0);
    EXPECT_EQ(Rows("SELECT kcj,tcj,scj,ytcj FROM wdx_dsgn_SysChj"), QStringList{"0|0|0|0"});
    EXPECT_FALSE(form->CanUndo());
}

TEST_F(WinDesignTest, JointChangeWithoutAFrameOnlySetsTheWindowAndTheDefaults)
{
    auto form = NewEditor();
    // With no frame there is nothing to rebuild; the indexes still set the window's joints and the
    // stored defaults.
    Child<QComboBox>(form.get(), "cbSCJ")->setCurrentIndex(2);
    Child<QComboBox>(form.get(), "cbYTCJ")->setCurrentIndex(1);
    EXPECT_EQ(form->Windoor.f_SIns, D90HYS);
    EXPECT_EQ(form->Windoor.f_YTIns, D90SYH);
    EXPECT_FALSE(form->Windoor.IsExistWk());
    EXPECT_TRUE(form->Windoor.f_Regions.isEmpty());
    EXPECT_EQ(Rows("SELECT kcj,tcj,scj,ytcj FROM wdx_dsgn_SysChj"), QStringList{"0|0|2|1"});
}

TEST_F(WinDesignTest, SizeFieldsTakeOnlyWholePositiveNumbers)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    const QString design = Document(form->Windoor);
    // A fraction, a negative, zero and letters are each refused, and the window and WinW stay at
    // 1200.
    for (const char* text : {"12.5", "-800", "0", "abc"}) {
        SCOPED_TRACE(text);
        messages.clear();
        SetText(form.get(), "txtWinW", QString::fromLatin1(text));
        EXPECT_EQ(messages.infos, QStringList{"数字非法！"});
        EXPECT_EQ(Document(form->Windoor), design);
        EXPECT_EQ(form->WinW, 1200);
    }
    // Emptied while typing: quiet, and still nothing lost.
    messages.clear();
    SetText(form.get(), "txtWinW", "");
    EXPECT_TRUE(messages.all.isEmpty());
    EXPECT_EQ(Document(form->Windoor), design);

    // A valid size starts a new window; the design can be brought back.
    SetText(form.get(), "txtWinW", "1600");
    EXPECT_EQ(form->WinW, 1600);
    EXPECT_FALSE(form->Windoor.IsExistWk());
    // The size change is one undo step, and undoing it restores both the design and the width
    // field.
    Press(form.get(), "tlUndo");
    EXPECT_EQ(Document(form->Windoor), design);
    EXPECT_EQ(Text(form.get(), "txtWinW"), "1200");
}

TEST_F(WinDesignTest, RedrawStartsAgainAfterConfirming)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    // Declined first, then confirmed; the redraw keeps the 1200 width but drops the frame.
    messages.answers = {false};
    Press(form.get(), "tlNew");
    EXPECT_EQ(messages.questions, QStringList{"确定要重新绘制窗型吗？"});
    EXPECT_TRUE(form->Windoor.IsExistWk());
    Press(form.get(), "tlNew");
    EXPECT_FALSE(form->Windoor.IsExistWk());
    EXPECT_EQ(form->Windoor.f_W, 1200);
}

TEST_F(WinDesignTest, UndoAndRedoRestoreTheExactDocument)
{
    auto form = NewEditor();
    QStringList documents{Document(form->Windoor)};
    // There are six steps, and each must change the document, so documents ends up holding seven
    // states, starting with the empty window.
    const std::function<void()> steps[] = {
        [&] { ChooseFrame(*form); },
        [&] { AddVertical(*form, 600, 300, 750); },
        [&] {
            SelectAt(*form, 900, 750);
            UseTool(*form, "tlShTL", Pixel(*form, 900, 750), [](QDialog& d) { Confirm(d); });
        },
        [&] { Child<QComboBox>(form.get(), "cbKCJ")->setCurrentIndex(2); },
        [&] {
            SelectAt(*form, 600, 750);
            Press(form.get(), "btnLeft");
        },
        [&] {
            SelectAt(*form, 900, 750);
            Press(form.get(), "ToolButton4");
        },
    };
    for (const auto& step : steps) {
        step();
        documents << Document(form->Windoor);
        EXPECT_NE(documents.last(), documents[documents.size() - 2]);
    }
    EXPECT_FALSE(form->CanRedo());
    // Back to the empty window by keys, forward by keys and buttons.
    for (qsizetype i = documents.size() - 2; i >= 0; --i) {
        // Each Ctrl+Z must land on the state before it, ending at the empty window.
        Key(*form, Qt::Key_Z);
        ASSERT_EQ(Document(form->Windoor), documents[i]) << i;
    }
    EXPECT_FALSE(form->CanUndo());
    // One more Ctrl+Z at the start changes nothing.
    Key(*form, Qt::Key_Z);
    EXPECT_EQ(Document(form->Windoor), documents[0]);
    for (qsizetype i = 1; i < documents.size(); ++i) {
        // Odd steps use Ctrl+Y and even steps the tlRedo button, so both paths are checked over
        // the same history.
        if (i % 2)
            Key(*form, Qt::Key_Y);
        else
            Press(form.get(), "tlRedo");
        ASSERT_EQ(Document(form->Windoor), documents[i]) << i;
    }
    EXPECT_FALSE(Button(form.get(), "tlRedo")->isEnabled());
    // The joint drop-down follows the window.
    Press(form.get(), "tlUndo");
    Press(form.get(), "tlUndo");
    Press(form.get(), "tlUndo");
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbKCJ")->currentIndex(), 0);
    // A new change ends redoing.
    AddFixed(*form, 300, 750);
    EXPECT_FALSE(form->CanRedo());
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(WinDesignTest, CorrectionsOfALengthAndOfAGlassSizeGoToTheScheme)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    AddFixed(*form, 600, 750);
    auto* sizes = Child<QTreeWidget>(form.get(), "lstSize");
    ASSERT_GT(sizes->topLevelItemCount(), 0);
    EXPECT_TRUE(sizes->isColumnHidden(2));
    // ToolButton13 toggles correction mode. It shows the theoretical column 2 and the difference
    // column 4, and it enables ToolButton14, which stores the corrections.
    Press(form.get(), "ToolButton13");
    EXPECT_FALSE(sizes->isColumnHidden(2));
    EXPECT_FALSE(sizes->isColumnHidden(4));
    EXPECT_EQ(Button(form.get(), "ToolButton13")->text(), "取消校正");
    ASSERT_TRUE(Button(form.get(), "ToolButton14")->isEnabled());

    QTreeWidgetItem* first = sizes->topLevelItem(0);
    const double theory = first->text(2).toDouble();
    const QString id = first->text(5);
    // Entering the theoretical length minus 2.5 in column 3 stores the difference -2.5, with
    // status √, in wdx_cl_sel under the ID held in column 5.
    first->setText(3, QString::number(theory - 2.5, 'f', 2));
    Press(form.get(), "ToolButton14");
    EXPECT_EQ(messages.infos, QStringList{"校正成功！"});
    EXPECT_EQ(Rows("SELECT val,stus FROM wdx_cl_sel WHERE ID=:id", {{"id", id}}), QStringList{"-2.5|√"});
    EXPECT_EQ(first->text(4), "-2.5");
    EXPECT_EQ(first->text(6), "√");
    // The next calculation applies it.
    form->Windoor.CalXcSizes();
    EXPECT_DOUBLE_EQ(form->Windoor.XCSizes[0].ZC.length.toDouble(), theory - 2.5);
    Press(form.get(), "ToolButton13");
    EXPECT_TRUE(sizes->isColumnHidden(2));
    EXPECT_FALSE(Button(form.get(), "ToolButton14")->isEnabled());

    messages.clear();
    auto* glass = Child<QTreeWidget>(form.get(), "lstBlSize");
    ASSERT_GT(glass->topLevelItemCount(), 0);
    // For glass, columns 0 and 1 hold width and height and columns 2 and 3 the corrected values.
    // The differences -3 and -4 are stored in wdx_cl_boli under the ID in column 7.
    Press(form.get(), "tlBlJZ");
    EXPECT_FALSE(glass->isColumnHidden(0));
    QTreeWidgetItem* pane = glass->topLevelItem(0);
    const double w = pane->text(0).toDouble();
    const double h = pane->text(1).toDouble();
    pane->setText(2, QString::number(w - 3, 'f', 2));
    pane->setText(3, QString::number(h - 4, 'f', 2));
    Press(form.get(), "tlBlCS");
    EXPECT_EQ(messages.infos, QStringList{"校正成功！"});
    EXPECT_EQ(Rows("SELECT wVal,hVal,stus FROM wdx_cl_boli WHERE ID=:id", {{"id", pane->text(7)}}),
              QStringList{"-3|-4|√"});
    EXPECT_EQ(pane->text(6), "√");
}

TEST_F(WinDesignTest, CorrectionsAreStoredAllOrNothing)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    auto* sizes = Child<QTreeWidget>(form.get(), "lstSize");
    ASSERT_GE(sizes->topLevelItemCount(), 2);
    const QString firstId = sizes->topLevelItem(0)->text(5);
    const QString lastId = sizes->topLevelItem(sizes->topLevelItemCount() - 1)->text(5);
    ASSERT_NE(firstId, lastId);
    const QStringList before = Rows("SELECT ID,val,stus FROM wdx_cl_sel ORDER BY ID");
    // The last row cannot be written.
    QSqlQuery trigger(db->myCon());
    // This SQLite trigger aborts any update of the row that has the last ID.
    ASSERT_TRUE(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON wdx_cl_sel WHEN OLD.ID=%1 "
                                            "BEGIN SELECT RAISE(ABORT,'refused'); END")
                                 .arg(lastId.toInt())));
    Press(form.get(), "ToolButton13");
    sizes->topLevelItem(0)->setText(3, QStringLiteral("1.00"));
    // The test expects the store to reach the last row and fail there. The unchanged table shows
    // the first row's update was undone too, with no success message and no √.
    Press(form.get(), "ToolButton14");
    EXPECT_EQ(Rows("SELECT ID,val,stus FROM wdx_cl_sel ORDER BY ID"), before);
    EXPECT_FALSE(messages.infos.contains(QStringLiteral("校正成功！")));
    EXPECT_NE(sizes->topLevelItem(0)->text(6), "√");
}

TEST_F(WinDesignTest, LibraryStoresTheNamedWindow)
{
    auto form = NewEditor();
    // Saving to the library with no window is refused.
    Press(form.get(), "tlSaveTk");
    EXPECT_EQ(messages.infos, QStringList{"请创建窗型后，再保存到窗型库！"});
    EXPECT_TRUE(Rows("SELECT tkID FROM wdx_dsgn_TkWins").isEmpty());

    ChooseFrame(*form);
    AddFixed(*form, 600, 750);
    messages.clear();
    {
        // Cancelling the name dialog writes nothing and leaves IsOk false.
        ModalDriver driver([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "窗型名称");
            Click(&d, "btnCancel");
        });
        Press(form.get(), "tlSaveTk");
    }
    EXPECT_TRUE(Rows("SELECT tkID FROM wdx_dsgn_TkWins").isEmpty());
    EXPECT_FALSE(form->IsOk);

    ModalDriver driver([](QDialog& d) {
        // The name is stored trimmed, and a successful library save sets IsOk and closes the
        // editor. tkPath holds the window wrapped as a composite and serialized with the default
        // keys, and wkPath holds the editor's wkXml.
        SetText(&d, "txtTkName", QStringLiteral(" 固定窗 "));
        Click(&d, "btnOK");
    });
    Press(form.get(), "tlSaveTk");
    EXPECT_EQ(messages.infos, QStringList{"保存成功！"});
    EXPECT_TRUE(form->IsOk);
    EXPECT_FALSE(form->isVisible());
    const TResultSet rs = db->OpenQuery(QStringLiteral("SELECT tkName,wkPath,cateID,tkPath FROM wdx_dsgn_TkWins"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(0, 0), "固定窗");
    EXPECT_EQ(rs.Value(0, 1), form->wkXml);
    EXPECT_EQ(rs.Value(0, 2), kSeries);
    EXPECT_EQ(rs.Value(0, 3), SaveWinsXml(WrapWindoor(form->Windoor), DefaultCipherKeys()));
}

TEST_F(WinDesignTest, SaveHandsTheWindowToTheCaller)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    AddFixed(*form, 600, 750);
    SelectAt(*form, 600, 750);
    const QString design = Document(form->Windoor);
    // tlSave accepts the dialog and clears the region selection, while Document stays equal, so
    // the selection is not part of it. Nothing is written to the library.
    Press(form.get(), "tlSave");
    EXPECT_TRUE(form->IsOk);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->Windoor.f_Ri, -1);
    EXPECT_EQ(Document(form->Windoor), design);
    EXPECT_TRUE(Rows("SELECT tkID FROM wdx_dsgn_TkWins").isEmpty());

    // Opened again for editing, it shows the same window and its lists.
    auto again = EditEditor(form->Windoor);
    EXPECT_EQ(Document(again->Windoor), design);
    EXPECT_EQ(again->wkXml, form->wkXml);
    EXPECT_EQ(Child<QTreeWidget>(again.get(), "lstSize")->topLevelItemCount(),
              Child<QTreeWidget>(form.get(), "lstSize")->topLevelItemCount());
    // Opening for editing starts with an empty undo history.
    EXPECT_FALSE(again->CanUndo());
}
