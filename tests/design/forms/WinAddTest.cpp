/*
 * Drives the composite window-type dialog TfrmWinAdd through its toolbar actions and through mouse
 * clicks on its drawing panel, and answers each modal dialog it opens with a ModalDriver callback.
 * The fixture adds one project and one hardware set. Its helpers turn model coordinates into panel
 * pixels, run a division, install a recording window designer, and read back the size grid and the
 * stored rows. The tests cover scale and zoom, dividing parts and filling them with designed or
 * library windows, the save checks that write wdx_dsgn_ProWins and wdx_dsgn_ProCl, and edit mode.
 */
#include "WinLibFixture.h"
#include "design/forms/UWinAdd.h"
#include "design/forms/UWinDesign.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/USizeEdit.h"
#include "storage/AesCipher.h"
#include "storage/WinOpen.h"

#include <QComboBox>
#include <QToolButton>
#include <QTableWidget>

namespace {

using TRows = QVector<QStringList>;
// The constructor inserts a project row with this same ID, so a save with proID set to it refers
// to an existing project.
const QString kProID = QStringLiteral("160101000001");

class WinAddTest : public WinLibFixture {
protected:
    // Each test starts with one project and with hardware set 5, which is why the dialog's cbPtID
    // shows "5" by default.
    WinAddTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }

    // A pixel of the drawing at a model point, for the scale dv.
    static QPoint At(double x, double y, double dv = 3.125)
    {
        // The panel draws a model point at its coordinate divided by dv, plus a 10-pixel margin,
        // rounded to the nearest pixel; At(600, 100) at dv 3.125 gives (202, 42).
        return {int(std::lround(10 + x / dv)), int(std::lround(10 + y / dv))};
    }

    static void ClickAt(TfrmWinAdd& dlg, QPoint p)
    {
        // Always clicks with the left button; the last test shows that other buttons do nothing on
        // the drawing.
        QTest::mouseClick(Child<QWidget>(&dlg, "imgPnl"), Qt::LeftButton, {}, p);
    }

    // A division with `tool` at the model point, the size dialog answered
    // with `size` (or closed when empty); returns the text the dialog offered.
    QString Divide(TfrmWinAdd& dlg, const char* tool, double x, double y, const QString& size)
    {
        // The callback runs once the size dialog is open. It reads the offered text before
        // overwriting it, and a rejected dialog carries no size back. The tool is triggered first
        // and the click then picks the point; every call, even one with no part selected, must
        // open the dialog exactly once.
        QString offered;
        ModalDriver driver([&](QDialog& d) {
            auto& edit = dynamic_cast<TfrmSizeEdit&>(d);
            offered = edit.txtSize->text();
            if (size.isEmpty()) {
                d.reject();
                return;
            }
            edit.txtSize->setText(size);
            Click(&d, "btnOK");
        });
        Trigger(&dlg, tool);
        // Uses the dialog's current dv, so the click still lands on the intended model point after
        // the drawing has been rescaled.
        ClickAt(dlg, At(x, y, dlg.dv));
        EXPECT_EQ(driver.opened, 1);
        return offered;
    }

    // Each TRectF reads {IsFlag, left, top, right, bottom}: the last four are corner coordinates,
    // not width and height, as the {450, 900, 1500, 1500} part in the division test shows. IsFlag
    // turns true once a window fills the part.
    static QVector<TRectF> Rects(const TfrmWinAdd& dlg) { return dlg.Wins.f_Rect; }

    // A fake editor that records the requests and answers with `reply`.
    TWinDesigner Designer(std::function<TWindoor(const TWinDesignRequest&)> reply)
    {
        // Every call is recorded before it is answered, so tests can check the size, series and
        // window that were passed for each part, in order.
        return [this, reply](const TWinDesignRequest& r) -> std::optional<TWindoor> {
            requests.append(r);
            return reply(r);
        };
    }

    // Reads the first four columns of every sgSize row: number, material code, position and
    // length. Each of those cells must hold an item, because item() gives null for an empty cell.
    static TRows SizeRows(const TfrmWinAdd& dlg)
    {
        TRows rows;
        const auto* grid = Child<QTableWidget>(&dlg, "sgSize");
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << grid->item(r, c)->text();
            rows.append(row);
        }
        return rows;
    }

    // Divides the default 1500 × 1500 at x 600 and puts a frame designed by
    // the fake editor into both parts.
    void TwoParts(TfrmWinAdd& dlg)
    {
        // The order matters. The first click selects the single part, the division splits it into
        // 0..600 and 600..1500, and each later click selects a part before tlDesignWin fills it,
        // so the recorded widths are 600 and then 900.
        dlg.designWin = Designer([](const TWinDesignRequest& r) { return Frame(r.width, r.height); });
        ClickAt(dlg, At(100, 100));
        Divide(dlg, "tlVLine", 600, 100, "600");
        ClickAt(dlg, At(100, 100));
        Trigger(&dlg, "tlDesignWin");
        ClickAt(dlg, At(1000, 100));
        Trigger(&dlg, "tlDesignWin");
        ASSERT_EQ(dlg.Wins.f_wins.size(), 2u);
    }

    // The save tests compare rows in exactly this column order; column 6 is winCount.
    TRows ProjectWins()
    {
        return t.db
            ->OpenQuery("SELECT winID,proID,chjID,xlID,xlName,winCode,winCount,Width,Height,BeiZhu "
                        "FROM wdx_dsgn_ProWins")
            .Rows();
    }

    TRows CutRows(const QString& winID)
    {
        // ORDER BY rowid keeps the cut lines in the order they were inserted.
        return t.db
            ->OpenQuery("SELECT clCode,length,clCount FROM wdx_dsgn_ProCl WHERE winID=:w ORDER BY rowid", {{"w", winID}})
            .Rows();
    }

    // Only Designer fills this, in call order, across every dialog of one test.
    QVector<TWinDesignRequest> requests;
};

TEST_F(WinAddTest, ShowsTheDefaultsAndScalesTheDrawingToTheLargerSide)
{
    TfrmWinAdd dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "添加工程窗型");
    EXPECT_EQ(dlg.txtWinCode->text(), "C1");
    EXPECT_EQ(dlg.txtWinCount->text(), "1");
    EXPECT_EQ(dlg.cbCompName->currentText(), "甲厂");
    EXPECT_EQ(dlg.cbXlName->currentText(), "60系列");
    EXPECT_EQ(dlg.cbXlID->currentText(), "7");
    EXPECT_EQ(dlg.cbPtID->currentText(), "5");
    // The drawing area starts 480 pixels wide (1500 / 480 = 3.125), and dv follows the larger
    // side: a width of 3000 gives 6.25 and a height of 4800 gives 10. A blank width falls back to
    // 1500, and the 4800 height keeps dv at 10. Each step resizes the single free part to cover
    // the whole window.
    const struct {
        const char* field;
        QString text;
        double dv;
        double W, H;
    } steps[] = {
        {nullptr, {}, 3.125, 1500, 1500},
        {"txtW", "3000", 6.25, 3000, 1500},
        {"txtH", "4800", 10, 3000, 4800},
        {"txtW", " ", 10, 1500, 4800},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text.toStdString());
        if (s.field)
            SetText(&dlg, s.field, s.text);
        EXPECT_DOUBLE_EQ(dlg.dv, s.dv);
        EXPECT_EQ(Rects(dlg), (QVector<TRectF>{{false, 0, 0, s.W, s.H}}));
        EXPECT_EQ(dlg.Wins.f_width, s.W);
        EXPECT_EQ(dlg.Wins.f_height, s.H);
    }
}

TEST_F(WinAddTest, ZoomStepsByOneFifthWithinItsLimits)
{
    TfrmWinAdd dlg;
    dlg.show();
    auto* panel = Child<QWidget>(&dlg, "imgPnl");
    QVector<int> widths;
    // Each zoom-in multiplies the panel width by 1.2 and rounds it: 540 gives 648, 648 gives 777.6
    // rounded to 778, and so on up to 2324. The step after that would pass the upper limit, so the
    // width stays at 2324.
    for (int i = 0; i < 9; ++i) {
        Trigger(&dlg, "tlZoomIn");
        widths << panel->width();
    }
    EXPECT_EQ(widths, (QVector<int>{648, 778, 934, 1121, 1345, 1614, 1937, 2324, 2324}));
    // dv is recomputed from the panel width less 60 pixels, so a width of 2324 leaves 2264 pixels
    // for 1500.
    EXPECT_DOUBLE_EQ(dlg.dv, 1500.0 / (2324 - 60));

    TfrmWinAdd small;
    small.show();
    auto* smallPanel = Child<QWidget>(&small, "imgPnl");
    // Zoom-out stops at 450, and a second zoom-out leaves it there; 450 less 60 leaves 390 pixels
    // for the 1500 width.
    Trigger(&small, "tlZoomOut");
    EXPECT_EQ(smallPanel->size(), QSize(450, 450));
    Trigger(&small, "tlZoomOut");
    EXPECT_EQ(smallPanel->width(), 450);
    EXPECT_DOUBLE_EQ(small.dv, 1500.0 / 390);
}

TEST_F(WinAddTest, DivisionLinesSplitTheSelectedPartAtTheConfirmedSize)
{
    TfrmWinAdd dlg;
    dlg.show();
    // No part selected: the dialog opens empty and nothing is divided.
    EXPECT_EQ(Divide(dlg, "tlHLine", 700, 700, "700"), "");
    EXPECT_EQ(Rects(dlg).size(), 1);

    ClickAt(dlg, At(700, 700));
    EXPECT_EQ(dlg.Wins.f_Index, 0);
    // The offered size is the click's model coordinate along the division's axis, shown with one
    // decimal. After the division the dialog goes back to selection mode.
    EXPECT_EQ(Divide(dlg, "tlHLine", 700, 700, "900"), "700.0");
    EXPECT_EQ(dlg.f_OptFlag, TfrmWinAdd::optSelect);
    EXPECT_EQ(Rects(dlg), (QVector<TRectF>{{false, 0, 0, 1500, 900}, {false, 0, 900, 1500, 1500}}));

    // Closed without confirming: size 0 divides nothing.
    ClickAt(dlg, At(700, 1200));
    EXPECT_EQ(dlg.Wins.f_Index, 1);
    // A vertical line offers the x of the click rather than the y.
    EXPECT_EQ(Divide(dlg, "tlVLine", 500, 1200, ""), "500.0");
    EXPECT_EQ(Rects(dlg).size(), 2);
    // The lower part spans y 900..1500; splitting it at x 450 gives two parts over that same span,
    // and the untouched upper part stays first in the list.
    Divide(dlg, "tlVLine", 500, 1200, "450");
    EXPECT_EQ(Rects(dlg), (QVector<TRectF>{{false, 0, 0, 1500, 900},
                                           {false, 0, 900, 450, 1500},
                                           {false, 450, 900, 1500, 1500}}));
}

TEST_F(WinAddTest, CouplingBarsComeFromTheirDialogAndAreCutWithTheParts)
{
    TfrmWinAdd dlg;
    dlg.show();
    ClickAt(dlg, At(700, 700));
    QString offered;
    QString supplier;
    QString series;
    // The bar dialog arrives holding supplier "1" and series "7" from the composite dialog's
    // choices. The callback sets the result fields directly rather than filling in the dialog's
    // controls.
    ModalDriver driver([&](QDialog& d) {
        auto& pjl = dynamic_cast<TfrmPjl&>(d);
        EXPECT_EQ(pjl.windowTitle(), "拼接料");
        offered = pjl.txtSize->text();
        supplier = pjl.ChjID;
        series = pjl.xlID;
        pjl.IsOk = true;
        pjl.XC = TXC{20, QStringLiteral("2000")};
        pjl.Size = 750;
        pjl.accept();
    });
    Trigger(&dlg, "tlVPjl");
    ClickAt(dlg, At(700, 700));
    EXPECT_EQ(offered, "700.0");
    EXPECT_EQ(supplier, "1");
    EXPECT_EQ(series, "7");
    ASSERT_EQ(dlg.Wins.f_PJL.size(), 1);
    // A 20-wide bar centred at 750 takes 740..760 out of the window. That leaves two parts, each
    // 740 wide, which is the width the designer is later asked for in both requests.
    EXPECT_EQ(Rects(dlg), (QVector<TRectF>{{false, 0, 0, 740, 1500}, {false, 760, 0, 1500, 1500}}));

    dlg.designWin = Designer([](const TWinDesignRequest& r) { return Frame(r.width, r.height); });
    ClickAt(dlg, At(100, 100));
    Trigger(&dlg, "tlDesignWin");
    ClickAt(dlg, At(1000, 100));
    Trigger(&dlg, "tlDesignWin");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].width, 740);
    EXPECT_EQ(requests[1].width, 740);

    dlg.proID = kProID;
    Trigger(&dlg, "tlSave");
    // If the save fails, this prints every message that was shown.
    ASSERT_TRUE(dlg.isOk) << qPrintable(t.messages.all.join('|'));
    const QString winID = ProjectWins().value(0).value(0);
    const TRows lines = CutRows(winID);
    ASSERT_EQ(lines.size(), 9); // the coupling bar and four frame bars per part
    EXPECT_EQ(lines[0], (QStringList{"K60", "1500", "1"}));
}

TEST_F(WinAddTest, DesignedPartsGetTheirRectangleAndTheirCutLinesAreListed)
{
    TfrmWinAdd dlg;
    // blColor is passed on unchanged in each design request.
    dlg.blColor = 1;
    dlg.show();
    TwoParts(dlg);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].supplierID, "1");
    EXPECT_EQ(requests[0].seriesID, "7");
    EXPECT_EQ(requests[0].seriesName, "60系列");
    EXPECT_EQ(requests[0].blColor, 1);
    // A request for a free part carries no window; only tlWinEdit sends the existing one.
    EXPECT_FALSE(requests[0].window);
    EXPECT_EQ((QList<int>{requests[0].width, requests[0].height, requests[1].width, requests[1].height}),
              (QList<int>{600, 1500, 900, 1500}));
    // Each designed window keeps the index of the part it fills.
    EXPECT_EQ(dlg.Wins.f_wins[0]->f_Index, 0);
    EXPECT_EQ(dlg.Wins.f_wins[1]->f_Index, 1);
    EXPECT_TRUE(Rects(dlg)[0].IsFlag);
    EXPECT_TRUE(Rects(dlg)[1].IsFlag);

    const TRows rows = SizeRows(dlg);
    ASSERT_EQ(rows.size(), 8);
    // Four frame bars per part, numbered 1 to 8 in order. Their lengths alternate between the 1500
    // height and the part's width, 600 for the first part and 900 for the second.
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(rows[r][0], QString::number(r + 1));
        EXPECT_EQ(rows[r][1], "K60");
        EXPECT_EQ(rows[r][2], "外框");
    }
    QStringList lengths;
    for (const QStringList& row : rows)
        lengths << row[3];
    EXPECT_EQ(lengths, QStringList({"1500", "600", "1500", "600", "1500", "900", "1500", "900"}));

    // "修改" hands the part's window to the editor and puts the answer in its place.
    ClickAt(dlg, At(100, 100));
    // The designer is swapped before tlWinEdit, so the edit returns a window with one mullion at
    // 300; that mullion is the ninth size row.
    dlg.designWin = Designer([](const TWinDesignRequest& r) { return Divided(r.width, r.height, {300}); });
    Trigger(&dlg, "tlWinEdit");
    ASSERT_EQ(requests.size(), 3);
    ASSERT_TRUE(requests[2].window);
    EXPECT_EQ(requests[2].window->f_W, 600);
    EXPECT_EQ(dlg.Wins.f_wins[0]->TS.size(), 1);
    EXPECT_EQ(dlg.Wins.f_wins[0]->f_Index, 0);
    EXPECT_EQ(SizeRows(dlg).size(), 9);

    // "删除" frees the part again.
    Trigger(&dlg, "tlDelWin");
    // The question is recorded, the window in the first part is removed, and the size grid keeps
    // only the second part's four rows.
    EXPECT_EQ(t.messages.questions.last(), "确定要删除选择的窗型吗？");
    EXPECT_EQ(dlg.Wins.f_wins.size(), 1u);
    EXPECT_FALSE(Rects(dlg)[0].IsFlag);
    EXPECT_EQ(SizeRows(dlg).size(), 4);
}

// Without a stand-in, "修改" opens the window design editor on the part's own
// window; closing it without saving keeps the part as it was.
TEST_F(WinAddTest, EditingAPartOpensTheDesignEditorOnItsWindow)
{
    TfrmWinAdd dlg;
    dlg.show();
    TwoParts(dlg);
    // A freshly built dialog supplies the default designWin, which opens TfrmWinDesign as a modal
    // dialog.
    dlg.designWin = TfrmWinAdd().designWin;
    ClickAt(dlg, At(100, 100));
    // Both runs add the same mullion. Closing the editor leaves TS empty, while saving hands back
    // one mullion; the 600 width stays read-only because the part fixes it.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "closed");
        ModalDriver driver([&](QDialog& d) {
            auto& editor = dynamic_cast<TfrmWinDesign&>(d);
            EXPECT_TRUE(editor.ISEdit);
            EXPECT_EQ(editor.Windoor.f_W, 600);
            EXPECT_EQ(editor.Windoor.f_H, 1500);
            EXPECT_EQ(editor.txtWinW->text(), "600");
            EXPECT_TRUE(editor.txtWinW->isReadOnly());
            // Adds one mullion and recomputes the frame, so the editor holds a change that saving
            // keeps and closing drops.
            editor.Windoor.AddTing(0, 700, 1000000, 700, TXC{60, QStringLiteral("-1")}, 0, false);
            editor.Windoor.UpdateWaik();
            if (save)
                QTest::mouseClick(Child<QToolButton>(&editor, "tlSave"), Qt::LeftButton);
            else
                editor.reject();
        });
        Trigger(&dlg, "tlWinEdit");
        EXPECT_EQ(driver.opened, 1);
        EXPECT_EQ(dlg.Wins.f_wins[0]->TS.size(), save ? 1u : 0u);
    }
}

TEST_F(WinAddTest, PartCommandsRefuseWithoutTheirPreconditions)
{
    // Each case starts from a fresh dialog, runs its preparation, clears the messages and then
    // expects exactly one message and no modal dialog.
    struct TCase {
        const char* name;
        std::function<void(TfrmWinAdd&)> prepare;
        const char* action;
        QString message;
    };
    const auto selectFirst = [](TfrmWinAdd& d) { ClickAt(d, At(100, 100)); };
    // Designs a frame into the only part and then selects that part again, so the commands find it
    // taken.
    const auto takeFirst = [this](TfrmWinAdd& d) {
        d.designWin = Designer([](const TWinDesignRequest& r) { return Frame(r.width, r.height); });
        ClickAt(d, At(100, 100));
        Trigger(&d, "tlDesignWin");
        ClickAt(d, At(100, 100));
    };
    // Index 1 of cbCompName is the supplier with no series, so the design command refuses before
    // it looks at the selection.
    const TCase cases[] = {
        {"supplier without series", [](TfrmWinAdd& d) { d.cbCompName->setCurrentIndex(1); }, "tlDesignWin",
         "请选择系列！"},
        {"nothing selected", nullptr, "tlDesignWin", "请选择要添加窗型的位置！"},
        {"nothing selected", nullptr, "tlWinSel", "请选择要添加窗型的位置！"},
        {"nothing selected", nullptr, "tlWinEdit", "请选择要修改的窗型！"},
        {"free part", selectFirst, "tlWinEdit", "请选择要修改的窗型！"},
        {"taken part", takeFirst, "tlDesignWin", "当前位置已经存在窗型！"},
        {"taken part", takeFirst, "tlWinSel", "当前位置已经存在窗型！"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.action);
        TfrmWinAdd dlg;
        dlg.show();
        if (c.prepare)
            c.prepare(dlg);
        t.messages.clear();
        ModalDriver driver([](QDialog&) {});
        Trigger(&dlg, c.action);
        EXPECT_EQ(t.messages.all, QStringList{c.message});
        EXPECT_EQ(driver.opened, 0);
    }
    // With every supplier deleted, both design and edit stop at the supplier check, even with
    // nothing selected.
    t.exec("DELETE FROM wdx_scm_sup");
    TfrmWinAdd dlg;
    dlg.show();
    for (const char* action : {"tlDesignWin", "tlWinEdit"}) {
        t.messages.clear();
        Trigger(&dlg, action);
        EXPECT_EQ(t.messages.all, QStringList{"请选择型材厂家！"}) << action;
    }
}

TEST_F(WinAddTest, APartChosenFromTheLibraryIsRebuiltByTheParametricForm)
{
    // The library template is 1200 wide, with two mullions at 600 and 900.
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    TfrmWinAdd dlg;
    dlg.show();
    SetText(&dlg, "txtWinCode", "C9");
    SetText(&dlg, "txtWinCount", "2");
    ClickAt(dlg, At(100, 100));
    // One callback serves both modal dialogs. The first is the TfrmWinKu library list, where the
    // first row is chosen. The second is TfrmWinSel, which receives code and count from the
    // composite dialog and locks the code field.
    ModalDriver driver([](QDialog& d) {
        if (auto* library = dynamic_cast<TfrmWinKu*>(&d)) {
            Child<QListWidget>(library, "lstWins")->setCurrentRow(0);
            Trigger(library, "tlSelWin");
            return;
        }
        auto& sel = dynamic_cast<TfrmWinSel&>(d);
        EXPECT_EQ(sel.txtCode->text(), "C9");
        EXPECT_EQ(sel.txtC->text(), "2");
        EXPECT_FALSE(sel.txtCode->isEnabled());
        EXPECT_FALSE(sel.txtMemo->isVisible());
        EXPECT_FALSE(sel.IsAdd);
        Trigger(&sel, "tlSelWinKu");
        // The width is set to 1500 before validating, so the window is rebuilt at the part's
        // width. Its four frame bars and two mullions give six size rows.
        sel.txtW->setText("1500");
        Trigger(&sel, "tlValidate");
        Trigger(&sel, "tlSave");
    });
    Trigger(&dlg, "tlWinSel");
    EXPECT_EQ(driver.opened, 2);
    ASSERT_EQ(dlg.Wins.f_wins.size(), 1u);
    EXPECT_EQ(dlg.Wins.f_wins[0]->f_W, 1500);
    EXPECT_EQ(dlg.Wins.f_wins[0]->f_Index, 0);
    EXPECT_TRUE(Rects(dlg)[0].IsFlag);
    EXPECT_EQ(SizeRows(dlg).size(), 6);
    // Choosing from the library only fills the part; no row is written until the composite is
    // saved.
    EXPECT_TRUE(ProjectWins().isEmpty());
}

TEST_F(WinAddTest, SavingANewWindowTypeChecksFirstAndStoresItOnce)
{
    TfrmWinAdd dlg;
    dlg.proID = kProID;
    dlg.show();
    t.messages.clear();
    Trigger(&dlg, "tlSave");
    // An undesigned composite is refused before any question is asked.
    EXPECT_EQ(t.messages.all, QStringList{"请设计完毕后，再保存窗型！"});

    TwoParts(dlg);
    SetText(&dlg, "txtMemo", " 南立面 ");
    t.messages.clear();
    // The single queued answer declines the confirmation, so nothing is stored; the next trigger
    // has no queued answer and goes on to save.
    t.messages.answers = {false};
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList{"确定当前选择的材料数据正确吗？"});
    EXPECT_TRUE(ProjectWins().isEmpty());

    // A fixed clock makes winID predictable: its digits are the clock's two-digit year, month,
    // day, hour, minute and second, followed by a 0.
    t.db->SetClock([] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 59)); });
    Trigger(&dlg, "tlSave");
    EXPECT_TRUE(dlg.isOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The memo is stored without its surrounding spaces.
    EXPECT_EQ(ProjectWins(),
              (TRows{{"2603091405590", kProID, "1", "7", "60系列", "C1", "1", "1500", "1500", "南立面"}}));
    EXPECT_EQ(CutRows("2603091405590").size(), 8);
    const QString stored = t.db->OpenQuery("SELECT winPath FROM wdx_dsgn_ProWins").Value(0, 0);
    // winPath holds the composite as XML, encrypted with the design key and hex-encoded. Decoding
    // it gives back both parts and the hardware set ID taken from cbPtID.
    const TWins back = LoadWinsXml(AesDecryptHex(stored, Keys().designKey));
    EXPECT_EQ(back.f_wins.size(), 2u);
    EXPECT_EQ(back.f_pjID, "5");
}

TEST_F(WinAddTest, SaveRefusalsKeepTheFormOpen)
{
    {
        SCOPED_TRACE("no hardware set");
        // With no hardware set, cbPtName is empty, and the refusal moves focus to it, which needs
        // an active window. The row is inserted again afterwards for the next block.
        t.exec("DELETE FROM wdx_dsgn_wujPtCate");
        TfrmWinAdd dlg;
        dlg.show();
        dlg.activateWindow();
        TwoParts(dlg);
        t.messages.clear();
        Trigger(&dlg, "tlSave");
        EXPECT_EQ(t.messages.all, QStringList{"请选择当前窗型的配套五金附件！"});
        EXPECT_EQ(dlg.focusWidget(), dlg.cbPtName);
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }
    {
        SCOPED_TRACE("count not a whole number");
        TfrmWinAdd dlg;
        dlg.proID = kProID;
        dlg.show();
        TwoParts(dlg);
        // A count that is not a whole number gets past the confirmation but fails in the save. The
        // dialog then reports the failure, stays open and writes no row.
        SetText(&dlg, "txtWinCount", "两");
        t.messages.clear();
        Trigger(&dlg, "tlSave");
        EXPECT_EQ(t.messages.all, QStringList({"确定当前选择的材料数据正确吗？", "窗型保存失败，请检查后重新保存！"}));
        EXPECT_FALSE(dlg.isOk);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(ProjectWins().isEmpty());
    }
}

TEST_F(WinAddTest, EditModeSavesOverTheWindowTypeWithoutDoublingItsRows)
{
    TfrmWinAdd first;
    first.proID = kProID;
    first.show();
    TwoParts(first);
    Trigger(&first, "tlSave");
    const QString winID = ProjectWins().value(0).value(0);
    ASSERT_FALSE(winID.isEmpty());
    const TRows before = CutRows(winID);
    ASSERT_EQ(before.size(), 8);

    TfrmWinAdd dlg;
    // The edit dialog is set up field by field before show(), with the composite decoded from the
    // stored row.
    dlg.isEdit = true;
    dlg.proID = kProID;
    dlg.winID = winID;
    dlg.txtWinCode->setText("C1");
    dlg.txtW->setText("1500");
    dlg.txtH->setText("1500");
    dlg.txtWinCount->setText("4");
    dlg.Wins = LoadWinsXml(AesDecryptHex(t.db->OpenQuery("SELECT winPath FROM wdx_dsgn_ProWins").Value(0, 0),
                                         Keys().designKey));
    dlg.show();
    EXPECT_EQ(Rects(dlg).size(), 2);
    EXPECT_EQ(SizeRows(dlg).size(), 8);
    // Size changes leave an edited composite alone.
    SetText(&dlg, "txtW", "2000");
    EXPECT_EQ(Rects(dlg).size(), 2);
    SetText(&dlg, "txtW", "1500");

    // Saving over the existing winID replaces its rows: there is still one window row, and the
    // same eight cut lines now carry the new count 4.
    Trigger(&dlg, "tlSave");
    ASSERT_TRUE(dlg.isOk) << qPrintable(t.messages.all.join('|'));
    EXPECT_EQ(ProjectWins().size(), 1);
    EXPECT_EQ(ProjectWins()[0][6], "4");
    TRows expected = before;
    for (QStringList& row : expected)
        row[2] = "4";
    EXPECT_EQ(CutRows(winID), expected);
}

TEST_F(WinAddTest, RedrawInEditModeEmptiesTheCompositeBeforeItIsUsedAgain)
{
    TfrmWinAdd source;
    source.show();
    TwoParts(source);

    TfrmWinAdd dlg;
    dlg.isEdit = true;
    dlg.Wins = source.Wins;
    dlg.show();
    // The first answer declines and both windows stay; the second trigger has no queued answer and
    // clears them.
    t.messages.answers = {false};
    Trigger(&dlg, "tlNew");
    EXPECT_EQ(t.messages.questions, QStringList{"确定要清除窗型，重新添加吗？"});
    EXPECT_EQ(dlg.Wins.f_wins.size(), 2u);

    Trigger(&dlg, "tlNew");
    // Redraw in edit mode drops the windows but keeps both parts, now free, and empties the size
    // grid.
    EXPECT_TRUE(dlg.Wins.f_wins.empty());
    ASSERT_EQ(Rects(dlg).size(), 2);
    EXPECT_FALSE(Rects(dlg)[0].IsFlag);
    EXPECT_FALSE(Rects(dlg)[1].IsFlag);
    EXPECT_TRUE(SizeRows(dlg).isEmpty());
    // The parts can be filled again.
    dlg.designWin = Designer([](const TWinDesignRequest& r) { return Frame(r.width, r.height); });
    ClickAt(dlg, At(100, 100));
    Trigger(&dlg, "tlDesignWin");
    EXPECT_EQ(dlg.Wins.f_wins.size(), 1u);
}

TEST_F(WinAddTest, ViewButtonsOpenTheSetAndTheSeriesMaterials)
{
    // A second hardware set lets the name drop-down move cbPtID to 6.
    t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(6,'加强五金')");
    TfrmWinAdd dlg;
    dlg.show();
    dlg.cbPtName->setCurrentIndex(1);
    EXPECT_EQ(dlg.cbPtID->currentText(), "6");
    QStringList captions;
    // Each view button opens a modal dialog; the callback only records its title and lets it
    // close.
    ModalDriver driver([&captions](QDialog& d) { captions << d.windowTitle(); });
    Click(&dlg, "btnPtView");
    Click(&dlg, "btnXlView");
    EXPECT_EQ(captions, QStringList({"五金配套附件", "系列材料"}));

    // Only the left button acts on the drawing.
    QTest::mouseClick(Child<QWidget>(&dlg, "imgPnl"), Qt::RightButton, {}, At(100, 100));
    // f_Index -1 means that no part is selected.
    EXPECT_EQ(dlg.Wins.f_Index, -1);
}

} // namespace
