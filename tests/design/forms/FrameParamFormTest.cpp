/*
 * Tests the frame parameter form TfrmFrmPrms against a gable template stored in SetUp. Form()
 * opens it at 1200 × 1500 and replaces pickProfile with a lambda that returns the fixture's
 * `answer`, so the choose buttons fill sides without the profile picker. One test opens it through
 * ParamForm instead, to reach the real picker. The helpers read material schemes from
 * wdx_cl_selType, their main entries from wdx_cl_sel, and the side grid's columns. Each test can
 * then compare what the form shows with what it stored.
 */
#include "FrameFormsFixture.h"
#include "design/FrameTemplate.h"
#include "library/profile/UClSel.h"

#include <QMenu>
#include <ostream>

// Lets googletest print QString values as quoted text when a comparison fails.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A stored template: a gable with a closing bottom line, so four frame sides
// and the parameters W1, W2, H1, H2.
class FrameParamFormTest : public FrameFormsTest {
protected:
    void SetUp() override
    {
        // The base SetUp inserts profiles 1000 and 1001 of series 7, which `answer` refers to, and
        // the two auxiliary profiles under 1000.
        FrameFormsTest::SetUp();
        // The template is drawn in a 30 × 30 box with its apex at (15,0) and shoulders at y=12.
        TRegion lines = {MakeLine(0, 12, 0, 30), MakeLine(0, 30, 30, 30), MakeLine(30, 30, 30, 12),
                         MakeLine(30, 12, 15, 0), MakeLine(15, 0, 0, 12)};
        // Turning the bottom line into a closing line leaves four frame sides, which the form
        // lists as 框1 to 框4.
        lines[1].IsHas = false;
        // The template is stored in group 4 as 人字顶, and its id is read back as the highest GJID.
        ASSERT_TRUE(TFrame(lines).SaveToDb("4", "人字顶", DefaultCipherKeys()));
        gjID = LastTemplate();
        // Clears the messages recorded so far, so each test's expectations start from an empty
        // list.
        t.messages.clear();
    }

    std::unique_ptr<TfrmFrmPrms> Form()
    {
        auto form = ParamForm(gjID, "1200", "1500");
        // The lambda ignores both arguments and reads `answer` through `this` when it is called. A
        // test that reassigns `answer` therefore changes the profile chosen by the next press.
        form->pickProfile = [this](const QString&, const QString&) { return answer; };
        return form;
    }

    static TSchemeGridView* Sides(const TfrmFrmPrms& form) { return Child<TSchemeGridView>(&form, "lstCl"); }

    // Clicks the button `button` (pbChoose or pbSame) of side row `row` in the side grid.
    static void Press(const TfrmFrmPrms& form, int row, int button)
    {
        QTest::mouseClick(Sides(form)->ChooseButton(row, button), Qt::LeftButton);
    }

    static void TypeAll(TfrmFrmPrms& form, const QStringList& values)
    {
        // Types values[r] into row r starting at row 0, so the list follows the row order W1, W2,
        // H1, H2. Rows past the list keep their value.
        auto* grid = Child<QTableWidget>(&form, "sgPrms");
        for (int r = 0; r < values.size(); ++r)
            Type(grid, r, values[r]);
    }

    // "tyNM|def" of the frame schemes of the template, by id.
    QStringList Schemes()
    {
        QStringList rows;
        // flag=1 selects frame schemes. def holds 0 or 100, and the later checks show that exactly
        // one scheme holds 100 at a time.
        const TResultSet rs = t.db->OpenQuery(
            "SELECT tyNM,def FROM wdx_cl_selType WHERE flag=1 AND xlID=7 AND gjID=:gj ORDER BY tyID", {{"gj", gjID}});
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.Rows()[r].join('|');
        return rows;
    }

    // "shxu:clID" of the main entries of the current scheme.
    QStringList Entries(const TfrmFrmPrms& form)
    {
        QStringList rows;
        // The scheme id comes from cbFaID. In the checks, shxu equals the zero-based side row, so
        // "3:1000" is the fourth side.
        const TResultSet rs = t.db->OpenQuery(
            "SELECT shxu,clID FROM wdx_cl_sel WHERE parID=-1 AND lbID=1 AND tyID=:ty ORDER BY shxu",
            {{"ty", Child<QComboBox>(&form, "cbFaID")->currentText()}});
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.Rows()[r].join(':');
        return rows;
    }

    static QStringList Column(const TfrmFrmPrms& form, int cell)
    {
        QStringList texts;
        const SchemeGrid& grid = Sides(form)->Grid();
        for (int r = 0; r < grid.RowCount(); ++r)
            texts << grid.Cell(r, cell);
        return texts;
    }

    QString gjID;
    // With AllSame true, a pick fills every side: one press on row 0 gives K1 on all four rows.
    TPickedProfile answer{true, "1000", "K1", "外框", true, true};
};

} // namespace

TEST_F(FrameParamFormTest, ShowsTheTemplateItsParametersAndItsFrameSides)
{
    auto form = Form();
    EXPECT_EQ(form->windowTitle(), "外框参数设置");
    // A new form starts with 1500 in both boxes, whatever size the form above was given.
    EXPECT_EQ(TfrmFrmPrms().txtW->text(), "1500");
    EXPECT_EQ(TfrmFrmPrms().txtH->text(), "1500");
    // wkXml is loaded from the GJPath of the only stored template.
    EXPECT_EQ(form->wkXml, t.db->OpenQuery("SELECT GJPath FROM wdx_dsgn_Tkdy").Value(0, 0));
    auto* grid = Child<QTableWidget>(form.get(), "sgPrms");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "参数");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "值");
    // The vertical header may have no item of its own, in which case the model's header data is
    // read. Either way the first row is labelled 1.
    EXPECT_EQ(grid->verticalHeaderItem(0) ? grid->verticalHeaderItem(0)->text() : grid->model()->headerData(0, Qt::Vertical).toString(), "1");
    // More than the two rows W1 and H1: nothing is preset.
    EXPECT_EQ(Params(grid), QStringList({"W1=0", "W2=0", "H1=0", "H2=0"}));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Sides(*form)->Grid().Labels(), QStringList({"框1", "框2", "框3", "框4"}));
    // A template that has just been stored has no schemes, so the scheme names combo is empty.
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbFaName")->count(), 0);
    // Enter moves on to the next row.
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 2);
}

TEST_F(FrameParamFormTest, ConfirmingChecksSchemeValuesAndEverySideInThisOrder)
{
    auto form = Form();
    // With no scheme at all, confirming stops at the first check.
    Click(form.get(), "btnOK");
    EXPECT_EQ(t.messages.all, QStringList{"请先创建材料方案！"});

    // A scheme that leaves the third side without a profile.
    answer.AllSame = false;
    // With AllSame false, each press fills only its own row, so side 3 (row 2) stays without a
    // profile.
    for (int row : {0, 1, 3})
        Press(*form, row, pbChoose);
    AddScheme(*form, "两侧");
    EXPECT_EQ(Entries(*form), QStringList({"0:1000", "1:1000", "3:1000"}));

    // Values are W1, W2, H1, H2. They must add up to the 1200 × 1500 size: 600+500=1100 falls
    // short of the width, and 300+1300=1600 exceeds the height. The last case passes both checks
    // and is refused only for the missing side, which shows the value checks come first.
    const struct {
        const char* name;
        QStringList values;
        QString message;
    } cases[] = {
        {"widths short of the width", {"600", "500", "300", "1200"}, "数据输入有误，请检查！"},
        {"heights beyond the height", {"600", "600", "300", "1300"}, "数据输入有误，请检查！"},
        {"a value that is the text 0", {"1200", "0", "300", "1200"}, "数据输入有误，请检查！"},
        {"a value that is no number", {"600", "6OO", "300", "1200"}, "数据输入有误，请检查！"},
        {"the side without a stored entry", {"600", "600", "300", "1200"}, "当前第 3 个框没有选择材料！"},
    };
    for (const auto& c : cases) {
        t.messages.clear();
        TypeAll(*form, c.values);
        Click(form.get(), "btnOK");
        EXPECT_EQ(t.messages.all, QStringList{c.message}) << c.name;
        EXPECT_FALSE(form->isOk) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name;
        // On any refusal the form hands back neither an outline nor profiles.
        EXPECT_TRUE(form->Region.isEmpty()) << c.name;
        EXPECT_TRUE(form->Xcs.isEmpty()) << c.name;
    }

    // A profile picked for it but not saved: the scheme is saved first, or
    // nothing is handed back.
    Press(*form, 2, pbSame);
    t.messages.clear();
    // The first question is answered no, so confirming stops and nothing is stored or handed back.
    t.messages.answers = {false};
    Click(form.get(), "btnOK");
    EXPECT_EQ(t.messages.all, QStringList{"方案尚未保存，是否保存后继续？"});
    EXPECT_FALSE(form->isOk);
    EXPECT_EQ(Entries(*form), QStringList({"0:1000", "1:1000", "3:1000"}));
    t.messages.clear();
    // With no queued answer left, the question is taken as yes: the entry for shxu 2 is stored,
    // then the form confirms.
    Click(form.get(), "btnOK");
    EXPECT_EQ(t.messages.all, QStringList{"方案尚未保存，是否保存后继续？"});
    EXPECT_EQ(Entries(*form), QStringList({"0:1000", "1:1000", "2:1000", "3:1000"}));
    ASSERT_TRUE(form->isOk);
    // The template is scaled to the typed values. Template (0,12) becomes (0,300) from H1=300, the
    // apex (15,0) becomes (600,0) from W1=600, and the bottom lies at 1500.
    TRegion outline = {MakeLine(0, 300, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 300),
                       MakeLine(1200, 300, 600, 0), MakeLine(600, 0, 0, 300)};
    outline[1].IsHas = false;
    EXPECT_EQ(form->Region, outline);
    // One profile for each of the four frame sides; the closing bottom line counts as a side here.
    EXPECT_EQ(form->Xcs.size(), 4);
    EXPECT_EQ(form->Xcs[0].Width, MakeXC("1", "框料").Width);
}

TEST_F(FrameParamFormTest, AnotherProfileOnAStoredSideIsSavedBeforeItIsHandedOver)
{
    auto form = Form();
    Press(*form, 0, pbChoose);
    AddScheme(*form, "外框");
    TypeAll(*form, {"600", "600", "300", "1200"});
    // Entry ids are recorded before side 2 is changed, to show they survive the update.
    const QStringList before = Column(*form, SchemeGrid::EntryId);
    // AllSame is false here, so the new profile 1001 goes to row 1 only.
    answer = {true, "1001", "K2", "宽外框", true, false};
    Press(*form, 1, pbChoose);
    t.messages.clear();
    Click(form.get(), "btnOK");
    // Exactly one question is asked, because the grid differs from the stored scheme.
    EXPECT_EQ(t.messages.questions, QStringList{"方案尚未保存，是否保存后继续？"});
    ASSERT_TRUE(form->isOk);
    EXPECT_EQ(Entries(*form), QStringList({"0:1000", "1:1001", "2:1000", "3:1000"}));
    // The entries keep their ids: windows built on them see the new profile.
    EXPECT_EQ(Column(*form, SchemeGrid::EntryId), before);
    // The profile handed over for side 2 keeps the id of the entry it replaced.
    EXPECT_EQ(form->Xcs[1].ID, before[1]);
}

// Without a picker of its own the form asks the profile picker for the
// template's series and the frame role.
TEST_F(FrameParamFormTest, ChooseOpensTheProfilePickerOfTheSeries)
{
    // ParamForm leaves pickProfile unset, so pressing choose opens TfrmClSel.
    auto form = ParamForm(gjID, "1200", "1500");
    QString series, role;
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "选择材料");
        const auto* picker = qobject_cast<TfrmClSel*>(&d);
        ASSERT_TRUE(picker);
        series = picker->xlID;
        role = picker->cateID;
        // The picker is cancelled, so the side must stay without a code.
        d.reject();
    });
    Press(*form, 0, pbChoose);
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(series, "7");
    EXPECT_EQ(role, "框料");
    EXPECT_EQ(Column(*form, SchemeGrid::Code)[0], "");
}

TEST_F(FrameParamFormTest, ClosingWithoutConfirmingHandsBackNothing)
{
    auto form = Form();
    Press(*form, 0, pbChoose);
    AddScheme(*form, "外框");
    TypeAll(*form, {"600", "600", "300", "1200"});
    // Closing is not confirming, even after valid values and a saved scheme.
    form->close();
    EXPECT_FALSE(form->isOk);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(form->Region.isEmpty());
    EXPECT_TRUE(form->Xcs.isEmpty());
}

TEST_F(FrameParamFormTest, SchemeCommandsWorkOnTheTemplatesOwnSchemes)
{
    auto form = Form();
    auto* names = Child<QComboBox>(form.get(), "cbFaName");
    Press(*form, 0, pbChoose);
    EXPECT_EQ(Column(*form, SchemeGrid::Code), QStringList({"K1", "K1", "K1", "K1"}));
    // The first side row carries two children: the two auxiliary profiles stored under profile
    // 1000.
    EXPECT_EQ(Sides(*form)->topLevelItem(0)->childCount(), 2);
    AddScheme(*form, "标准外框");
    answer = {true, "1001", "K2", "宽外框", true, true};
    Press(*form, 0, pbChoose);
    AddScheme(*form, "宽外框");
    // The later scheme holds def 100 and is the one shown in the names combo.
    EXPECT_EQ(Schemes(), QStringList({"标准外框|0", "宽外框|100"}));
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->currentText(), "宽外框");

    // Choosing the other scheme shows its entries.
    names->setCurrentIndex(1);
    EXPECT_EQ(Column(*form, SchemeGrid::Code), QStringList({"K1", "K1", "K1", "K1"}));
    // cbFaID follows cbFaName, so Entries() and the commands act on the chosen scheme.
    EXPECT_EQ(Child<QComboBox>(form.get(), "cbFaID")->currentIndex(), 1);
    Trigger(form.get(), "actSetDef");
    // 设为默认 moves def 100 to the shown scheme and clears it from the other one.
    EXPECT_EQ(Schemes(), QStringList({"标准外框|100", "宽外框|0"}));
    EXPECT_EQ(names->currentText(), "标准外框");

    // "清空材料" empties the list only.
    Trigger(form.get(), "actClearCls");
    // The grid empties, while the four stored entries of the scheme remain.
    EXPECT_EQ(Column(*form, SchemeGrid::Code), QStringList({"", "", "", ""}));
    EXPECT_EQ(Entries(*form).size(), 4);

    // The first deletion is answered no and leaves both schemes. The second gets the default
    // answer and deletes the shown scheme.
    t.messages.answers = {false};
    Trigger(form.get(), "actDelFa");
    EXPECT_EQ(t.messages.questions, QStringList{"确定要删除该方案吗？"});
    EXPECT_EQ(Schemes().size(), 2);
    Trigger(form.get(), "actDelFa");
    EXPECT_EQ(Schemes(), QStringList({"宽外框|100"}));
    // After the deletion, the remaining scheme is shown with its K2 entries.
    EXPECT_EQ(names->currentText(), "宽外框");
    EXPECT_EQ(Column(*form, SchemeGrid::Code), QStringList({"K2", "K2", "K2", "K2"}));

    // Schemes of another template stay apart.
    auto other = ParamForm("999", "1500", "1500");
    EXPECT_EQ(Child<QComboBox>(other.get(), "cbFaName")->count(), 0);
}

TEST_F(FrameParamFormTest, MenuAndNameDialogCaptions)
{
    auto form = Form();
    // Empty strings stand for menu separators in the expected list.
    const QStringList expected = {"保存方案", "新增方案", "", "设为默认", "", "删除方案", "清空材料"};
    QStringList texts;
    for (QAction* a : Child<QPushButton>(form.get(), "btnOpt")->menu()->actions())
        texts << (a->isSeparator() ? QString() : a->text());
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(Child<QPushButton>(form.get(), "btnOpt")->text(), "操作");
    EXPECT_EQ(Child<QPushButton>(form.get(), "btnOK")->text(), "确定(&O)");

    ModalDriver driver([&](QDialog& d) {
        auto* name = Child<QComboBox>(&d, "cbName");
        ASSERT_EQ(name->count(), 9);
        EXPECT_EQ(name->itemText(0), "1.框<--->框 ---- 框<--->框");
        EXPECT_EQ(name->itemText(5), "6.框<--->梃 ---- 梃<--->梃");
        EXPECT_EQ(name->itemText(8), "9.梃<--->梃 ---- 梃<--->梃");
        // A name of spaces only is refused. The dialog stays open and is then rejected, so no
        // scheme is stored.
        name->setEditText("  ");
        Click(&d, "btnOK");
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    Trigger(form.get(), "actAddFa");
    EXPECT_EQ(t.messages.all, QStringList{"请输入名称！"});
    EXPECT_TRUE(Schemes().isEmpty());
}
