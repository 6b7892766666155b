/*
 * Drives a record-editing dialog through its OK button and checks what reaches its store callback.
 * The dialog is built from one field list: a shown-only field, a required text, a numeric text and
 * a two-item choice. Each parameterised case types a name and a quantity, clicks OK, and compares
 * the messages shown, the dialog's visibility, the quantity text, isOk, the number of Saved
 * signals and the record passed to the store. A second test loads values with SetValues and reads
 * them back.
 */
#include "app/AppTestSupport.h"
#include "library/common/RecordDialog.h"
#include "support/TestDb.h"

#include <QComboBox>

namespace {

// txtMain has no column, so it is displayed but never stored, and it is not returned by Values.
QVector<TRecordField> Fields()
{
    return {
        {.name = "txtMain",
         .label = QStringLiteral("主材："),
         .initial = QStringLiteral("KF60"),
         .kind = TFieldKind::Shown},
        {.name = "txtName",
         .column = QStringLiteral("name"),
         .label = QStringLiteral("名称："),
         .required = QStringLiteral("请输入名称！")},
        {.name = "txtQty", .column = QStringLiteral("qty"), .label = QStringLiteral("数量："), .numeric = true},
        {.name = "cbKind",
         .column = QStringLiteral("kind"),
         .label = QStringLiteral("类别："),
         .kind = TFieldKind::Choice,
         .items = {QStringLiteral("甲"), QStringLiteral("乙")}},
    };
}

// One OK-button scenario: the typed name and quantity, whether the store accepts, and the stayOpen
// option, followed by the expected outcome.
struct OkCase {
    const char* what;
    QString name;
    QString qty;
    bool storeAccepts;
    bool stayOpen;
    QStringList messages;
    bool stored; // the store was asked
    bool open;   // the dialog is still shown
    // The quantity text after OK: cleared for a bad number, and reformatted to 0.00 when it was
    // left empty.
    QString qtyAfter;
};

class RecordDialogTest : public ::testing::TestWithParam<OkCase> {
protected:
    // The dialog's messages are collected in t.messages, which the test compares with the expected
    // list.
    TestDb t;
};

TEST_P(RecordDialogTest, OkChecksTheFieldsInOrderThenStores)
{
    const OkCase& c = GetParam();
    QVector<TRecord> calls;
    TRecordDialog dlg(
        QStringLiteral("修改"), Fields(),
        [&](const TRecord& r) {
            calls << r;
            return c.storeAccepts;
        },
        {.successText = QStringLiteral("修改成功！"), .stayOpen = c.stayOpen});
    int saved = 0;
    QObject::connect(&dlg, &TRecordDialog::Saved, [&] { ++saved; });
    // Besides the key column id, the row carries a column bound to no field; only id is passed on,
    // and kind keeps its loaded value 乙 because the test never changes it.
    dlg.SetRow({{"id", "7"}, {"name", "旧"}, {"kind", "乙"}, {"other", "x"}}, QStringLiteral("id"));
    dlg.show();
    SetText(&dlg, "txtName", c.name);
    SetText(&dlg, "txtQty", c.qty);
    Click(&dlg, "btnOK");

    EXPECT_EQ(t.messages.all, c.messages);
    EXPECT_EQ(dlg.isVisible(), c.open);
    EXPECT_EQ(Text(&dlg, "txtQty"), c.qtyAfter);
    // isOk and the Saved signal change only when the store was both called and returned true.
    const bool done = c.stored && c.storeAccepts;
    EXPECT_EQ(dlg.isOk, done);
    EXPECT_EQ(saved, done ? 1 : 0);
    ASSERT_EQ(calls.size(), c.stored ? 1 : 0);
    if (c.stored) {
        // Trimmed field texts and the kept id; neither the shown-only field nor other row values.
        const TRecord expected{{"id", "7"}, {"name", c.name.trimmed()}, {"qty", c.qtyAfter}, {"kind", "乙"}};
        EXPECT_EQ(calls[0], expected);
    }
}

// A blank name fails the required check and leaves the quantity as typed. A bad number clears the
// quantity field. An empty number becomes 0.00 and is stored. A refused store keeps the dialog
// open and shows no message. stayOpen keeps the dialog open after success.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordDialogTest,
    ::testing::Values(OkCase{"EmptyRequired", "  ", "3", true, false, {"请输入名称！"}, false, true, "3"},
                      OkCase{"BadNumber", "甲", "3x", true, false, {"数字非法！"}, false, true, ""},
                      OkCase{"EmptyNumber", " 甲 ", "", true, false, {"修改成功！"}, true, false, "0.00"},
                      OkCase{"StoreRefused", "甲", "2", false, false, {}, true, true, "2"},
                      OkCase{"StaysOpenAfterStore", "甲", "2", true, true, {"修改成功！"}, true, true, "2"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RecordDialogFields, ShowFieldsAsTheirKindsAndTakeRowValues)
{
    TestDb t;
    TRecordDialog dlg(QStringLiteral("修改"), Fields(), [](const TRecord&) { return true; });
    // SetValues fills fields by column; Values returns only the column-bound fields, in field
    // order.
    dlg.SetValues({{"name", "新"}, {"kind", "乙"}, {"qty", "5"}});
    EXPECT_TRUE(Child<QLineEdit>(&dlg, "txtMain")->isReadOnly());
    EXPECT_EQ(Text(&dlg, "txtMain"), "KF60");
    EXPECT_FALSE(Child<QComboBox>(&dlg, "cbKind")->isEditable());
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbKind")->currentText(), "乙");
    EXPECT_EQ(dlg.Values(), (TRecord{{"name", "新"}, {"qty", "5"}, {"kind", "乙"}}));
}

} // namespace
