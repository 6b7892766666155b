/*
 * Tests for the window-name dialog. The parameterized test drives the modal dialog through
 * ModalDriver, reads the pre-filled name, types a new one and presses a button, then checks what
 * AskWindowName returns and what it writes back. A second test checks that each text set gives the
 * dialog its own caption, label and OK caption.
 */
#include "app/AppTestSupport.h"
#include "design/forms/UWinNameEdit.h"
#include "support/TestDb.h"

#include <QLabel>

namespace {

struct TNameCase {
    const char* button;
    QString typed;
    bool confirmed;
    QString name;
};

class WinNameEditTest : public ::testing::TestWithParam<TNameCase> {
protected:
    TestDb t;
};

TEST_P(WinNameEditTest, AnswersWithTheTrimmedNameOnlyWhenConfirmed)
{
    const TNameCase& c = GetParam();
    QString seen;
    ModalDriver driver([&](QDialog& d) {
        // Read before SetText overwrites it, so the test shows the passed name "推拉窗" is pre-filled
        // in txtTkName.
        seen = Text(&d, "txtTkName");
        SetText(&d, "txtTkName", c.typed);
        Click(&d, c.button);
    });
    // Seeded so the cancel case can show that a refused dialog leaves the output untouched.
    QString name = QStringLiteral("unchanged");
    EXPECT_EQ(AskWindowName(TfrmCXNameEdit::Rename(), QStringLiteral("推拉窗"), &name), c.confirmed);
    EXPECT_EQ(seen, QStringLiteral("推拉窗"));
    EXPECT_EQ(name, c.name);
}

// Whitespace-only input that is confirmed still returns true but writes an empty name, because the
// typed text is trimmed.
INSTANTIATE_TEST_SUITE_P(Buttons, WinNameEditTest,
                         ::testing::Values(TNameCase{"btnOK", QStringLiteral("  平开窗 "), true, QStringLiteral("平开窗")},
                                           TNameCase{"btnOK", QStringLiteral("   "), true, QString()},
                                           TNameCase{"btnCancel", QStringLiteral("平开窗"), false,
                                                     QStringLiteral("unchanged")}));

TEST(WinNameEditTexts, BothUsesShowTheirOwnCaptionLabelAndButton)
{
    for (const TfrmCXNameEdit::TTexts& texts : {TfrmCXNameEdit::Rename(), TfrmCXNameEdit::NewName()}) {
        TfrmCXNameEdit dlg(texts);
        EXPECT_EQ(dlg.windowTitle(), texts.caption);
        EXPECT_EQ(dlg.findChild<QLabel*>()->text(), texts.label);
        EXPECT_EQ(Child<QPushButton>(&dlg, "btnOK")->text(), texts.ok);
        // IsOK stays false until a button has answered the dialog.
        EXPECT_FALSE(dlg.IsOK);
    }
}

} // namespace
