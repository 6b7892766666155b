#include "FrameFormsFixture.h"
#include "design/FrameTemplateSeed.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"

namespace {

// A rectangle drawn side by side, counter-clockwise from the left.
const QVector<TStroke> kRectangle = {{"btnVertical", {50, 40}, {50, 200}},
                                     {"btnHorizontal", {50, 200}, {250, 200}},
                                     {"btnVertical", {250, 200}, {250, 40}},
                                     {"btnHorizontal", {250, 40}, {50, 40}}};

} // namespace

class FrameTemplateDeleteTest : public FrameFormsTest {
protected:
    void SetUp() override
    {
        FrameFormsTest::SetUp();
        QSqlDatabase db = t.db->myCon();
        ASSERT_EQ(SeedBuiltinFrameTemplates(db, LoadCipherKeys(CipherKeysIniPath())), QString());
    }

    // A template drawn in the designer and stored in group 1; its id.
    QString DrawTemplate(const QString& name, const QVector<TStroke>& strokes)
    {
        TfrmFramDesign designer;
        designer.show();
        Draw(designer, strokes);
        SaveAs(designer, name, 1);
        return LastTemplate();
    }

    // The stored templates of group 1.
    QStringList StoredNames()
    {
        QStringList names;
        // The result set outlives the loop: a loop over a temporary's rows would read freed memory.
        const TResultSet rows = t.db->OpenQuery("SELECT GJName FROM wdx_dsgn_Tkdy WHERE cateID=1 ORDER BY GJID");
        for (const QStringList& row : rows.Rows())
            names << row.value(0);
        return names;
    }

    // Selects row `row` of the first page; -1 selects nothing.
    static void Select(TfrmFramSel& chooser, int row)
    {
        auto* list = Child<QListWidget>(&chooser, "lvGroup1");
        list->clearSelection();
        if (row >= 0)
            list->setCurrentItem(list->item(row));
    }
};

TEST_F(FrameTemplateDeleteTest, UserTemplatesAreDeletedAfterAskingBuiltInOnesStay)
{
    DrawTemplate("我的矩形", kRectangle);
    // A user's template may bear a built-in name: only the built-in outline
    // under that name and group is kept.
    DrawTemplate("矩形", {kRectangle[0], kRectangle[1], {"btnVertical", {250, 200}, {250, 100}},
                          {"btnFree", {250, 100}, {50, 40}}});
    TfrmFramSel chooser;
    chooser.show();
    EXPECT_EQ(Child<QPushButton>(&chooser, "btnDelete")->text(), "删除外框");
    auto* list = Child<QListWidget>(&chooser, "lvGroup1");
    ASSERT_EQ(Names(list), QStringList({"矩形", "斜顶梯形", "我的矩形", "矩形"}));

    const struct {
        const char* name;
        int row;
        QVector<bool> answers;
        QStringList messages;
        QStringList left; // the first page afterwards
    } cases[] = {
        {"nothing selected", -1, {}, {"请选择外框图形！"}, {"矩形", "斜顶梯形", "我的矩形", "矩形"}},
        {"the built-in rectangle", 0, {}, {"系统自带的外框模板不能删除！"}, {"矩形", "斜顶梯形", "我的矩形", "矩形"}},
        {"another built-in template", 1, {}, {"系统自带的外框模板不能删除！"}, {"矩形", "斜顶梯形", "我的矩形", "矩形"}},
        {"a user's template, not confirmed", 2, {false}, {"确定要删除该外框模板吗？"}, {"矩形", "斜顶梯形", "我的矩形", "矩形"}},
        {"a user's template named like a built-in one", 3, {true}, {"确定要删除该外框模板吗？", "删除成功！"},
         {"矩形", "斜顶梯形", "我的矩形"}},
        {"a user's template", 2, {true}, {"确定要删除该外框模板吗？", "删除成功！"}, {"矩形", "斜顶梯形"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        t.messages.answers = c.answers;
        Select(chooser, c.row);
        Click(&chooser, "btnDelete");
        EXPECT_EQ(t.messages.all, c.messages);
        EXPECT_EQ(Names(list), c.left);
        EXPECT_EQ(StoredNames(), c.left);
    }
    EXPECT_EQ(t.db->OpenQuery("SELECT GJID FROM wdx_dsgn_Tkdy").RecordCount(), 8) << "the built-in templates stay";
    EXPECT_FALSE(chooser.isOk);
}

// A window built on a template keeps its outline and its profiles when the
// template is deleted: the frame scheme its sides name stays.
TEST_F(FrameTemplateDeleteTest, WindowsOfADeletedTemplateKeepTheirProfiles)
{
    const QString id = DrawTemplate("我的矩形", kRectangle);
    auto form = ParamForm(id, "1200", "1500");
    form->pickProfile = [](const QString&, const QString&) { return TPickedProfile{true, "1000", "K1", "外框", true, true}; };
    QTest::mouseClick(Child<TSchemeGridView>(form.get(), "lstCl")->ChooseButton(0, pbChoose), Qt::LeftButton);
    AddScheme(*form, "外框方案");
    Click(form.get(), "btnOK");
    ASSERT_TRUE(form->isOk);

    TfrmFramSel chooser;
    chooser.show();
    Select(chooser, 2);
    t.messages.answers = {true};
    Click(&chooser, "btnDelete");
    ASSERT_FALSE(StoredNames().contains("我的矩形"));

    TWindoor window;
    window.f_wkID = id;
    window.CreateWK(form->Region, form->Xcs);
    window.CalXcSizes();
    QStringList codes;
    for (const TXCSzArr& size : window.XCSizes)
        codes << size.ZC.xcCode;
    EXPECT_TRUE(codes.contains("K1")) << qPrintable(codes.join(','));
}
