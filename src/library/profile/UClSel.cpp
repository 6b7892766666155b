/*
 * A dialog for choosing a profile from wdx_scm_xc rows whose xlID matches. Three lists (code, name
 * and a hidden id) are kept at one shared index by Choose. The chosen profile's child rows (parID)
 * fill a tree with a rule text. Profiles load on the first show. OK copies the id, code and name
 * into DbID, Code and Name and sets IsOk. "设置材料" opens the profile library and reloads afterwards.
 */
#include "library/profile/UClSel.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/BandHeader.h"
#include "library/profile/UMtrlXc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmClSel::TfrmClSel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选择材料"));
    chkHas = new QCheckBox(QStringLiteral("有材料"));
    chkHas->setObjectName(QStringLiteral("chkHas"));
    chkHas->setChecked(true);
    chkSame = new QCheckBox(QStringLiteral("材料全部相同"));
    chkSame->setObjectName(QStringLiteral("chkSame"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkHas);
    checks->addWidget(chkSame);
    checks->addStretch(1);

    cbCode = new QComboBox;
    cbCode->setObjectName(QStringLiteral("cbCode"));
    cbName = new QComboBox;
    cbName->setObjectName(QStringLiteral("cbName"));
    cbID = new QComboBox(this);
    cbID->setObjectName(QStringLiteral("cbID"));
    cbID->hide();
    auto* choose = new QHBoxLayout;
    choose->addWidget(new QLabel(QStringLiteral("型材：")));
    choose->addWidget(cbCode, 1);
    choose->addWidget(cbName, 1);

    tlAux = new QTreeWidget;
    tlAux->setObjectName(QStringLiteral("tlAux"));
    tlAux->setRootIsDecorated(false);
    // The tree has four columns: category, code, name and formula.
    tlAux->setColumnCount(colCount);
    tlAux->setHeaderLabels({QStringLiteral("类别"), QStringLiteral("代码"), QStringLiteral("名称"),
                            QStringLiteral("辅材尺寸计算公式")});
    tlAux->setColumnWidth(colCode, 110);
    // The band header groups the first three columns under "基础" and the formula column under "参数".
    auto* bands = new TBandHeader(tlAux, {{QStringLiteral("基础"), {colCate, colCode, colName}},
                                          {QStringLiteral("参数"), {colFormula}}});
    bands->setObjectName(QStringLiteral("bandAux"));

    auto* buttons = new QHBoxLayout;
    auto* btnSet = AddButton(buttons, "btnSet", QStringLiteral("设置材料"));
    buttons->addStretch(1);
    auto* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定(&O)"));
    auto* btnClose = AddButton(buttons, "btnClose", QStringLiteral("关闭(&C)"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addLayout(choose);
    layout->addWidget(bands);
    layout->addWidget(tlAux, 1);
    layout->addLayout(buttons);
    resize(520, 360);

    // Unticking only disables the three lists. Accept still requires an id whether the box is
    // ticked or not.
    connect(chkHas, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox* list : {cbCode, cbName, cbID})
            list->setEnabled(on);
    });
    // Either visible list passes its new index to Choose, which moves the other two to match.
    connect(cbCode, &QComboBox::currentIndexChanged, this, &TfrmClSel::Choose);
    connect(cbName, &QComboBox::currentIndexChanged, this, &TfrmClSel::Choose);
    connect(btnOK, &QPushButton::clicked, this, &TfrmClSel::Accept);
    connect(btnSet, &QPushButton::clicked, this, &TfrmClSel::OpenLibrary);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmClSel::HasMaterial() const { return chkHas->isChecked(); }

bool TfrmClSel::AllSame() const { return chkSame->isChecked(); }

void TfrmClSel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // xlID is read at the first show, so a value assigned after construction but before that show
    // is the one used. Showing the dialog again does not reload.
    if (m_loaded)
        return;
    m_loaded = true;
    LoadProfiles();
}

void TfrmClSel::LoadProfiles()
{
    const TResultSet rs = SysData().OpenQuery(QStringLiteral("SELECT xcID,xcCode,xcName FROM wdx_scm_xc WHERE xlID=:id"),
                                              {{QStringLiteral("id"), xlID}});
    {
        // Signals are blocked so that clearing and filling the lists do not run Choose once per
        // item. Choose runs a single time after the block ends.
        const QSignalBlocker quietCode(cbCode);
        const QSignalBlocker quietName(cbName);
        for (QComboBox* list : {cbCode, cbName, cbID})
            list->clear();
        for (int r = 0; r < rs.RecordCount(); ++r) {
            // Columns are read by position, so 0, 1 and 2 depend on the SELECT order xcID, xcCode,
            // xcName.
            cbID->addItem(rs.Value(r, 0));
            cbCode->addItem(rs.Value(r, 1));
            cbName->addItem(rs.Value(r, 2));
        }
    }
    // Index -1 leaves no entry current, so the id is empty and the tree stays clear.
    Choose(rs.IsEmpty() ? -1 : 0);
}

void TfrmClSel::Choose(int index)
{
    // Each list is blocked while its index is set, so moving cbCode does not re-enter Choose
    // through its own signal. This keeps all three lists on one index.
    for (QComboBox* list : {cbCode, cbName, cbID}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    tlAux->clear();
    const QString id = cbID->currentText();
    if (id.isEmpty())
        return;
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT xcID,xcCode,xcName,length,color,parID,mizh,bihou,xcCate,chVal,zcMin,zcChVal,fcSl "
                       "FROM wdx_scm_xc WHERE parID=:id"),
        {{QStringLiteral("id"), id}});
    // Each child row adds one tree row. For example, zcMin 1200 and fcSl 2 give the text
    // "当主料>=1200时，该料需要 2".
    for (int r = 0; r < rs.RecordCount(); ++r)
        new QTreeWidgetItem(tlAux, {rs.Value(r, QStringLiteral("xcCate")), rs.Value(r, QStringLiteral("xcCode")),
                                    rs.Value(r, QStringLiteral("xcName")),
                                    QStringLiteral("当主料>=%1时，该料需要 %2")
                                        .arg(rs.Value(r, QStringLiteral("zcMin")), rs.Value(r, QStringLiteral("fcSl")))});
}

void TfrmClSel::Accept()
{
    if (cbID->currentText().isEmpty()) {
        ShowInfo(QStringLiteral("请选择材料！"));
        return;
    }
    // The choice is copied into public members before accept, for the caller to read afterwards.
    DbID = cbID->currentText();
    Code = cbCode->currentText();
    Name = cbName->currentText();
    IsOk = true;
    accept();
}

void TfrmClSel::OpenLibrary()
{
    TfrmMtrlXc library(this);
    ShowModal(library);
    // The profiles are reloaded after the library closes, and the selection returns to the first
    // profile.
    LoadProfiles();
}
