/*
 * Builds the scheme bar: a visible names combo, a hidden ids combo kept at the same index, and a
 * "操作" push button whose menu raises CommandTriggered with the entry's Command. Show refills both
 * lists from a SchemeList while m_filling mutes SchemeChosen, so only the user's own changes reach
 * listeners. CurrentId reads the hidden id twin, and DeleteCurrentScheme asks for confirmation
 * before TClOpt deletes.
 */
#include "calc/forms/SchemeBar.h"

#include "calc/UNuvekClOpt.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

TSchemeBar::TSchemeBar(QWidget* parent) : QWidget(parent)
{
    cbFaName = new QComboBox;
    cbFaName->setObjectName(QStringLiteral("cbFaName"));
    cbFaName->setMinimumWidth(180);
    // Parented to this so it has an owner, although it is never put into the layout.
    cbFaID = new QComboBox(this);
    cbFaID->setObjectName(QStringLiteral("cbFaID"));
    cbFaID->hide();
    btnOpt = new QPushButton(QStringLiteral("操作"));
    btnOpt->setObjectName(QStringLiteral("btnOpt"));

    auto* menu = new QMenu(btnOpt);
    menu->setObjectName(QStringLiteral("pmOpt"));
    // The table sets menu order, object names and separators; each of the five Command values
    // appears once, so every slot of m_actions is filled.
    const struct {
        Command command;
        const char* name;
        const char* text;
        bool separatorAfter;
    } entries[] = {
        {SaveFa, "actSaveFa", "保存方案", false}, {AddFa, "actAddFa", "新增方案", true},
        {SetDef, "actSetDef", "设为默认", true},   {DelFa, "actDelFa", "删除方案", false},
        {ClearCls, "actClearCls", "清空材料", false},
    };
    for (const auto& e : entries) {
        QAction* action = menu->addAction(QString::fromUtf8(e.text));
        action->setObjectName(QString::fromLatin1(e.name));
        // Copied into a local so the lambda captures the value; `e` refers into a table that is
        // gone once the constructor returns.
        const Command command = e.command;
        connect(action, &QAction::triggered, this, [this, command] { emit CommandTriggered(command); });
        m_actions[command] = action;
        if (e.separatorAfter)
            menu->addSeparator();
    }
    btnOpt->setMenu(menu);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("选料方案：    ")));
    layout->addWidget(cbFaName, 1);
    layout->addWidget(btnOpt);

    // Every index change, including those made by Show, moves the id twin along; only the ones
    // outside Show emit SchemeChosen.
    connect(cbFaName, &QComboBox::currentIndexChanged, this, [this](int index) {
        cbFaID->setCurrentIndex(index);
        if (!m_filling)
            emit SchemeChosen();
    });
}

void TSchemeBar::Show(const SchemeList& list)
{
    // The refill and the two setCurrentIndex calls all fire currentIndexChanged, which must not
    // count as the user choosing a scheme.
    m_filling = true;
    FillComboPair(cbFaID, cbFaName, list.cbID, list.cbName);
    cbFaID->setCurrentIndex(list.ItemIndex);
    cbFaName->setCurrentIndex(list.ItemIndex);
    m_filling = false;
}

QString TSchemeBar::CurrentId() const { return cbFaID->currentText(); }

bool TSchemeBar::DeleteCurrentScheme() const
{
    const QString scheme = CurrentId();
    // Short-circuit order: an empty id returns false without asking, and a refused confirmation
    // returns false without calling DelFa.
    return !scheme.isEmpty() && AskConfirm(QStringLiteral("确定要删除该方案吗？")) && TClOpt().DelFa(scheme);
}
