#pragma once
#include "app/AppTestSupport.h"
#include "calc/forms/SchemeGridView.h"
#include "design/forms/UFrmPrms.h"
#include "design/forms/UFramSel.h"
#include "design/forms/UnitFramDesign.h"
#include "support/TestDb.h"

#include <QAction>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// One stroke of the designer: a tool button, then a drag on the panel.
struct TStroke {
    const char* tool;
    QPoint from;
    QPoint to;
};

// Series 7 with a frame profile (two auxiliary profiles) and a wide frame profile.
class FrameFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1000,'K1','外框',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1001,'K2','宽外框',7,0)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1003,'F1','角码',7,1000)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1004,'F2','胶条',7,1000)");
    }

    static void Drag(QWidget* panel, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(panel, button, {}, from);
        QTest::mouseMove(panel, (from + to) / 2);
        QTest::mouseMove(panel, to);
        QTest::mouseRelease(panel, button, {}, to);
    }

    static void Draw(TfrmFramDesign& dlg, const QVector<TStroke>& strokes)
    {
        for (const TStroke& s : strokes) {
            Click(&dlg, s.tool);
            Drag(Child<QWidget>(&dlg, "imgDraw"), s.from, s.to);
        }
    }

    // "保存" answered with a name and a shape group (1–4).
    static void SaveAs(TfrmFramDesign& dlg, const QString& name, int group)
    {
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "外框名称");
            SetText(&d, "txtName", name);
            Child<QRadioButton>(&d, QStringLiteral("optGroup%1").arg(group).toLatin1().constData())->setChecked(true);
            Click(&d, "btnOK");
        });
        Click(&dlg, "btnSave");
    }

    // The id of the template stored last.
    QString LastTemplate() { return t.db->OpenQuery("SELECT Max(GJID) FROM wdx_dsgn_Tkdy").Value(0, 0); }

    static QStringList Names(const QListWidget* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    // Types a value into the value cell of a row and ends it with Enter.
    static void Type(QTableWidget* grid, int row, const QString& text)
    {
        grid->setCurrentCell(row, 1);
        // The editor of the previous value is gone only once deferred deletes ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        grid->editItem(grid->item(row, 1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            editor = e->isVisible() ? e : editor;
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The last row commits when the queued end of editing runs.
        QCoreApplication::processEvents();
    }

    static QStringList Params(const QTableWidget* grid)
    {
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            rows << grid->item(r, 0)->text() + u'=' + grid->item(r, 1)->text();
        return rows;
    }

    static void Trigger(const QObject* form, const char* action) { Child<QAction>(form, action)->trigger(); }

    // A parameter form for template `gjID` of series 7, shown.
    static std::unique_ptr<TfrmFrmPrms> ParamForm(const QString& gjID, const QString& width, const QString& height)
    {
        auto dlg = std::make_unique<TfrmFrmPrms>();
        dlg->xlID = "7";
        dlg->gjID = gjID;
        dlg->txtW->setText(width);
        dlg->txtH->setText(height);
        dlg->show();
        return dlg;
    }

    // "新增方案" named `name` through the name dialog.
    static void AddScheme(TfrmFrmPrms& dlg, const QString& name)
    {
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "名称");
            Child<QComboBox>(&d, "cbName")->setEditText(name);
            Click(&d, "btnOK");
        });
        Trigger(&dlg, "actAddFa");
    }

    TestDb t;
};
