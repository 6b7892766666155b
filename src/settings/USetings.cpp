/*
 * Builds the two-page system settings form and moves values between its fields and SettingsStore.
 * The constructor builds both pages through Page, which returns the page and hands back its OK
 * button. showEvent loads both pages each time the form is shown. Each OK button checks its own
 * page with NonNegativeOrEmpty and then stores it. The combo boxes carry codes as list positions,
 * so the order of their items must match what the stored codes mean.
 */
#include "settings/USetings.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSaved = QStringLiteral("保存成功！");

QLineEdit* NewEdit(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* NewList(const char* name, const QStringList& items)
{
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    // Starts on the first item, so if the table has no row, saving stores code 0.
    list->setCurrentIndex(0);
    return list;
}

// `content` above a right-aligned row of "确定(&O)" and "关闭(&C)".
QWidget* Page(QLayout* content, QDialog* form, const char* okName, const char* closeName, QPushButton** ok)
{
    // The OK button goes back through `ok` so the caller can connect it and make it the default;
    // only the close button is connected here.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    *ok = AddButton(buttons, okName, QStringLiteral("确定(&O)"));
    QPushButton* close = AddButton(buttons, closeName, QStringLiteral("关闭(&C)"));
    QObject::connect(close, &QPushButton::clicked, form, &QDialog::reject);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(content);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

// False (after "数字非法！", with the focus on the field) when the field holds
// text that is no number, which the database would refuse without a word,
// or a negative number: a kerf or a fee below zero would make cuts longer
// and costs smaller than they are.
bool NonNegativeOrEmpty(QLineEdit* edit, bool negativeAllowed = false)
{
    // The text is trimmed, so a field holding only spaces counts as empty and passes.
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return true;
    // Example: "-3" with negativeAllowed false passes CheckNumber, fails the sign test, shows the
    // message and takes the focus; with negativeAllowed true it passes.
    if (CheckNumber(edit)) {
        if (negativeAllowed || text.toDouble() >= 0)
            return true;
        ShowInfo(QStringLiteral("数字非法！"));
    }
    // Both kinds of failure move the focus to the field so it can be corrected.
    edit->setFocus();
    return false;
}

} // namespace

TfrmSettings::TfrmSettings(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("系统设置"));
    pcSettings = new QTabWidget;
    pcSettings->setObjectName(QStringLiteral("pcSettings"));
    // Building the pages sets btnSysOK and btnFeiOK, so both pages must exist before the buttons
    // are used below.
    pcSettings->addTab(BuildSysSetPage(), QStringLiteral("系统参数"));
    pcSettings->addTab(BuildFeiYongPage(), QStringLiteral("费用设置"));
    pcSettings->setCurrentIndex(0);
    btnSysOK->setDefault(true);
    // Enter stores the page that is shown.
    connect(pcSettings, &QTabWidget::currentChanged, this, [this](int page) {
        // Page 0 is 系统参数 and page 1 is 费用设置, in the order the tabs were added.
        btnSysOK->setDefault(page == 0);
        btnFeiOK->setDefault(page == 1);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcSettings);
    setMinimumWidth(440);
}

QWidget* TfrmSettings::BuildSysSetPage()
{
    const QStringList precision = {QStringLiteral("保留一位小数"), QStringLiteral("四舍五入(取整)"),
                                   QStringLiteral("舍掉小数(取整)")};
    const QStringList effort = {QStringLiteral("快速优化"), QStringLiteral("常规优化"), QStringLiteral("深度计算")};
    txtCmpName = NewEdit("txtCmpName");
    txtLXFS = NewEdit("txtLXFS");
    // The blade loss starts at 5 until a stored row replaces it.
    txtBlade = NewEdit("txtBlade", QStringLiteral("5"));
    cbJQD = NewList("cbJQD", precision);
    cbBLJQD = NewList("cbBLJQD", precision);
    cbOpt1 = NewList("cbOpt1", effort);
    cbOpt2 = NewList("cbOpt2", effort);
    // The colour code is the position in this list.
    cbBlColor = NewList("cbBlColor", {QStringLiteral("淡蓝色"), QStringLiteral("无    色")});

    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->addRow(QStringLiteral("单位名称："), txtCmpName);
    form->addRow(QStringLiteral("联系方式："), txtLXFS);
    form->addRow(QStringLiteral("型材切割刀口损耗："), txtBlade);
    form->addRow(QStringLiteral("型材尺寸的精确度："), cbJQD);
    form->addRow(QStringLiteral("玻璃尺寸的精确度："), cbBLJQD);
    form->addRow(QStringLiteral("单种型材优化计算时间："), cbOpt1);
    form->addRow(QStringLiteral("单种玻璃优化计算时间："), cbOpt2);
    form->addRow(QStringLiteral("窗型玻璃颜色："), cbBlColor);

    QWidget* page = Page(form, this, "btnSysOK", "btnSysClose", &btnSysOK);
    connect(btnSysOK, &QPushButton::clicked, this, &TfrmSettings::SaveSysSet);
    return page;
}

QWidget* TfrmSettings::BuildFeiYongPage()
{
    static const struct {
        const char* name;
        const char* label;
    } rates[] = {
        {"txtJGF", "加工费："}, {"txtAZF", "安装费："}, {"txtJXF", "机械费："}, {"txtSDF", "水电费："},
        {"txtYSF", "运输费："}, {"txtGLF", "管理费："}, {"txtQTF", "其他："},
    };
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    for (const auto& rate : rates) {
        // The row index equals the field's position in m_fees, which follows the table above and
        // so the FeeColumns order that LoadFeiYong and SaveFeiYong rely on.
        const int row = int(m_fees.size());
        m_fees << NewEdit(rate.name);
        // The labels are UTF-8 byte strings in the table, hence fromUtf8.
        grid->addWidget(new QLabel(QString::fromUtf8(rate.label)), row, 0);
        grid->addWidget(m_fees.last(), row, 1);
        grid->addWidget(new QLabel(QStringLiteral("元/㎡    ")), row, 2);
    }
    grid->setColumnStretch(1, 1);

    QWidget* page = Page(grid, this, "btnFeiOK", "btnFeiClose", &btnFeiOK);
    connect(btnFeiOK, &QPushButton::clicked, this, &TfrmSettings::SaveFeiYong);
    return page;
}

void TfrmSettings::showEvent(QShowEvent* event)
{
    // Runs on every showing, so edits left unsaved when the form was closed are replaced by the
    // stored values.
    LoadFeiYong();
    LoadSysSet();
    QDialog::showEvent(event);
}

void TfrmSettings::LoadFeiYong()
{
    const std::optional<QStringList> rates = LoadFeeRates();
    // With no row, the fields keep what they already hold.
    if (!rates)
        return;
    // value(i) gives an empty string when fewer rates came back than there are fields.
    for (int i = 0; i < m_fees.size(); ++i)
        m_fees[i]->setText(rates->value(i));
}

void TfrmSettings::LoadSysSet()
{
    const std::optional<TSysSetRow> row = LoadSysSetRow();
    if (!row)
        return;
    txtCmpName->setText(row->cmpName);
    txtBlade->setText(row->blade);
    // Stored codes go in directly as list positions.
    cbJQD->setCurrentIndex(row->JQD);
    cbBLJQD->setCurrentIndex(row->BLJQD);
    cbOpt1->setCurrentIndex(row->OptT1);
    cbOpt2->setCurrentIndex(row->OptT2);
    cbBlColor->setCurrentIndex(row->blYs);
    txtLXFS->setText(row->LXFS);
}

void TfrmSettings::SaveSysSet()
{
    // The blade loss is the only number checked on this page, and an empty one passes.
    if (!NonNegativeOrEmpty(txtBlade))
        return;
    TSysSetRow row;
    row.cmpName = txtCmpName->text().trimmed();
    row.blade = txtBlade->text().trimmed();
    row.JQD = cbJQD->currentIndex();
    row.BLJQD = cbBLJQD->currentIndex();
    row.OptT1 = cbOpt1->currentIndex();
    row.OptT2 = cbOpt2->currentIndex();
    row.blYs = cbBlColor->currentIndex();
    row.LXFS = txtLXFS->text().trimmed();
    // A failed store shows nothing here.
    if (StoreSysSetRow(row))
        ShowInfo(kSaved);
}

void TfrmSettings::SaveFeiYong()
{
    // Every fee must be filled in before any is checked as a number, so the empty case of
    // NonNegativeOrEmpty never passes here.
    for (QLineEdit* fee : m_fees)
        if (CheckEmpty(fee, QStringLiteral("不能为空！")))
            return;
    // Fields are checked in order, and the first bad one stops the save with the focus on it.
    QStringList rates;
    for (QLineEdit* fee : m_fees) {
        // "其他" is an adjustment that may lower the price.
        if (!NonNegativeOrEmpty(fee, fee == m_fees.last()))
            return;
        rates << fee->text().trimmed();
    }
    // A failed store leaves the form open and shows no message here.
    if (!StoreFeeRates(rates))
        return;
    ShowInfo(kSaved);
    accept();
}
