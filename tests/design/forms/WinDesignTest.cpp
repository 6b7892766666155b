/*
 * Tests the window design editor through its widgets: captions and start state, the drawing scale,
 * choosing a frame through two dialogs, placing mullions and sash groups, and the refusals the
 * tools give. Most tests take a fresh editor from the fixture, choose the rectangular frame,
 * select the single region by clicking at its centre (600, 750), then press a tool and click the
 * drawing while a ModalDriver answers the dialog that opens. Model points become pixels only
 * through Pixel (divide by dv(), add posX/posY), so clicks and later checks use the same mapping.
 */
#include "WinDesignFixture.h"
#include "calc/NumberText.h"
#include "model/WindoorRegion.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <ostream>

// Gives gtest a readable, quoted form of QString values in failure output.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The centre line of a mullion: the middle of its two edges at each end.
QPair<TPointF, TPointF> CentreLine(const TBar& bar)
{
    // Averages the first points of the two edges, then the second points; edges at x=470 and x=530
    // give a centre line at x=500. This holds only while L1 and L2 run in the same direction.
    return {{(bar.L1.P1.X + bar.L2.P1.X) / 2, (bar.L1.P1.Y + bar.L2.P1.Y) / 2},
            {(bar.L1.P2.X + bar.L2.P2.X) / 2, (bar.L1.P2.Y + bar.L2.P2.Y) / 2}};
}

// How far p lies off the line through a and b.
double Off(TPointF a, TPointF b, TPointF p)
{
    // The cross product of a→b and a→p is the area of their parallelogram; for a=(500,0),
    // b=(500,1500), p=(510,750) it is 0·750 − 1500·10 = −15000.
    const double cross = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
    // Dividing the area by the length of a→b leaves the distance: 15000 / 1500 = 10. A bar of zero
    // length would divide by zero.
    return std::abs(cross) / std::hypot(b.X - a.X, b.Y - a.Y);
}

} // namespace

TEST_F(WinDesignTest, ControlsCaptionsAndStartState)
{
    auto form = NewEditor();
    EXPECT_EQ(form->windowTitle(), "窗型设计");
    // The three joint boxes share these three items in this order; cbTCJ is only checked at index
    // 1.
    const QStringList joints = {"45度接", "竖压横", "横压竖"};
    for (const char* name : {"cbKCJ", "cbSCJ", "cbYTCJ"}) {
        auto* box = Child<QComboBox>(form.get(), name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, joints) << name;
    }
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbTCJ")->itemText(1), "90度接");
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"tlNew", "重绘"},     {"tlSave", "保存"},     {"tlSaveTk", "存入图库"}, {"ToolButton4", "删除"},
                   {"tlFrame", "外框"},   {"tlHTing", "横梃"},    {"tlVTing", "竖梃"},      {"tlTAuto", "斜梃"},
                   {"tlShan", "固扇"},    {"tlPk", "平开"},       {"tlPKT1", "带梃"},       {"tlPk2", "双开"},
                   {"tlPKT2", "带梃"},    {"tlShTL", "推拉"},     {"ToolButton47", "3TL"},  {"ToolButton49", "4TL"},
                   {"ToolButton50", "上下"}, {"tlBaiye", "百叶"},  {"ToolButton13", "校正参数"}, {"ToolButton14", "保存参数"},
                   {"tlBlJZ", "校正参数"}, {"tlBlCS", "保存参数"}};
    for (const auto& b : buttons)
        EXPECT_EQ(Button(form.get(), b.name)->text(), QString::fromUtf8(b.caption)) << b.name;
    EXPECT_EQ(Button(form.get(), "tlSaveTk")->toolTip(), "将窗型保存到窗型库");
    // The two parameter-saving buttons start disabled.
    EXPECT_FALSE(Button(form.get(), "ToolButton14")->isEnabled());
    EXPECT_FALSE(Button(form.get(), "tlBlCS")->isEnabled());
    EXPECT_EQ(Text(form.get(), "MaskEdit1"), "5");
    EXPECT_EQ(Child<QWidget>(form.get(), "Image1")->size(), QSize(100, 100));

    // A new window takes the sizes, the series and the stored joints.
    EXPECT_EQ(form->OptFlag, 100);
    // -1 before any sash exists.
    EXPECT_EQ(form->selShanIndex, -1);
    EXPECT_EQ(form->WinW, 1200);
    EXPECT_EQ(form->WinH, 1500);
    EXPECT_EQ(form->Windoor.f_W, 1200);
    EXPECT_EQ(form->Windoor.f_XlID, kSeries);
    // No frame is chosen yet, so the new window has no frame bars.
    EXPECT_FALSE(form->Windoor.IsExistWk());
    EXPECT_TRUE(messages.all.isEmpty());
}

// dv() is millimetres per pixel, since Pixel divides model lengths by it: a smaller dv() draws
// larger.
TEST_F(WinDesignTest, TheDrawingFillsTheSurfaceButNeverShrinksBelowTheBaseScale)
{
    auto form = NewEditor(QStringLiteral("1800"), QStringLiteral("900"));
    // 1800 mm over 360 pixels gives 5 mm per pixel as the coarsest scale allowed.
    const double base = 1800 / 360.0;
    EXPECT_LT(form->dv(), base);
    const double large = form->dv();
    EXPECT_EQ(form->posX(), 10);
    EXPECT_EQ(form->posY(), 10);

    // A larger window gives a finer scale; processEvents lets the resize be handled before dv() is
    // read.
    form->resize(1300, 900);
    QCoreApplication::processEvents();
    EXPECT_LT(form->dv(), large);

    // Too small for the base scale: the surface scrolls instead.
    form->resize(300, 250);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form->dv(), base);
    EXPECT_GE(Surface(*form)->width(), int(1800 / base));
}

TEST_F(WinDesignTest, FrameIsChosenThroughTheChooserAndTheParameterForm)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    ASSERT_TRUE(form->Windoor.IsExistWk()) << qPrintable(messages.all.join(','));
    EXPECT_EQ(form->Windoor.WK.size(), 4);
    EXPECT_EQ(form->Windoor.f_Regions.size(), 1);
    // One region covering the whole 1200 × 1500 opening.
    EXPECT_EQ(form->Region, MakeRectRegion(0, 0, 1200, 1500));
    // The chosen template is recorded by the GJID of its row in wdx_dsgn_Tkdy.
    EXPECT_EQ(form->Windoor.f_wkID, Rows("SELECT GJID FROM wdx_dsgn_Tkdy WHERE GJName='矩形'").value(0));
    EXPECT_FALSE(form->wkXml.isEmpty());
    // The frame bars are on the cut list at once.
    EXPECT_EQ(Child<QTreeWidget>(form.get(), "lstSize")->topLevelItemCount(), 4);

    // The parameter form closed without confirming leaves the window as it was.
    const QString before = Document(form->Windoor);
    // The second run picks row 1 of the first group and then rejects the parameter form; the
    // window is compared as its XML document.
    ModalDriver driver([](QDialog& d) {
        if (d.windowTitle() == QStringLiteral("选择外框")) {
            auto* list = Child<QListWidget>(&d, "lvGroup1");
            list->setCurrentRow(1);
            Click(&d, "btnNext");
        } else {
            d.reject();
        }
    });
    Press(form.get(), "tlFrame");
    EXPECT_EQ(Document(form->Windoor), before);
}

// Each case gives the model point of the click and the fields typed into the dialog; the mullion
// must lie on the line through through1 and through2. Clicks slightly off (597, 602, 498) show
// that the typed value, not the click, sets the position.
TEST_F(WinDesignTest, MullionsArePlacedWhereTheDialogSays)
{
    const struct {
        const char* name;
        const char* tool;
        TPointF click;    // model point of the click
        QVector<QPair<const char*, QString>> typed;
        QStringList prefilled;  // from the click, one decimal
        TPointF through1;
        TPointF through2;
    } cases[] = {
        {"horizontal", "tlHTing", {300, 597}, {{"txtL", "600"}}, {}, {0, 600}, {1200, 600}},
        {"horizontal, clicked elsewhere", "tlHTing", {900, 602}, {{"txtL", "600"}}, {}, {0, 600}, {1200, 600}},
        {"vertical", "tlVTing", {498, 700}, {{"txtL", "500"}}, {}, {500, 0}, {500, 1500}},
        {"slanted 45 degrees", "tlTAuto", {500, 500}, {{"txtW", "500"}, {"txtH", "500"}, {"txtL", "45"}}, {},
         {500, 500}, {600, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        auto form = NewEditor();
        ChooseFrame(*form);
        SelectAt(*form, 600, 750);
        ASSERT_EQ(form->Windoor.f_Ri, 0);
        const QPoint p = Pixel(*form, c.click.X, c.click.Y);
        QStringList seen;
        EXPECT_EQ(UseTool(*form, c.tool, p, Mullion(&seen, c.typed)), 1);
        // The dialog opens with the point of the click.
        const TPointF at{(p.x() - form->posX()) * form->dv(), (p.y() - form->posY()) * form->dv()};
        // The slanted dialog shows both coordinates, the horizontal one Y and the vertical one X,
        // each with one decimal.
        if (QString::fromLatin1(c.tool) == "tlTAuto")
            EXPECT_EQ(seen.mid(0, 2), (QStringList{FixedPointText(at.X, 1), FixedPointText(at.Y, 1)}));
        else
            EXPECT_EQ(seen.value(0), FixedPointText(QString::fromLatin1(c.tool) == "tlHTing" ? at.Y : at.X, 1));

        // Exactly one mullion, and its centre line must pass within 1e-6 of both expected points.
        ASSERT_EQ(form->Windoor.TS.size(), 1) << qPrintable(messages.all.join(','));
        const auto [a, b] = CentreLine(form->Windoor.TS[0]);
        EXPECT_NEAR(Off(a, b, c.through1), 0, 1e-6);
        EXPECT_NEAR(Off(a, b, c.through2), 0, 1e-6);
        // From edge to edge of the region: both ends on the frame's opening.
        EXPECT_EQ(form->Windoor.f_Regions.size(), 2);
        EXPECT_EQ(form->OptFlag, 100);
        EXPECT_TRUE(messages.all.isEmpty());
    }
}

TEST_F(WinDesignTest, ToolsNeedASelectedRegionAndShowWhichIsActive)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    Press(form.get(), "tlVTing");
    // With no region selected the tool only shows a message, stays unchecked and leaves select
    // mode.
    EXPECT_EQ(messages.infos, QStringList{"请先选择区域！"});
    EXPECT_EQ(form->OptFlag, 100);
    EXPECT_FALSE(Button(form.get(), "tlVTing")->isChecked());

    SelectAt(*form, 600, 750);
    Press(form.get(), "tlVTing");
    // The observed mode numbers: 302 for the vertical mullion tool, 252 for the sliding tool;
    // pressing another tool unchecks the first.
    EXPECT_EQ(form->OptFlag, 302);
    EXPECT_TRUE(Button(form.get(), "tlVTing")->isChecked());
    Press(form.get(), "tlShTL");
    EXPECT_EQ(form->OptFlag, 252);
    EXPECT_FALSE(Button(form.get(), "tlVTing")->isChecked());
    EXPECT_TRUE(Button(form.get(), "tlShTL")->isChecked());

    // Esc returns to select mode; a click then only selects.
    QTest::keyClick(Surface(*form), Qt::Key_Escape);
    EXPECT_EQ(form->OptFlag, 100);
    EXPECT_FALSE(Button(form.get(), "tlShTL")->isChecked());
    EXPECT_TRUE(form->isVisible());
    // Fails the test if any dialog opens, so the click after Esc must only select.
    ModalDriver none([](QDialog& d) { ADD_FAILURE() << d.windowTitle().toStdString(); });
    SelectAt(*form, 600, 750);
    EXPECT_TRUE(form->Windoor.SS.isEmpty());
}

// Each sash tool opens its own dialog, named by title, and adds one group of the given type to
// region 0. The two casement cases pick an opening direction first, without which the dialog
// refuses (see the next test).
TEST_F(WinDesignTest, EachSashToolFillsARectangle)
{
    const struct {
        const char* tool;
        const char* title;
        std::function<void(QDialog&)> choose;
        TShanType type;
    } cases[] = {
        {"tlShan", "固定扇", {}, GD},
        {"tlPk", "平开扇", [](QDialog& d) { Child<QComboBox>(&d, "cbOpen")->setCurrentIndex(1); }, RPK},
        {"tlPKT1", "带梃平开扇", [](QDialog& d) { Child<QRadioButton>(&d, "optLeft")->setChecked(true); }, PKLT},
        {"tlPk2", "平开扇", {}, PK2},
        {"tlPKT2", "带梃双平开扇", {}, PK2T},
        {"tlShTL", "双推拉(固定+单推拉)", {}, TL2},
        {"ToolButton47", "三推拉", {}, TL3},
        {"ToolButton49", "四推拉", {}, TL4},
        {"ToolButton50", "上下推拉扇", {}, TBTL},
        {"tlBaiye", "百页", {}, BYH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        messages.clear();
        auto form = NewEditor();
        ChooseFrame(*form);
        SelectAt(*form, 600, 750);
        QString title;
        UseTool(*form, c.tool, Pixel(*form, 600, 750), [&](QDialog& d) {
            title = d.windowTitle();
            if (c.choose)
                c.choose(d);
            Confirm(d);
        });
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        ASSERT_EQ(form->Windoor.SS.size(), 1) << qPrintable(messages.all.join(','));
        EXPECT_EQ(form->Windoor.SS[0].ShuX.ShanType, c.type);
        EXPECT_EQ(form->Windoor.SS[0].RIndex, 0);
        EXPECT_EQ(form->OptFlag, 100);
        EXPECT_FALSE(form->IsPress);
        // The cut list grows beyond the four frame bars once a sash is added.
        EXPECT_GT(Child<QTreeWidget>(form.get(), "lstSize")->topLevelItemCount(), 4);

        // A second group in the same region, or a mullion after any sash, is refused.
        messages.clear();
        // A filled region refuses a second sash before any dialog can open.
        ModalDriver none([](QDialog& d) { ADD_FAILURE() << d.windowTitle().toStdString(); });
        Press(form.get(), "tlShan");
        ClickAt(*form, Pixel(*form, 600, 750));
        EXPECT_EQ(messages.infos, QStringList{"当前区域已经存在对象，不能重新添加！"});
        EXPECT_EQ(form->OptFlag, 100);
    }
}

TEST_F(WinDesignTest, CasementWithoutOpeningAddsNothingAndACancelledDialogNeither)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    SelectAt(*form, 600, 750);
    // Confirming with no direction leaves the dialog open behind a message; rejecting it must add
    // nothing.
    UseTool(*form, "tlPk", Pixel(*form, 600, 750), [](QDialog& d) {
        Confirm(d);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(messages.infos, QStringList{"请选择扇开启方向！"});
    EXPECT_TRUE(form->Windoor.SS.isEmpty());
    EXPECT_EQ(form->OptFlag, 100);
}

TEST_F(WinDesignTest, MullionsAfterASashAreRefused)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    // A vertical mullion at x = 600 splits the frame; fixed glazing then fills the left half.
    AddVertical(*form, 600, 300, 750);
    AddFixed(*form, 300, 750);
    ASSERT_EQ(form->Windoor.SS.size(), 1);
    messages.clear();
    SelectAt(*form, 900, 750);
    ModalDriver none([](QDialog& d) { ADD_FAILURE() << d.windowTitle().toStdString(); });
    Press(form.get(), "tlHTing");
    // The right half is still empty, yet the horizontal mullion is refused because a sash already
    // exists in the window.
    ClickAt(*form, Pixel(*form, 900, 600));
    EXPECT_EQ(messages.infos, QStringList{"已经添加了扇，不能继续分格！"});
    EXPECT_EQ(form->Windoor.TS.size(), 1);
    EXPECT_EQ(form->OptFlag, 100);
}

TEST_F(WinDesignTest, OnlyFixedGlazingFitsRegionsThatAreNotRectangles)
{
    // The frame profile is the row with the lowest ID in wdx_cl_sel.
    const TXC frame = MakeXC(Rows("SELECT Min(ID) FROM wdx_cl_sel").value(0), QStringLiteral("框料"));
    const struct {
        const char* name;
        TRegion outline;
        TPointF inside;
    } shapes[] = {
        {"arched",
         {MakeLine(0, 600, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 600),
          MakeArcLine({1200, 600}, {0, 600}, 600, true)},
         {600, 900}},
        {"triangle", {MakeLine(600, 0, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 600, 0)},
         {600, 1100}},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        TWindoor win;
        win.f_W = 1200;
        win.f_H = 1500;
        win.f_XlID = kSeries;
        // One frame profile for each edge of the outline.
        win.CreateWK(s.outline, TXCS(s.outline.size(), frame));
        ASSERT_EQ(win.f_Regions.size(), 1);
        auto form = EditEditor(win);
        // Sliding, casement, louvre and up-down sash are refused with a message in a region that
        // is not a rectangle, before any dialog opens; fixed glazing is still accepted.
        for (const char* tool : {"tlShTL", "tlPk", "tlBaiye", "ToolButton50"}) {
            messages.clear();
            SelectAt(*form, s.inside.X, s.inside.Y);
            ASSERT_EQ(form->Windoor.f_Ri, 0);
            ModalDriver none([](QDialog& d) { ADD_FAILURE() << d.windowTitle().toStdString(); });
            Press(form.get(), tool);
            ClickAt(*form, Pixel(*form, s.inside.X, s.inside.Y));
            EXPECT_EQ(messages.infos, QStringList{"当前分格区不能添加该扇型！"}) << tool;
            EXPECT_EQ(form->OptFlag, 100);
        }
        AddFixed(*form, s.inside.X, s.inside.Y);
        ASSERT_EQ(form->Windoor.SS.size(), 1);
        EXPECT_EQ(form->Windoor.SS[0].ShuX.ShanType, GD);
    }
}

TEST_F(WinDesignTest, TheCrossFollowsThePointerOnlyWithAMullionTool)
{
    auto form = NewEditor();
    ChooseFrame(*form);
    SelectAt(*form, 600, 750);
    const QPoint p = Pixel(*form, 400, 500);
    // Reads the rendered surface: the top row at the pointer's x and the left column at its y must
    // both be green (0, 128, 0) for the cross to be shown.
    const auto greenAt = [&](QPoint q) {
        const QImage image = Surface(*form)->grab().toImage();
        return image.pixelColor(q.x(), 2) == QColor(0, 128, 0) && image.pixelColor(2, q.y()) == QColor(0, 128, 0);
    };
    // Hovering in select mode draws no cross; with the horizontal mullion tool it does, and Esc
    // removes it.
    Hover(*form, p);
    EXPECT_FALSE(greenAt(p));
    Press(form.get(), "tlHTing");
    Hover(*form, p);
    EXPECT_TRUE(greenAt(p));
    QTest::keyClick(Surface(*form), Qt::Key_Escape);
    EXPECT_FALSE(greenAt(p));
}
