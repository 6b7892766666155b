/*
 * Draws each case's strokes in the frame designer and presses 保存. A case counts as saved when the
 * name dialog opened, the only message is the success text, isOk is set and the highest GJID in
 * wdx_dsgn_Tkdy moved.
 */
#include "FrameFormsFixture.h"

// "保存" stores only an outline with at least one frame side; otherwise it
// says so before asking for a name.
TEST_F(FrameFormsTest, OutlinesWithoutASideAreNotSaved)
{
    const struct {
        const char* name;
        QVector<TStroke> strokes;
        QStringList messages;
        bool saved;
    } cases[] = {
        {"nothing drawn", {}, {"外框轮廓为空，请先绘制外框！"}, false},
        {"closing lines only",
         {{"btnClosing", {50, 40}, {50, 200}}, {"btnClosing", {50, 200}, {250, 200}}},
         {"外框只有虚线，请至少用实线绘制一条外框边！"},
         false},
        {"a side and a closing line",
         {{"btnVertical", {50, 40}, {50, 200}}, {"btnClosing", {50, 200}, {250, 200}}},
         {"图库组件保存成功！"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        // A stored template raises Max(GJID), so comparing this value before and after saving
        // shows whether a row was written.
        const QString before = LastTemplate();
        TfrmFramDesign dlg;
        dlg.show();
        Draw(dlg, c.strokes);
        // The driver answers only if the name dialog opens, so its opened count shows whether the
        // outline check let saving go on.
        ModalDriver driver([&](QDialog& d) {
            SetText(&d, "txtName", "外框");
            Click(&d, "btnOK");
        });
        Click(&dlg, "btnSave");
        EXPECT_EQ(driver.opened, c.saved ? 1 : 0);
        EXPECT_EQ(t.messages.all, c.messages);
        EXPECT_EQ(dlg.isOk, c.saved);
        EXPECT_EQ(LastTemplate() != before, c.saved);
    }
}
