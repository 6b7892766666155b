// A stored window type resized in the composite editor: its parts are
// rebuilt at the new size, and nothing changes when the user declines to
// lose a mullion or sash.
#include "WinLibFixture.h"
#include "calc/WinStore.h"
#include "design/forms/UWinAdd.h"
#include "storage/AesCipher.h"
#include "storage/WinOpen.h"

#include <QTableWidget>
#include <QTest>

namespace {

using TRows = QVector<QStringList>;
const QString kProID = QStringLiteral("160101000001");
const QString kWinID = QStringLiteral("2603091405590");
const QString kLost = QStringLiteral("新窗型缺少原窗型的部分梃或扇，确定要保存吗？");
const QString kMaterials = QStringLiteral("确定当前选择的材料数据正确吗？");

// Where a vertical mullion's centre lies.
double CentreX(const TBar& bar)
{
    return (bar.L1.P1.X + bar.L2.P1.X) / 2;
}

// The cut list grid's lengths.
QStringList GridLengths(const TfrmWinAdd& dlg)
{
    QStringList lengths;
    const auto* grid = Child<QTableWidget>(&dlg, "sgSize");
    for (int r = 0; r < grid->rowCount(); ++r)
        lengths << grid->item(r, 3)->text();
    return lengths;
}

class WinAddResizeTest : public WinLibFixture {
protected:
    WinAddResizeTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }

    // `wins` stored as the project's window type kWinID, with its results.
    void Store(TWins wins)
    {
        t.db->SetCommonSql("INSERT INTO wdx_dsgn_ProWins(winID,proID,winCount) VALUES(:w,:p,1)");
        t.db->SetCommonParam("w", kWinID);
        t.db->SetCommonParam("p", kProID);
        ASSERT_TRUE(t.db->ExecCommon());
        ASSERT_TRUE(UpdateProjectWin(wins, Row(wins), kWinID));
    }

    static TProjectWinRow Row(const TWins& wins)
    {
        TProjectWinRow row;
        row.proID = kProID;
        row.winPath = SaveWinsXml(wins, Keys());
        row.winCode = "C1";
        row.winCount = "1";
        row.Width = QString::number(wins.f_width);
        row.Height = QString::number(wins.f_height);
        return row;
    }

    TWins Stored()
    {
        return LoadWinsXml(AesDecryptHex(
            t.db->OpenQuery("SELECT winPath FROM wdx_dsgn_ProWins WHERE winID=:w", {{"w", kWinID}}).Value(0, 0),
            Keys().designKey));
    }

    TRows StoredRow()
    {
        return t.db->OpenQuery("SELECT Width,Height FROM wdx_dsgn_ProWins WHERE winID=:w", {{"w", kWinID}}).Rows();
    }

    TRows CutRows()
    {
        return t.db
            ->OpenQuery("SELECT clCode,length,clCount FROM wdx_dsgn_ProCl WHERE winID=:w ORDER BY rowid", {{"w", kWinID}})
            .Rows();
    }

    // The stored window type opened as the main window opens it for editing.
    void Open(TfrmWinAdd& dlg)
    {
        const TWins wins = Stored();
        dlg.isEdit = true;
        dlg.proID = kProID;
        dlg.winID = kWinID;
        dlg.txtWinCode->setText("C1");
        dlg.txtW->setText(QString::number(wins.f_width));
        dlg.txtH->setText(QString::number(wins.f_height));
        dlg.SelectSupplier("1", "甲厂");
        dlg.SelectSeries("7", "60系列");
        dlg.Wins = wins;
        dlg.SelectHardwareSet("5");
        dlg.show();
    }

    // Types a size into a field and confirms it with Enter.
    static void Type(QLineEdit* field, const QString& size)
    {
        field->selectAll();
        QTest::keyClicks(field, size);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

TEST_F(WinAddResizeTest, AWindowResizedMovesItsMullionInProportionAndStoresTheNewCutList)
{
    Store(WrapWindoor(Divided(1500, 1200, {600})));
    const TRows before{{"K60", "1200", "1"}, {"K60", "1500", "1"}, {"K60", "1200", "1"}, {"K60", "1500", "1"},
                       {"K60", "1080", "1"}};
    ASSERT_EQ(CutRows(), before);

    TfrmWinAdd dlg;
    Open(dlg);
    ASSERT_TRUE(dlg.txtW->isEnabled());
    t.messages.clear();
    Type(dlg.txtW, "1800");
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(dlg.Wins.f_Rect, (QVector<TRectF>{{true, 0, 0, 1800, 1200}}));
    ASSERT_EQ(dlg.Wins.f_wins.size(), 1u);
    EXPECT_EQ(dlg.Wins.f_wins[0]->f_W, 1800);
    EXPECT_EQ(GridLengths(dlg), (QStringList{"1200", "1800", "1200", "1800", "1080"}));

    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList{kMaterials});
    EXPECT_TRUE(dlg.isOk);
    EXPECT_EQ(StoredRow(), (TRows{{"1800", "1200"}}));
    // Replaced, not added to: the frame's long sides now 1800.
    EXPECT_EQ(CutRows(), (TRows{{"K60", "1200", "1"}, {"K60", "1800", "1"}, {"K60", "1200", "1"},
                                {"K60", "1800", "1"}, {"K60", "1080", "1"}}));
    const TWins stored = Stored();
    EXPECT_EQ(stored.f_width, 1800);
    ASSERT_EQ(stored.f_wins.size(), 1u);
    ASSERT_EQ(stored.f_wins[0]->TS.size(), 1);
    EXPECT_DOUBLE_EQ(CentreX(stored.f_wins[0]->TS[0]), 720);
}

// 200 mm wide, the mullion at 80 no longer clears the frame and the casement
// right of it has no region left.
TEST_F(WinAddResizeTest, AResizeThatLosesASashAsksFirstAndDeclinedChangesNothing)
{
    TWindoor win = Divided(1500, 1200, {600});
    const TXC noScreen{0, "-1"};
    ASSERT_TRUE(win.AddShan({TL2, 0.5}, TXCS(8, kProfile), {}, TXCS(8, TXC{20, "2000"}), {}, 1,
                            {noScreen, noScreen, noScreen, noScreen}, {}));
    Store(WrapWindoor(win));
    const TWins original = Stored();
    const TRows cuts = CutRows();
    ASSERT_FALSE(cuts.isEmpty());

    const struct {
        const char* name;
        bool enter;  // confirmed in the field, else typed and saved at once
        bool agree;
        QStringList questions;
    } cases[] = {
        {"confirmed in the field, declined", true, false, {kLost}},
        {"saved at once, declined", false, false, {kLost}},
        {"saved at once, agreed", false, true, {kLost, kMaterials}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmWinAdd dlg;
        Open(dlg);
        t.messages.clear();
        t.messages.answers = {c.agree};
        if (c.enter) {
            Type(dlg.txtW, "200");
        } else {
            dlg.txtW->selectAll();
            QTest::keyClicks(dlg.txtW, "200");
            Trigger(&dlg, "tlSave");
        }
        EXPECT_EQ(t.messages.questions, c.questions);
        EXPECT_EQ(dlg.isOk, c.agree);
        if (c.agree) {
            EXPECT_EQ(StoredRow(), (TRows{{"200", "1200"}}));
            const TWins stored = Stored();
            ASSERT_EQ(stored.f_wins.size(), 1u);
            EXPECT_EQ(stored.f_wins[0]->f_W, 200);
            EXPECT_TRUE(stored.f_wins[0]->SS.isEmpty());
            EXPECT_NE(CutRows(), cuts);
            continue;
        }
        EXPECT_EQ(dlg.txtW->text(), "1500");
        EXPECT_EQ(dlg.Wins.f_Rect, original.f_Rect);
        ASSERT_EQ(dlg.Wins.f_wins.size(), 1u);
        EXPECT_EQ(dlg.Wins.f_wins[0]->SS.size(), 1);
        // Nothing is left to save, so closing asks nothing and stores nothing.
        t.messages.clear();
        dlg.reject();
        EXPECT_TRUE(t.messages.all.isEmpty());
        EXPECT_EQ(StoredRow(), (TRows{{"1500", "1200"}}));
        EXPECT_EQ(CutRows(), cuts);
    }
}

// Left of a 60 mm coupling bar at 600 one part, right of it two parted by a
// plain line at 500: at 1800 × 1200 the bar's centre and the line move in
// proportion, the bar keeps its width and each window fills its new cell.
TEST_F(WinAddResizeTest, ACompositeResizedKeepsEveryPartFittingItsCell)
{
    TWins wins;
    wins.f_endX = wins.f_width = 1500;
    wins.f_endY = wins.f_height = 1500;
    wins.Add({false, 0, 0, 1500, 1500});
    wins.f_Index = 0;
    wins.AddVPjl(kProfile, 600, 100);
    wins.f_Index = 1;
    wins.AddHLine(1000, 500);
    for (int i = 0; i <= wins.RectHigh(); ++i) {
        const TRectF r = wins.GetRect(i);
        TWindoor part = Frame(r.ex - r.px, r.ey - r.py);
        part.f_Index = i;
        wins.f_Index = i;
        wins.AddWin(part);
    }
    Store(wins);

    TfrmWinAdd dlg;
    Open(dlg);
    t.messages.clear();
    Type(dlg.txtW, "1800");
    Type(dlg.txtH, "1200");
    EXPECT_TRUE(t.messages.all.isEmpty());
    const QVector<TRectF> cells{{true, 0, 0, 690, 1200}, {true, 750, 0, 1800, 400}, {true, 750, 400, 1800, 1200}};
    EXPECT_EQ(dlg.Wins.f_Rect, cells);

    Trigger(&dlg, "tlSave");
    ASSERT_TRUE(dlg.isOk);
    const TWins stored = Stored();
    EXPECT_EQ(stored.f_Rect, cells);
    ASSERT_EQ(stored.f_PJL.size(), 1);
    EXPECT_EQ(stored.f_PJL[0].L1.P1, (TPointF{690, 0}));
    EXPECT_EQ(stored.f_PJL[0].L2.P2, (TPointF{750, 1200}));
    ASSERT_EQ(stored.f_wins.size(), 3u);
    for (const auto& part : stored.f_wins) {
        SCOPED_TRACE(part->f_Index);
        const TRectF cell = stored.GetRect(part->f_Index);
        EXPECT_EQ(part->f_W, cell.ex - cell.px);
        EXPECT_EQ(part->f_H, cell.ey - cell.py);
    }
}
