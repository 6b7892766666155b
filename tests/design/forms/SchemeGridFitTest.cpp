#include "ColumnFit.h"
#include "ComponentDialogFixture.h"
#include "design/forms/components/BarDialogs.h"

#include <QTabWidget>

namespace {

// The sample profiles' long names and codes, a negative correction value and
// a long glass name: what the lists of a workshop hold, and what fixed
// column widths cut.
class SchemeGridFitTest : public ComponentDialogTest {
protected:
    void SetUp() override
    {
        ComponentDialogTest::SetUp();
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES"
               "(1010,'KF60-01-2B','示例60平开内开扇框料',7,0)");
        t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(3,'5+12A+5钢化中空玻璃')");
    }

    // Every row of every profile list gets the long profile, a correction
    // value and a status; the first glass row the long glass.
    static void FillLong(QDialog* dlg)
    {
        for (TSchemeGridView* list : dlg->findChildren<TSchemeGridView*>()) {
            Fill(dlg, qPrintable(list->objectName()), "KF60-01-2B");
            for (int r = 0; r < list->Grid().RowCount(); ++r) {
                list->Grid().SetCell(r, SchemeGrid::Val, "-12.5");
                list->Grid().SetCell(r, SchemeGrid::Status, "√");
            }
            list->Refresh();
        }
        if (dlg->findChild<TGlassGridView*>())
            PickGlass(dlg, 0, "5+12A+5钢化中空玻璃");
    }
};

TEST_F(SchemeGridFitTest, ListsShowEveryColumnWholeAtTheDialogsSize)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
    } cases[] = {
        {"casement with screen", [] { return std::unique_ptr<QDialog>(Open<TfrmShanPk>()); }},
        {"slanted mullion with 同", [] { return std::unique_ptr<QDialog>(Open<TfrmTingAddX>()); }},
        {"coupling bar", [] { return std::unique_ptr<QDialog>(Open<TfrmPjl>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg = c.open();
        FillLong(dlg.get());
        auto* tabs = Child<QTabWidget>(dlg.get(), "pcMain");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            QCoreApplication::processEvents();
            for (QTreeView* list : tabs->widget(i)->findChildren<QTreeView*>())
                ExpectColumnsFit(list);
            if (auto* list = qobject_cast<QTreeView*>(tabs->widget(i)))
                ExpectColumnsFit(list);
        }
    }
}

} // namespace
