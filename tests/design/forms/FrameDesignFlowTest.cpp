/*
 * Tests the frame template flow: strokes drawn in TfrmFramDesign become a region of lines, are
 * saved as a named template in one of four groups, appear with a scaled icon in TfrmFramSel, are
 * sized through the parameter form into a millimetre outline with one frame entry per line, and
 * finally build a TWindoor. The remaining tests cover the designer's tool buttons, drawing rules,
 * undo and new, the save name dialog, and the chooser's refusal, reload and double click. Modal
 * dialogs are answered through ModalDriver callbacks, while t.messages records messages and
 * questions and supplies queued answers.
 */
#include "FrameFormsFixture.h"
#include "model/Windoor.h"

#include <cmath>
#include <ostream>

// Prints QString values as quoted UTF-8 text in gtest failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One drawable shape, followed from strokes to window outline.
struct TShapeCase {
    const char* name;
    // Group number counted from 1; it selects lvGroupN and chooser tab N-1.
    int group;
    // Tool button plus drag start and end for each line; a start near the previous end snaps to
    // it, so (52,202) begins at (50,200).
    QVector<TStroke> strokes;
    TRegion lines;       // the frame as drawn, in panel pixels
    QStringList rows;    // the parameter grid before typing
    QStringList typed;   // values typed row by row
    // Overall size passed to the parameter form.
    const char* width;
    const char* height;
    TRegion outline;     // in millimetres
};

// Shorthand for MakeLine in the tables.
TLine Line(double x1, double y1, double x2, double y2) { return MakeLine(x1, y1, x2, y2); }

// Bulge of a quarter-circle arc over a 200-pixel chord: the radius 200/√2 ≈ 141.4 minus the 100
// from centre to chord, about 41.4.
const double kQuarterBulge = (2 - std::sqrt(2.0)) * 200 / 2 / std::sqrt(2.0);

// The semicircle's bulge of 100 is half its 200-pixel chord. Of the typed values, the semicircle's
// 600 and 900 give arc plus sides of 1500, and the triangle's 600, 600 and 1000 put the apex 600
// from each base end and 1000 above it.
QVector<TShapeCase> Shapes()
{
    return {
        {"矩形窗", 1,
         {{"btnVertical", {50, 40}, {50, 200}}, {"btnHorizontal", {52, 202}, {250, 205}},
          {"btnVertical", {250, 200}, {255, 40}}, {"btnHorizontal", {250, 40}, {54, 44}}},
         {Line(50, 40, 50, 200), Line(50, 200, 250, 200), Line(250, 200, 250, 40), Line(250, 40, 50, 40)},
         {"W1=1200", "H1=1500"}, {"1200", "1500"}, "1200", "1500",
         {Line(0, 0, 0, 1500), Line(0, 1500, 1200, 1500), Line(1200, 1500, 1200, 0), Line(1200, 0, 0, 0)}},
        {"半圆窗", 2,
         {{"btnVertical", {50, 140}, {50, 240}}, {"btnHorizontal", {50, 240}, {250, 240}},
          {"btnVertical", {250, 240}, {250, 140}}, {"btnSemicircle", {250, 140}, {54, 143}}},
         {Line(50, 140, 50, 240), Line(50, 240, 250, 240), Line(250, 240, 250, 140),
          MakeArcLine({250, 140}, {50, 140}, 100, true)},
         {"W1=0", "H1=0", "H2=0", "弧高1=0"}, {"1200", "600", "900", "600"}, "1200", "1500",
         {Line(0, 600, 0, 1500), Line(0, 1500, 1200, 1500), Line(1200, 1500, 1200, 600),
          MakeArcLine({1200, 600}, {0, 600}, 600, true)}},
        {"弓形窗", 2,
         {{"btnVertical", {50, 100}, {50, 240}}, {"btnHorizontal", {50, 240}, {250, 240}},
          {"btnVertical", {250, 240}, {250, 100}}, {"btnQuarter", {250, 100}, {50, 100}}},
         {Line(50, 100, 50, 240), Line(50, 240, 250, 240), Line(250, 240, 250, 100),
          MakeArcLine({250, 100}, {50, 100}, kQuarterBulge, true)},
         // The sides rise 1250 and the arc 250 more: 1500 in all.
         {"W1=0", "H1=0", "弧高1=0"}, {"1200", "1250", "250"}, "1200", "1500",
         {Line(0, 250, 0, 1500), Line(0, 1500, 1200, 1500), Line(1200, 1500, 1200, 250),
          MakeArcLine({1200, 250}, {0, 250}, 250, true)}},
        {"三角窗", 3,
         {{"btnFree", {150, 40}, {50, 200}}, {"btnHorizontal", {50, 200}, {250, 200}},
          {"btnFree", {250, 200}, {153, 43}}},
         {Line(150, 40, 50, 200), Line(50, 200, 250, 200), Line(250, 200, 150, 40)},
         {"W1=0", "W2=0", "H1=0"}, {"600", "600", "1000"}, "1200", "1000",
         {Line(600, 0, 0, 1000), Line(0, 1000, 1200, 1000), Line(1200, 1000, 600, 0)}},
    };
}

// Width and height of an outline, arc apexes included.
QSizeF OutlineExtent(const TRegion& lines)
{
    // Arc lines add their midpoint, so the bulge counts toward the extent and not only the chord
    // ends.
    QVector<TPointF> points;
    for (const TLine& l : lines) {
        points << l.P1 << l.P2;
        if (IsArc(l))
            points << GetArcMidPoint(l);
    }
    // The start values assume coordinates within ±1e9; an empty region yields negative sizes.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const TPointF& p : points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return {maxX - minX, maxY - minY};
}

// Rows of the bounding box of the drawn (non-white) pixels: top, bottom, left, right.
QVector<int> DrawnBox(const QImage& image)
{
    // With no drawn pixel the box stays at top = height, bottom = -1, left = width and right = -1.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {top, bottom, left, right};
}

} // namespace

TEST_F(FrameFormsTest, DrawnShapesAreSavedChosenAndSizedIntoWindowOutlines)
{
    // Counts profile picker calls over all shapes; the end expects exactly one per shape.
    int pickerCalls = 0;
    for (const TShapeCase& c : Shapes()) {
        SCOPED_TRACE(c.name);
        t.messages.clear();

        TfrmFramDesign designer;
        designer.show();
        Draw(designer, c.strokes);
        ASSERT_EQ(designer.Frame.Region(), c.lines);
        SaveAs(designer, QString::fromUtf8(c.name), c.group);
        EXPECT_TRUE(designer.isOk);
        // Only the save confirmation is shown.
        EXPECT_EQ(t.messages.all, QStringList{"图库组件保存成功！"});

        TfrmFramSel chooser;
        chooser.show();
        auto* list = Child<QListWidget>(&chooser, QStringLiteral("lvGroup%1").arg(c.group).toLatin1().constData());
        // The newly saved template is the last item of its group list.
        ASSERT_EQ(Names(list).value(list->count() - 1), QString::fromUtf8(c.name));
        QListWidgetItem* item = list->item(list->count() - 1);
        // The icon shows the whole outline, bulges included, one pixel in.
        const QImage icon = item->icon().pixmap(32, 32).toImage();
        EXPECT_EQ(icon.size(), QSize(32, 32));
        const QVector<int> box = DrawnBox(icon);
        const QSizeF extent = OutlineExtent(c.lines);
        // Scales so that the larger extent fills 30 of the 32 pixels with a one-pixel margin; the
        // triangle spans 200 by 160, so s = 0.15 and the bottom edge lies near 1 + 160 × 0.15 =
        // 25.
        const double s = 30 / std::max(extent.width(), extent.height());
        // Each edge may be off by one pixel.
        EXPECT_NEAR(box[0], 1, 1);
        EXPECT_NEAR(box[1], 1 + extent.height() * s, 1);
        EXPECT_NEAR(box[2], 1, 1);
        EXPECT_NEAR(box[3], 1 + extent.width() * s, 1);
        // The matching tab is shown before the item is chosen.
        Child<QTabWidget>(&chooser, "pgGroups")->setCurrentIndex(c.group - 1);
        list->setCurrentItem(item);
        Click(&chooser, "btnNext");
        ASSERT_TRUE(chooser.isOk);
        // The chooser hands over the id of the template just saved.
        EXPECT_EQ(chooser.GjID, LastTemplate());

        auto form = ParamForm(chooser.GjID, c.width, c.height);
        auto* grid = Child<QTableWidget>(form.get(), "sgPrms");
        EXPECT_EQ(Params(grid), c.rows);
        for (int r = 0; r < c.typed.size(); ++r)
            Type(grid, r, c.typed[r]);
        // Typing row by row leaves the last typed row current.
        EXPECT_EQ(grid->currentRow(), int(c.typed.size()) - 1);
        // Replaces the picker for this form; it checks that it is asked for xlID 7 and role 框料,
        // and it returns the K1 profile with id 1000.
        form->pickProfile = [&](const QString& xlID, const QString& role) {
            ++pickerCalls;
            EXPECT_EQ(xlID, "7");
            EXPECT_EQ(role, "框料");
            return TPickedProfile{true, "1000", "K1", "外框", true, true};
        };
        auto* sides = Child<TSchemeGridView>(form.get(), "lstCl");
        // Pressing choose on side row 0 runs the picker above once.
        QTest::mouseClick(sides->ChooseButton(0, pbChoose), Qt::LeftButton);
        AddScheme(*form, "1.框<--->框 ---- 框<--->框");
        Click(form.get(), "btnOK");
        ASSERT_TRUE(form->isOk) << qPrintable(t.messages.all.join(','));
        EXPECT_EQ(form->Region, c.outline);

        // The scheme's top-level entries (parID -1) with flag 1 for this template, in shxu order,
        // are what the form must hand over as Xcs, each tagged 框料.
        const TResultSet entries = t.db->OpenQuery(
            "SELECT s.ID FROM wdx_cl_sel s, wdx_cl_selType y WHERE s.tyID=y.tyID AND s.parID=-1 AND y.flag=1 "
            "AND y.gjID=:gj ORDER BY s.shxu",
            {{"gj", chooser.GjID}});
        TXCS expected;
        for (int r = 0; r < entries.RecordCount(); ++r)
            expected << MakeXC(entries.Value(r, 0), "框料");
        EXPECT_EQ(form->Xcs, expected);
        // There is one frame entry per outline line.
        EXPECT_EQ(form->Xcs.size(), c.outline.size());

        TWindoor window;
        // Building the window from region and entries gives one WK per line and a single region.
        window.CreateWK(form->Region, form->Xcs);
        EXPECT_EQ(window.WK.size(), c.outline.size());
        EXPECT_EQ(window.f_Regions.size(), 1);
    }
    // Shapes() is rebuilt here only to count the cases.
    EXPECT_EQ(pickerCalls, int(Shapes().size()));
}

TEST_F(FrameFormsTest, DesignerCaptionsToolsAndStatus)
{
    TfrmFramDesign dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "外框设计");
    // The drawing panel has a fixed size of 376 by 288.
    EXPECT_EQ(Child<QWidget>(&dlg, "imgDraw")->size(), QSize(376, 288));
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        int tool;
    } buttons[] = {
        {"btnHorizontal", "横线", "", ftHorizontal}, {"btnVertical", "竖线", "", ftVertical},
        {"btnFree", "斜线", "自由斜线", ftFree},       {"btnClosing", "虚线", "", ftClosing},
        {"btnSemicircle", "圆", "半圆", ftSemicircle}, {"btnQuarter", "弧", "1/4圆", ftQuarter},
    };
    for (const auto& b : buttons) {
        auto* button = Child<QPushButton>(&dlg, b.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint));
        Click(&dlg, b.name);
        // Each tool button sets OptFlag to its tool.
        EXPECT_EQ(dlg.OptFlag, b.tool) << b.name;
    }
    for (const auto& [name, caption] : {std::pair{"btnNew", "新建"}, {"btnUndo", "撤销"}, {"btnSave", "保存"}})
        EXPECT_EQ(Child<QPushButton>(&dlg, name)->text(), QString::fromUtf8(caption));
    const QList<QLabel*> labels = Child<QWidget>(&dlg, "StatusBar1")->findChildren<QLabel*>();
    // The status bar holds exactly one label, the drawing hint.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "逆时针绘制线段，无线段用虚线闭合图形。");
}

TEST_F(FrameFormsTest, EachLineNeedsItsToolAndOnlyTheLeftButtonDraws)
{
    TfrmFramDesign dlg;
    dlg.show();
    auto* panel = Child<QWidget>(&dlg, "imgDraw");
    // With no tool chosen, a drag draws nothing.
    Drag(panel, {50, 40}, {50, 200});
    EXPECT_EQ(dlg.Frame.LinesCount(), 0);

    Click(&dlg, "btnClosing");
    // A right-button drag draws nothing, does not use up the tool and does not leave IsPress set.
    Drag(panel, {50, 40}, {50, 200}, Qt::RightButton);
    EXPECT_EQ(dlg.Frame.LinesCount(), 0);
    EXPECT_EQ(dlg.OptFlag, ftClosing);
    EXPECT_FALSE(dlg.IsPress);

    Drag(panel, {50, 40}, {50, 200});
    ASSERT_EQ(dlg.Frame.LinesCount(), 1);
    // A closing line is stored with IsHas false, and drawing any line resets the tool to ftNone.
    EXPECT_FALSE(dlg.Frame.Region()[0].IsHas);
    EXPECT_EQ(dlg.OptFlag, ftNone);
    EXPECT_FALSE(dlg.IsPress);

    // The next line starts on the end it was pressed near.
    Click(&dlg, "btnFree");
    QTest::mousePress(panel, Qt::LeftButton, {}, {55, 196});
    EXPECT_TRUE(dlg.IsPress);
    // Pressed at (55,196), the start snaps to the nearby end (50,200).
    EXPECT_EQ(dlg.OldPoint, (TPointF{50, 200}));
    QTest::mouseMove(panel, {200, 120});
    QTest::mouseRelease(panel, Qt::LeftButton, {}, {200, 120});
    EXPECT_EQ(dlg.Frame.Region().last(), MakeLine(50, 200, 200, 120));

    // No tool is chosen after the last line, so this drag adds nothing.
    Drag(panel, {200, 120}, {300, 20});
    EXPECT_EQ(dlg.Frame.LinesCount(), 2);
}

TEST_F(FrameFormsTest, UndoAndNewDesign)
{
    TfrmFramDesign dlg;
    dlg.show();
    // On an empty design, New asks nothing.
    Click(&dlg, "btnNew");
    EXPECT_TRUE(t.messages.questions.isEmpty());
    Draw(dlg, {{"btnVertical", {50, 40}, {50, 200}}, {"btnHorizontal", {50, 200}, {250, 200}}});
    Click(&dlg, "btnUndo");
    EXPECT_EQ(dlg.Frame.Region(), TRegion{MakeLine(50, 40, 50, 200)});

    // The declined question keeps the line; the second New, with no answer queued, clears it.
    t.messages.answers = {false};
    Click(&dlg, "btnNew");
    EXPECT_EQ(t.messages.questions, QStringList{"确定要重新设计吗？"});
    EXPECT_EQ(dlg.Frame.LinesCount(), 1);
    Click(&dlg, "btnNew");
    EXPECT_EQ(dlg.Frame.LinesCount(), 0);
    // Undo on an empty design does nothing.
    Click(&dlg, "btnUndo");
    EXPECT_EQ(dlg.Frame.LinesCount(), 0);
}

TEST_F(FrameFormsTest, SavingNeedsANameAndCanBeCancelled)
{
    TfrmFramDesign dlg;
    dlg.show();
    Draw(dlg, {{"btnVertical", {50, 40}, {50, 200}}});
    {
        // Runs inside the modal name dialog: a blank name is refused with a message, and the
        // dialog stays open until it is cancelled.
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "外框名称");
            const QStringList groups = {"四边形", "圆弧窗", "三角形", "多边形"};
            for (int g = 0; g < 4; ++g)
                EXPECT_EQ(Child<QRadioButton>(&d, QStringLiteral("optGroup%1").arg(g + 1).toLatin1().constData())->text(),
                          groups[g]);
            EXPECT_TRUE(Child<QRadioButton>(&d, "optGroup1")->isChecked());
            SetText(&d, "txtName", "   ");
            Click(&d, "btnOK");
            EXPECT_TRUE(d.isVisible());
            Click(&d, "btnCancel");
        });
        Click(&dlg, "btnSave");
    }
    EXPECT_EQ(t.messages.all, QStringList{"请输入名称！"});
    EXPECT_FALSE(dlg.isOk);
    // Cancelling stores no template and leaves isOk false.
    EXPECT_TRUE(LastTemplate().isEmpty());

    SaveAs(dlg, "  竖框  ", 4);
    EXPECT_TRUE(dlg.isOk);
    // Spaces around the name are trimmed, and the group number is stored as cateID.
    EXPECT_EQ(t.db->OpenQuery("SELECT GJName,cateID FROM wdx_dsgn_Tkdy").Rows().value(0), QStringList({"竖框", "4"}));
}

TEST_F(FrameFormsTest, ChooserAsksForAChoiceAndReloadsAfterADesign)
{
    TfrmFramSel dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "选择外框");
    auto* pages = Child<QTabWidget>(&dlg, "pgGroups");
    ASSERT_EQ(pages->count(), 4);
    const QStringList groups = {"四边形", "圆弧窗", "三角形", "多边形"};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(pages->tabText(g), groups[g]);
    // Next with nothing chosen is refused.
    Click(&dlg, "btnNext");
    EXPECT_EQ(t.messages.all, QStringList{"请选择外框图形！"});
    EXPECT_FALSE(dlg.isOk);

    int designs = 0;
    // One callback serves both modals, the designer opened by btnDesign and the name dialog opened
    // by its save inside it; qobject_cast tells them apart.
    ModalDriver driver([&](QDialog& d) {
        if (auto* designer = qobject_cast<TfrmFramDesign*>(&d)) {
            ++designs;
            Draw(*designer, {{"btnFree", {150, 40}, {50, 200}}, {"btnHorizontal", {50, 200}, {250, 200}},
                             {"btnFree", {250, 200}, {150, 40}}});
            Click(designer, "btnSave");
            // Closing the designer returns to the chooser, which then reloads its lists.
            designer->close();
            return;
        }
        SetText(&d, "txtName", "等腰三角");
        Child<QRadioButton>(&d, "optGroup3")->setChecked(true);
        Click(&d, "btnOK");
    });
    // The new triangle lands in group 3 with 32-pixel icons, while group 1 stays empty.
    Click(&dlg, "btnDesign");
    EXPECT_EQ(designs, 1);
    auto* triangles = Child<QListWidget>(&dlg, "lvGroup3");
    ASSERT_EQ(Names(triangles), QStringList{"等腰三角"});
    EXPECT_EQ(triangles->iconSize(), QSize(32, 32));
    EXPECT_TRUE(Names(Child<QListWidget>(&dlg, "lvGroup1")).isEmpty());

    // A double click chooses as "下一步" does.
    QListWidgetItem* item = triangles->item(0);
    // The double-click signal is emitted directly rather than simulated with the mouse.
    emit triangles->itemDoubleClicked(item);
    EXPECT_TRUE(dlg.isOk);
    EXPECT_EQ(dlg.GjID, LastTemplate());
}
