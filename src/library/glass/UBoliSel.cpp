/*
 * A dialog for picking a glass category from wdx_scm_boliCate. The visible name list drives a
 * hidden id list by index. OK refuses an empty id, then sets IsOk and accepts. Callers read
 * CateID, CateName and HasYt afterwards.
 */
#include "library/glass/UBoliSel.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBoliSel::TfrmBoliSel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择玻璃（门花）"));

    cbName = new QComboBox;
    cbName->setObjectName(QStringLiteral("cbName"));
    cbName->setMinimumWidth(200);
    // cbID is parented to the dialog but never placed in a layout, so it stays hidden. It holds
    // the ids in the same order as cbName holds the names, which is why the two are tied by index
    // alone.
    cbID = new QComboBox(this);
    cbID->setObjectName(QStringLiteral("cbID"));
    cbID->hide();
    chkHasYt = new QCheckBox(QStringLiteral("有玻璃材料"));
    chkHasYt->setObjectName(QStringLiteral("chkHasYt"));
    chkHasYt->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("玻璃："), cbName);
    form->addRow(QString(), chkHasYt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定"));
    btnOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    QStringList ids;
    QStringList names;
    SysData().FillPairLists(ids, names, QStringLiteral("wdx_scm_boliCate"), QStringLiteral("cateID"),
                            QStringLiteral("cateName"), QStringLiteral("1=1"));
    FillComboPair(cbID, cbName, ids, names);

    // The link runs one way only, from name to id. Changing cbID by itself never moves cbName.
    connect(cbName, &QComboBox::currentIndexChanged, cbID, &QComboBox::setCurrentIndex);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBoliSel::OkClicked);
}

QString TfrmBoliSel::CateID() const { return cbID->currentText(); }

QString TfrmBoliSel::CateName() const { return cbName->currentText(); }

bool TfrmBoliSel::HasYt() const { return chkHasYt->isChecked(); }

void TfrmBoliSel::OkClicked()
{
    // The id is empty when the category query returned no rows, so OK cannot accept with nothing
    // chosen.
    if (cbID->currentText().isEmpty()) {
        ShowInfo(QStringLiteral("请选择材料！"));
        return;
    }
    IsOk = true;
    accept();
}
