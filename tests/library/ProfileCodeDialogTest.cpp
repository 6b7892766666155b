/*
 * Checks how the profile add dialog handles material codes, both through the form and in the store
 * calls beneath it. The first test drives one dialog through two saves, the second runs a table of
 * codes against series 60系列 one case after another, and the third calls ProfileCodeTaken and
 * InsertProfile directly. A code must be unique among the main profiles of its series and among
 * the auxiliary profiles of its main profile. The same code may appear in another series, under
 * another main, or on both a main and an auxiliary profile.
 */
#include "ProfileFixture.h"

namespace {

using ProfileCodeDialogTest = ProfileFixture;

// Shown when the code is empty or only spaces.
const QString kCodeRequired = QStringLiteral("材料代码用来区分材料，请认真填写！");

QComboBox* Combo(QDialog& d, const char* name) { return Child<QComboBox>(&d, name); }

// A successful save clears the code and name combos while the dialog stays open, so the next 确定
// with nothing typed is refused with kCodeRequired.
TEST_F(ProfileCodeDialogTest, AfterAddingTheFormStartsANewProfile)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "70系列");
    ModalDriver driver([&](QDialog& d) {
        Combo(d, "cbCode")->setEditText("N1");
        Combo(d, "cbName")->setEditText("框横");
        SetText(&d, "txtMizh", "1.5");
        Click(&d, "btnOK");
        EXPECT_EQ(Combo(d, "cbCode")->currentText(), "");
        EXPECT_EQ(Combo(d, "cbName")->currentText(), "");
        // A second "确定" asks for the next profile's code.
        Click(&d, "btnOK");
        EXPECT_TRUE(d.isVisible());
        Click(&d, "btnClose");
    });
    Click(&form, "btnAddMain");
    // The messages come in order: one success for N1, then the refusal of the empty second entry.
    EXPECT_EQ(t.messages.all, (QStringList{"添加成功！", kCodeRequired}));
    EXPECT_EQ(Rows("SELECT xcCode,xcName,mizh FROM wdx_scm_xc WHERE xlID=1001"),
              (QVector<QStringList>{{"N1", "框横", "1.5"}}));
}

TEST_F(ProfileCodeDialogTest, ACodeAlreadyUsedInItsPlaceIsRefused)
{
    // The cases run in order against one form and one database, so each stored row stays for the
    // cases after it.
    const struct {
        const char* button; // btnAddMain, or btnAddAux under `main`
        const char* main;
        const char* code;
        QString message; // empty: stored
    } cases[] = {
        {"btnAddMain", nullptr, "K1", "该系列已有代码为“K1”的型材！"},
        {"btnAddMain", nullptr, " T1 ", "该系列已有代码为“T1”的型材！"},
        {"btnAddAux", "K1", "F1", "该主料已有代码为“F1”的辅料！"},
        // The same auxiliary profile may serve another main profile; a main
        // profile may share its code with an auxiliary one.
        {"btnAddAux", "T1", "F1", {}},
        {"btnAddMain", nullptr, "F2", {}},
    };
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    for (const auto& c : cases) {
        // Both the button and the code go into the trace, because the F1 code appears in two
        // cases.
        SCOPED_TRACE(std::string(c.button) + " " + c.code);
        t.messages.clear();
        if (c.main)
            ClickRow(form, c.main);
        // Counting rows before each case lets every case check its own effect: before + 1 when
        // stored, before + 0 when refused.
        const int before = Rows("SELECT xcID FROM wdx_scm_xc").size();
        ModalDriver driver([&](QDialog& d) {
            Combo(d, "cbCode")->setEditText(c.code);
            Click(&d, "btnOK");
            EXPECT_TRUE(d.isVisible());
            Click(&d, "btnClose");
        });
        Click(&form, c.button);
        // A refusal is the only message of its case, and the dialog stays open until btnClose.
        EXPECT_EQ(t.messages.all, QStringList{c.message.isEmpty() ? QStringLiteral("添加成功！") : c.message});
        EXPECT_EQ(Rows("SELECT xcID FROM wdx_scm_xc").size(), before + (c.message.isEmpty() ? 1 : 0));
    }
}

// In the fixture, series 1000 has main K1 and main T1 (xcID 1003), and K1 (xcID 1000) has
// auxiliary F1 and F2.
TEST_F(ProfileCodeDialogTest, TheStoreRefusesATakenCodeItself)
{
    TProfile main;
    main.xcCode = "K1";
    EXPECT_TRUE(ProfileCodeTaken(main, "1000"));
    // An empty result from InsertProfile means the row was refused.
    EXPECT_TRUE(InsertProfile(main, "1000").isEmpty());
    EXPECT_FALSE(InsertProfile(main, "1001").isEmpty()) << "another series may use the code";
    TProfile aux;
    aux.parID = "1000";
    aux.xcCode = "F2";
    // F2 is already an auxiliary of parent 1000, so it is refused there but accepted under parent
    // 1003.
    EXPECT_TRUE(InsertProfile(aux, "1000").isEmpty());
    aux.parID = "1003";
    EXPECT_FALSE(InsertProfile(aux, "1000").isEmpty());
    // 4 fixture rows, plus K1 in series 1001, plus F2 under T1, gives 6.
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc"), QVector<QStringList>{{"6"}});
}

} // namespace
