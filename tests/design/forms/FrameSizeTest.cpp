/*
 * Checks that the frame built through the window editor matches the window size. ChooseFrame
 * answers the template picker by selecting the named template on its group page and pressing 下一步.
 * It then fills the parameter form row by row and confirms, or runs a test's own action on the
 * form. Extent folds line ends and arc apexes into one box, and the tests compare the frame bars
 * (WK) and the outline Region with the window box.
 */
#include "WinDesignFixture.h"
#include "design/forms/UFrmPrms.h"

#include <QLineEdit>
#include <QTableWidget>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The box of some lines, arc apexes included.
TBoundsF Extent(const QVector<TLine>& lines)
{
    // The box starts inverted, so the first point sets all four bounds; an empty list returns the
    // inverted box.
    TBoundsF box{1e9, 1e9, -1e9, -1e9};
    for (const TLine& l : lines) {
        QVector<TPointF> points{l.P1, l.P2};
        // An arc can rise past its end points, so its midpoint is added to catch the top of an
        // arched frame.
        if (IsArc(l))
            points << GetArcMidPoint(l);
        for (const TPointF& p : points) {
            box.MinX = std::min(box.MinX, p.X);
            box.MinY = std::min(box.MinY, p.Y);
            box.MaxX = std::max(box.MaxX, p.X);
            box.MaxY = std::max(box.MaxY, p.Y);
        }
    }
    return box;
}

QVector<TLine> FrameEdges(const TWindoor& win)
{
    QVector<TLine> edges;
    // Each bar adds both of its lines, L1 and L2, so the box covers the whole width of the bar.
    for (const TBar& bar : win.WK)
        edges << bar.L1 << bar.L2;
    return edges;
}

} // namespace

class FrameSizeTest : public WinDesignTest {
protected:
    // "外框" with template `name`; the parameter form gets `values` row by
    // row, then `act` runs on it (by default "确定(&O)").
    QStringList ChooseFrame(TfrmWinDesign& form, const QString& name, const QStringList& values,
                            const std::function<void(TfrmFrmPrms&)>& act = {})
    {
        QStringList rows;
        ModalDriver driver([&](QDialog& d) {
            // One driver handles both modal dialogs: the template picker first, then the parameter
            // form it opens.
            if (d.windowTitle() == QStringLiteral("选择外框")) {
                auto* pages = Child<QTabWidget>(&d, "pgGroups");
                // The loop does not stop at a match, so the last page holding the name is
                // selected.
                for (int g = 0; g < pages->count(); ++g) {
                    auto* list = qobject_cast<QListWidget*>(pages->widget(g));
                    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
                    if (!found.isEmpty()) {
                        pages->setCurrentIndex(g);
                        list->setCurrentItem(found.first());
                    }
                }
                Click(&d, "btnNext");
                return;
            }
            auto* grid = Child<QTableWidget>(&d, "sgPrms");
            // The row names are collected before any value is set, and the test compares them with
            // its expected rows.
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << grid->item(r, 0)->text();
            // Values are set directly on the items. Extra values are ignored, and rows beyond the
            // list keep their text.
            for (int r = 0; r < values.size() && r < grid->rowCount(); ++r)
                grid->item(r, 1)->setText(values[r]);
            if (act)
                act(dynamic_cast<TfrmFrmPrms&>(d));
            else
                Click(&d, "btnOK");
            // A form that refused the values is still open. Rejecting it lets the press on tlFrame
            // return.
            if (d.isVisible())
                d.reject();
        });
        Press(&form, "tlFrame");
        return rows;
    }

    QStringList TemplateNames()
    {
        QStringList names;
        // Names come in GJID order, so every stored template is visited once.
        const TResultSet rs = db->OpenQuery(QStringLiteral("SELECT GJName FROM wdx_dsgn_Tkdy ORDER BY GJID"));
        for (int r = 0; r < rs.RecordCount(); ++r)
            names << rs.Value(r, 0);
        return names;
    }
};

// The parameter form shows the window's size and keeps it: a frame typed
// for another width is refused, and the window keeps its size.
TEST_F(FrameSizeTest, TheFrameAlwaysHasTheWindowsSize)
{
    auto form = NewEditor("1200", "1500");
    const auto typeOtherWidth = [this](TfrmFrmPrms& d) {
        EXPECT_EQ(d.txtW->text(), "1200");
        EXPECT_EQ(d.txtH->text(), "1500");
        d.txtW->setFocus();
        d.txtW->selectAll();
        // Typing 900 leaves the width box at 1200, so only the parameter rows can disagree with
        // the window.
        QTest::keyClicks(d.txtW, "900");
        EXPECT_EQ(d.txtW->text(), "1200");
        messages.clear();
        Click(&d, "btnOK");
        EXPECT_EQ(messages.all, QStringList{"数据输入有误，请检查！"});
        EXPECT_FALSE(d.isOk);
    };
    // W1=900 against a 1200-wide window is refused.
    ChooseFrame(*form, "矩形", {"900", "1500"}, typeOtherWidth);
    EXPECT_FALSE(form->Windoor.IsExistWk());

    ChooseFrame(*form, "矩形", {"1200", "1500"});
    ASSERT_TRUE(form->Windoor.IsExistWk()) << qPrintable(messages.all.join(','));
    const TBoundsF box = Extent(FrameEdges(form->Windoor));
    // Both bars of every side lie inside the 1200 × 1500 box and touch all four of its edges.
    EXPECT_EQ(box, (TBoundsF{0, 0, 1200, 1500}));
    EXPECT_EQ(form->Windoor.f_W, 1200);
}

// Every built-in template sized for a 1200 × 1600 window gives a frame of
// exactly that size, drawn inside the editor's canvas.
TEST_F(FrameSizeTest, EveryBuiltInTemplateFillsItsWindowExactly)
{
    // Each case adds up to the window: 斜顶梯形 500+1100=1600, 三角形 600+600=1200, 八边形 360+480+360=1200
    // and 400+800+400=1600.
    const struct {
        const char* name;
        QStringList rows;
        QStringList values;
    } cases[] = {
        {"矩形", {"W1", "H1"}, {"1200", "1600"}},
        {"斜顶梯形", {"W1", "H1", "H2"}, {"1200", "500", "1100"}},
        {"半圆拱顶", {"W1", "H1", "H2", "弧高1"}, {"1200", "600", "1000", "600"}},
        // The arc rises 300 above sides of 1300.
        {"弓形拱顶", {"W1", "H1", "弧高1"}, {"1200", "1300", "300"}},
        {"三角形", {"W1", "W2", "H1"}, {"600", "600", "1600"}},
        {"直角三角形", {"W1", "H1"}, {"1200", "1600"}},
        {"人字顶五边形", {"W1", "W2", "H1", "H2"}, {"600", "600", "500", "1100"}},
        {"八边形", {"W1", "W2", "W3", "H1", "H2", "H3"}, {"360", "480", "360", "400", "800", "400"}},
    };
    for (const QString& name : TemplateNames()) {
        SCOPED_TRACE(name.toStdString());
        // Every stored template name must have a case, so a built-in template added later fails
        // here until its case is written.
        const auto* c = std::find_if(std::begin(cases), std::end(cases),
                                     [&](const auto& k) { return name == QString::fromUtf8(k.name); });
        ASSERT_NE(c, std::end(cases)) << "a built-in template without its case";
        messages.clear();
        auto form = NewEditor("1200", "1600");
        EXPECT_EQ(ChooseFrame(*form, name, c->values), c->rows);
        ASSERT_TRUE(form->Windoor.IsExistWk()) << qPrintable(messages.all.join(','));
        // Every outline line yields one frame bar.
        EXPECT_EQ(form->Windoor.WK.size(), form->Region.size());
        const TBoundsF outline = Extent(form->Region);
        EXPECT_NEAR(outline.MinX, 0, 1e-6);
        EXPECT_NEAR(outline.MinY, 0, 1e-6);
        EXPECT_NEAR(outline.MaxX, 1200, 1e-6);
        EXPECT_NEAR(outline.MaxY, 1600, 1e-6);
        const TBoundsF bars = Extent(FrameEdges(form->Windoor));
        // Bars lie inside the outline, so they are only bounded by the box, with a small
        // tolerance.
        EXPECT_GE(bars.MinX, -1e-6);
        EXPECT_GE(bars.MinY, -1e-6);
        EXPECT_LE(bars.MaxX, 1200 + 1e-6);
        EXPECT_LE(bars.MaxY, 1600 + 1e-6);
        // The canvas shows the window's box, so the whole frame is on it.
        const QRect canvas = Surface(*form)->rect();
        EXPECT_TRUE(canvas.contains(Pixel(*form, 0, 0)));
        EXPECT_TRUE(canvas.contains(Pixel(*form, 1200, 1600)));
    }
}

// The arc of a segmental top is part of the height: sides typed as the
// whole height would make the window taller than it is.
TEST_F(FrameSizeTest, ASegmentalTopOverTheFullHeightIsRefused)
{
    auto form = NewEditor("1200", "1600");
    const auto confirm = [this](TfrmFrmPrms& d) {
        messages.clear();
        Click(&d, "btnOK");
        EXPECT_EQ(messages.all, QStringList{"数据输入有误，请检查！"});
        EXPECT_FALSE(d.isOk);
    };
    // Sides of 1600 plus an arc of 300 reach 1900, which is more than the 1600 window. The
    // accepted case uses 1300+300.
    ChooseFrame(*form, "弓形拱顶", {"1200", "1600", "300"}, confirm);
    EXPECT_FALSE(form->Windoor.IsExistWk());
}
