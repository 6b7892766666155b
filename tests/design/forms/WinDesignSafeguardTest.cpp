// The window design editor keeps a user's work: closing asks before a
// changed design goes, and typed sizes never become 0.
#include "WinDesignFixture.h"

namespace {

// The close box asks when the design differs from the window handed in (or,
// for a new window, from the empty start): "保存" hands it to the caller,
// "不保存" drops it, "取消" stays.
TEST_F(WinDesignTest, ClosingAChangedDesignAsksFirst)
{
    const QString ask = "窗型已修改，是否保存？";
    TWindoor framed;
    {
        auto first = NewEditor();
        ChooseFrame(*first);
        framed = first->Windoor;
    }
    const auto frame = [this](TfrmWinDesign& f) { ChooseFrame(f); };
    const auto pane = [this](TfrmWinDesign& f) { AddFixed(f, 600, 750); };
    const struct {
        const char* name;
        bool edit;
        std::function<void(TfrmWinDesign&)> change;
        TSaveChoice answer;
        bool asked;
        bool closed;
        bool ok;
    } cases[] = {
        {"new, untouched", false, [](TfrmWinDesign&) {}, TSaveChoice::Save, false, true, false},
        {"new, framed, stay", false, frame, TSaveChoice::Cancel, true, false, false},
        {"new, framed, discard", false, frame, TSaveChoice::Discard, true, true, false},
        {"new, framed, save", false, frame, TSaveChoice::Save, true, true, true},
        {"edit, only selected", true, [this](TfrmWinDesign& f) { SelectAt(f, 600, 750); }, TSaveChoice::Save, false,
         true, false},
        {"edit, pane added, save", true, pane, TSaveChoice::Save, true, true, true},
        {"edit, pane added and undone", true,
         [&](TfrmWinDesign& f) {
             pane(f);
             Press(&f, "tlUndo");
         },
         TSaveChoice::Save, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = c.edit ? EditEditor(framed) : NewEditor();
        c.change(*form);
        const QString design = Document(form->Windoor);
        messages.clear();
        messages.saveAnswers = {c.answer};
        form->close();
        EXPECT_EQ(messages.questions, c.asked ? QStringList{ask} : QStringList{});
        EXPECT_EQ(form->isVisible(), !c.closed);
        EXPECT_EQ(form->IsOk, c.ok);
        EXPECT_EQ(form->result(), c.ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Document(form->Windoor), design);
    }
}

// Typing goes through the field's check key by key: a key that would make
// the size anything but a positive whole number is refused on the spot, so
// the window never takes a mistyped size.
TEST_F(WinDesignTest, TypedSizesRefuseKeysThatMakeNoSize)
{
    const struct {
        const char* typed;
        QString kept;
        int refused;
    } cases[] = {
        {"18a0", "180", 1},
        {"-900", "900", 1},
        {"0800", "800", 1},
        {"1600", "1600", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto form = NewEditor();
        form->txtWinW->selectAll();
        messages.clear();
        QTest::keyClicks(form->txtWinW, QString::fromLatin1(c.typed));
        EXPECT_EQ(form->txtWinW->text(), c.kept);
        EXPECT_EQ(messages.all, QStringList(c.refused, QStringLiteral("数字非法！")));
        EXPECT_EQ(form->WinW, c.kept.toInt());
        EXPECT_EQ(form->Windoor.f_W, c.kept.toInt());
    }
}

} // namespace
