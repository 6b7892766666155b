#include "ColumnFit.h"
#include "WinDesignFixture.h"

namespace {

using WinSizeListFitTest = WinDesignTest;

// The cut list beside the drawing shows whole profile names as workshops
// write them, in both modes, at the editor's own size.
TEST_F(WinSizeListFitTest, CutListShowsWholeNamesInBothModes)
{
    db->SetCommonSql(QStringLiteral("UPDATE wdx_scm_xc SET xcName='示例60平开' || xcName || '型材' WHERE xlID=:x"));
    db->SetCommonParam(QStringLiteral("x"), kSeries);
    ASSERT_GT(db->ExecCommonRows(), 0);

    auto form = std::make_unique<TfrmWinDesign>();
    form->xlID = kSeries;
    form->txtWinW->setText(QStringLiteral("1200"));
    form->txtWinH->setText(QStringLiteral("1500"));
    form->show();
    ChooseFrame(*form);

    auto* sizes = Child<QTreeWidget>(form.get(), "lstSize");
    ASSERT_GT(sizes->topLevelItemCount(), 0);
    ASSERT_TRUE(sizes->topLevelItem(0)->text(1).startsWith(QStringLiteral("示例60平开")));
    ExpectColumnsFit(sizes);
    Press(form.get(), "ToolButton13");
    ASSERT_FALSE(sizes->isColumnHidden(2));
    ExpectColumnsFit(sizes);
}

} // namespace
