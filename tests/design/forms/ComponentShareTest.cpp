/*
 * Checks two refusal rules shared by several members: a single profile or louver blade needs a
 * width above zero, and a two-panel slide's left and right shares must agree and both exceed zero.
 * Each case opens a fresh dialog, readies everything but the value under test, types that value
 * and compares the message after OK; accepted cases then check what is handed over.
 */
#include "ComponentDialogFixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <ostream>

// Lets gtest print QString values as quoted UTF-8 text in failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

void Type(TComponentDialog& d, const char* name, const QString& text) { SetText(&d, name, text); }

} // namespace

// Fixture that adds ready-made setups and a factory wrapper to ComponentDialogTest.
class ComponentShareTest : public ComponentDialogTest {
protected:
    // Everything a member needs before "确定" except the value under test.
    static void ReadyDivided(TComponentDialog& d)
    {
        Fill(&d, "lstCl", "K1");
        Fill(&d, "lstT", "T1");
        PickSingle(&d, "M1");
        // Only some members have optLeft, so it is ticked only when present.
        if (auto* left = d.findChild<QRadioButton*>("optLeft"))
            left->setChecked(true);
        AddScheme(&d, "方案");
    }

    static void ReadyLouver(TComponentDialog& d)
    {
        PickSingle(&d, "M1");
        AddScheme(&d, "百叶");
    }

    template <class D>
    static std::function<std::unique_ptr<TComponentDialog>()> Opener()
    {
        // Wraps the fixture's Open<D> so that each case opens its own dialog.
        return [] { return std::unique_ptr<TComponentDialog>(Open<D>()); };
    }
};

// A door panel or a louver blade of no width cannot be placed by the model:
// the dialog refuses it and names the field, whatever member it is.
TEST_F(ComponentShareTest, TheSingleProfileNeedsAWidthAboveZero)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<TComponentDialog>()> open;
        void (*ready)(TComponentDialog&);
        QString width;
        QString message;
    } cases[] = {
        {"divided sash, 0", Opener<TfrmShPkT>(), ReadyDivided, "0", "门镶板宽度不能为空或0！"},
        {"divided pair, 0", Opener<TfrmShPk2T>(), ReadyDivided, "0", "门镶板宽度不能为空或0！"},
        {"divided pair, empty", Opener<TfrmShPk2T>(), ReadyDivided, " ", "门镶板宽度不能为空或0！"},
        {"divided pair, 0.0", Opener<TfrmShPk2T>(), ReadyDivided, "0.0", "门镶板宽度必须大于0！"},
        {"divided pair, negative", Opener<TfrmShPk2T>(), ReadyDivided, "-20", "门镶板宽度必须大于0！"},
        {"louver, 0", Opener<TfrmBaiYe>(), ReadyLouver, "0", "百叶料宽不能为空或0！"},
        {"louver, negative", Opener<TfrmBaiYe>(), ReadyLouver, "-1", "百叶料宽必须大于0！"},
        {"louver, no number", Opener<TfrmBaiYe>(), ReadyLouver, "宽", "'宽' 不是有效的数字"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TComponentDialog> dlg = c.open();
        c.ready(*dlg);
        Type(*dlg, "txtWidth", c.width);
        t.messages.clear();
        Click(dlg.get(), "btkOK");
        EXPECT_EQ(t.messages.all, QStringList{c.message});
        EXPECT_FALSE(dlg->IsOk);
        EXPECT_TRUE(dlg->isVisible());

        // A real width is handed over with the entry.
        Type(*dlg, "txtWidth", "85");
        t.messages.clear();
        Click(dlg.get(), "btkOK");
        EXPECT_EQ(t.messages.all, QStringList());
        ASSERT_TRUE(dlg->IsOk);
        ASSERT_EQ(dlg->clMb.size(), 1);
        EXPECT_EQ(dlg->clMb[0].Width, 85);
    }
}

// Left and right of a two-panel sliding sash stay in step, and "确定" never
// hands over a left share the right field contradicts.
TEST_F(ComponentShareTest, SlidingSharesAreTakenOnlyWhenBothAgree)
{
    const struct {
        const char* name;
        QVector<QPair<const char*, QString>> typed;  // field, text, in order
        QString left, right;                         // shown afterwards
        QString message;                             // empty: accepted
        // Expected ShuX share: the left percentage over 100, so 60 gives 0.6.
        double share;
    } cases[] = {
        {"left typed", {{"txtL", "60"}}, "60", "40", {}, 0.6},
        {"right typed", {{"txtL", "60"}, {"txtR", "50"}}, "50", "50", {}, 0.5},
        {"right typed last wins", {{"txtR", "25"}}, "75", "25", {}, 0.75},
        {"right left as no number", {{"txtL", "60"}, {"txtR", "5O"}}, "60", "5O", "'5O' 不是有效的数字", 0},
        {"left beyond 100", {{"txtL", "150"}}, "150", "-50", "左(%)和右(%)都必须大于0！", 0},
        {"left 0", {{"txtL", "0"}}, "0", "100", "左(%)和右(%)都必须大于0！", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = Open<TfrmShTL2>();
        Fill(dlg.get(), "lstCl", "K1");
        AddScheme(dlg.get(), "方案");
        for (const auto& [field, text] : c.typed)
            SetText(dlg.get(), field, text);
        EXPECT_EQ(Text(dlg.get(), "txtL"), c.left);
        EXPECT_EQ(Text(dlg.get(), "txtR"), c.right);
        t.messages.clear();
        Click(dlg.get(), "btkOK");
        if (c.message.isEmpty()) {
            EXPECT_EQ(t.messages.all, QStringList());
            ASSERT_TRUE(dlg->IsOk);
            EXPECT_EQ(dlg->ShuX, (TShuX{TL2, c.share}));
        } else {
            EXPECT_EQ(t.messages.all, QStringList{c.message});
            EXPECT_FALSE(dlg->IsOk);
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}
