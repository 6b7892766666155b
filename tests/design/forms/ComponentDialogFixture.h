#pragma once
#include "app/AppTestSupport.h"
#include "calc/forms/GlassGridView.h"
#include "calc/forms/SchemeGridView.h"
#include "design/forms/components/ComponentDialogs.h"
#include "support/TestDb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <memory>

// Series 7 with a sash frame profile (one auxiliary profile), a second sash
// frame, a bead, a sash mullion, a screen profile and a door panel; two glass kinds.
class ComponentDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES"
               "(1000,'K1','扇框',7,0),(1001,'K2','宽扇框',7,0),(1002,'Y1','压条',7,0),(1003,'F1','角码',7,1000),"
               "(1004,'T1','扇梃',7,0),(1005,'S1','纱扇',7,0),(1006,'M1','门板',7,0)");
        t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(1,'5mm白玻'),(2,'中空玻璃')");
    }

    template <class D>
    static std::unique_ptr<D> Open(const TRegion& region = MakeRectRegion(0, 0, 1200, 1500))
    {
        auto dlg = std::make_unique<D>();
        dlg->xlID = "7";
        dlg->region = region;
        dlg->show();
        return dlg;
    }

    // The profile picker answered with `code` (empty: "有材料" unticked) or closed.
    static std::function<void(QDialog&)> Answer(const QString& code, bool allSame = false, bool confirm = true)
    {
        return [=](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "选择材料");
            auto* codes = Child<QComboBox>(&d, "cbCode");
            codes->setCurrentIndex(codes->findText(code.isEmpty() ? "K1" : code));
            Child<QCheckBox>(&d, "chkHas")->setChecked(!code.isEmpty());
            Child<QCheckBox>(&d, "chkSame")->setChecked(allSame);
            Click(&d, confirm ? "btnOK" : "btnClose");
        };
    }

    static TSchemeGridView* List(const QWidget* dlg, const char* name) { return Child<TSchemeGridView>(dlg, name); }

    // Presses a choose button of a profile list, the picker answered by `answer`.
    static void Press(const QWidget* dlg, const char* list, int row, int button,
                      const std::function<void(QDialog&)>& answer = {})
    {
        ModalDriver driver(answer ? answer
                                   : std::function<void(QDialog&)>([](QDialog&) { ADD_FAILURE() << "no picker"; }));
        QTest::mouseClick(List(dlg, list)->ChooseButton(row, button), Qt::LeftButton);
    }

    // Every row of a list gets `code`.
    static void Fill(const QWidget* dlg, const char* list, const QString& code)
    {
        Press(dlg, list, 0, pbChoose, Answer(code, true));
    }

    // "选" of a glass row answered with kind `cate` (empty: "有玻璃材料" unticked).
    static void PickGlass(const QWidget* dlg, int row, const QString& cate)
    {
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "选择玻璃（门花）");
            auto* names = Child<QComboBox>(&d, "cbName");
            if (!cate.isEmpty())
                names->setCurrentIndex(names->findText(cate));
            Child<QCheckBox>(&d, "chkHasYt")->setChecked(!cate.isEmpty());
            Click(&d, "btnOK");
        });
        QTest::mouseClick(Child<TGlassGridView>(dlg, "lstBoli")->ChooseButton(row), Qt::LeftButton);
    }

    static void PickSingle(const QWidget* dlg, const QString& code)
    {
        ModalDriver driver(Answer(code));
        Click(dlg, "BitBtn1");
    }

    static void Trigger(const QWidget* dlg, const char* action) { Child<QAction>(dlg, action)->trigger(); }

    static void AddScheme(const QWidget* dlg, const QString& name)
    {
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "名称");
            Child<QComboBox>(&d, "cbName")->setEditText(name);
            Click(&d, "btnOK");
        });
        Trigger(dlg, "actAddFa");
    }

    static QString Scheme(const QWidget* dlg) { return Child<QComboBox>(dlg, "cbFaID")->currentText(); }

    // Rows of a query, cells joined by "|".
    QStringList Rows(const QString& sql, const QVariantMap& params = {})
    {
        QStringList rows;
        const TResultSet rs = t.db->OpenQuery(sql, params);
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.Rows()[r].join('|');
        return rows;
    }

    // The main entry ids of a list of the dialog's scheme, by row.
    QStringList EntryIds(const QWidget* dlg, int lbID)
    {
        return Rows("SELECT ID FROM wdx_cl_sel WHERE parID=-1 AND tyID=:ty AND lbID=:lb ORDER BY shxu",
                    {{"ty", Scheme(dlg)}, {"lb", lbID}});
    }

    static QStringList Cells(const SchemeGrid& grid, int cell)
    {
        QStringList texts;
        for (int r = 0; r < grid.RowCount(); ++r)
            texts << grid.Cell(r, cell);
        return texts;
    }

    TestDb t;
};
