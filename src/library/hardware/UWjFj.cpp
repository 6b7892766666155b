/*
 * The hardware set editor. A grid of sets sits on the left and a TSetLinesPage fed by OpenSetLines
 * on the right. A change of current row in grdFj runs ShowLines, which retitles the lines tab and
 * hands the set's fjID to the page. Sets are added and edited through TRecordDialog with
 * HardwareSetFields and the HardwareStore insert and update functions. After each success the set
 * grid is reloaded. An extra button in the lines row opens the item list.
 */
#include "library/hardware/UWjFj.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/common/RecordDialog.h"
#include "library/common/RecordGrid.h"
#include "library/hardware/HardwareStore.h"
#include "library/hardware/SetLinesPage.h"
#include "library/hardware/UWuJin.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kFjID = QStringLiteral("fjID");
const QString kFjName = QStringLiteral("fjName");

} // namespace

QVector<TRecordField> HardwareSetFields()
{
    // There is a single required field bound to fjName. Its message is shown when the field is
    // left empty, and it has no initial text.
    return {{"txtFjName", kFjName, QStringLiteral("配套名称："), QStringLiteral("请输入配套名称！"), {}}};
}

TfrmWjFj::TfrmWjFj(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("五金配套附件"));

    auto* setsPage = new QWidget;
    auto* setButtons = new QHBoxLayout;
    QPushButton* btnFjAdd = AddButton(setButtons, "btnFjAdd", QStringLiteral("新增"));
    QPushButton* btnFjEdit = AddButton(setButtons, "btnFjEdit", QStringLiteral("编辑"));
    QPushButton* btnFjDel = AddButton(setButtons, "btnFjDel", QStringLiteral("删除"));
    setButtons->addStretch(1);
    grdFj = new TRecordGrid("grdFj", {{"fjName", QStringLiteral("配套名称"), 200}});
    auto* setsLayout = new QVBoxLayout(setsPage);
    setsLayout->setContentsMargins(4, 4, 4, 4);
    setsLayout->addLayout(setButtons);
    setsLayout->addWidget(grdFj, 1);
    auto* pcFj = new QTabWidget;
    pcFj->setObjectName(QStringLiteral("pcFj"));
    pcFj->addTab(setsPage, QStringLiteral("配套名称"));

    // These column keys match the names OpenSetLines selects. OpenSetLines is passed as the page's
    // Opener.
    pgLines = new TSetLinesPage({{"pjName", QStringLiteral("配件名称"), 130},
                                 {"pjType", QStringLiteral("规格型号"), 110},
                                 {"wjCount", QStringLiteral("用量"), 50},
                                 {"danwei", QStringLiteral("单位"), 50},
                                 {"bz", QStringLiteral("说明"), 200}},
                                OpenSetLines);
    // The button is appended after the page's own "新增" and "删除". The stretch that follows keeps
    // the whole row left-aligned.
    QPushButton* btnWuJin = AddButton(pgLines->ButtonRow(), "btnWuJin", QStringLiteral("编辑五金材料数据"));
    btnWuJin->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    pgLines->ButtonRow()->addStretch(1);
    pcLines = new QTabWidget;
    pcLines->setObjectName(QStringLiteral("pcLines"));
    // The tab title starts empty and is filled from the set name once a set is current.
    pcLines->addTab(pgLines, QString());

    auto* split = new QSplitter;
    split->addWidget(pcFj);
    split->addWidget(pcLines);
    // Only the lines pane has a stretch factor, so extra width from resizing the window goes to
    // the lines.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(900, 500);

    connect(grdFj, &TRecordGrid::CurrentChanged, this, &TfrmWjFj::ShowLines);
    connect(btnFjAdd, &QPushButton::clicked, this, &TfrmWjFj::AddSet);
    connect(btnFjEdit, &QPushButton::clicked, this, &TfrmWjFj::EditSet);
    connect(btnFjDel, &QPushButton::clicked, this, &TfrmWjFj::DeleteSet);
    connect(btnWuJin, &QPushButton::clicked, this, &TfrmWjFj::EditItems);

    LoadSets();
}

void TfrmWjFj::LoadSets(int current)
{
    grdFj->ShowRows(OpenHardwareSets(), current);
}

void TfrmWjFj::ShowLines()
{
    // The title changes only when a row is current. The lines are refreshed from
    // CurrentValue(kFjID) either way.
    if (grdFj->HasCurrent())
        pcLines->setTabText(0, grdFj->CurrentValue(kFjName));
    pgLines->SetSet(grdFj->CurrentValue(kFjID));
}

void TfrmWjFj::AddSet()
{
    TRecordDialog dlg(QStringLiteral("五金配套表"), HardwareSetFields(), InsertHardwareSet, {}, this);
    if (RunRecordDialog(dlg))
        LoadSets(grdFj->rowCount());
}

void TfrmWjFj::EditSet()
{
    if (!grdFj->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要修改记录！"));
        return;
    }
    TRecordDialog dlg(QStringLiteral("五金配套"), HardwareSetFields(), UpdateHardwareSet, {}, this);
    // SetRow pre-fills the field from the current row and keeps fjID as the key, which
    // UpdateHardwareSet needs for its WHERE clause.
    dlg.SetRow(grdFj->CurrentFields(), kFjID);
    if (RunRecordDialog(dlg))
        LoadSets(grdFj->CurrentRecord());
}

void TfrmWjFj::DeleteSet()
{
    if (!grdFj->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    // Only a set with no listed lines can be deleted from here.
    if (pgLines->HasLines()) {
        ShowInfo(QStringLiteral("当前配套有五金用量数据，不能删除！"));
        return;
    }
    if (!AskConfirm(QStringLiteral("确定要删除选择的记录吗？")))
        return;
    // Lines whose item is gone are not listed, yet belong to the set: they go with it.
    if (DeleteHardwareSet(grdFj->CurrentValue(kFjID)))
        LoadSets(grdFj->CurrentRecord());
}

void TfrmWjFj::EditItems()
{
    TfrmWuJin dlg(this);
    // The lines reload only after the modal item list has closed.
    ShowModal(dlg);
    // Names and units of the listed lines may have changed.
    pgLines->Reload();
}
