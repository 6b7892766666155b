/*
 * A widget that lists the lines of one hardware set through the Opener it is given. SetSet chooses
 * the set and starts at the first row. Reload queries again and keeps the current row. "新增" opens
 * TfrmWjYladd, and every LineStored it emits triggers a Reload. "删除" removes the current line by
 * its ptID.
 */
#include "library/hardware/SetLinesPage.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/hardware/HardwareStore.h"
#include "library/hardware/UWjYladd.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSetLinesPage::TSetLinesPage(const QVector<TGridColumn>& columns, Opener open, QWidget* parent)
    : QWidget(parent), m_open(std::move(open))
{
    m_buttons = new QHBoxLayout;
    QPushButton* btnLineAdd = AddButton(m_buttons, "btnLineAdd", QStringLiteral("新增"));
    QPushButton* btnLineDel = AddButton(m_buttons, "btnLineDel", QStringLiteral("删除"));
    grdLines = new TRecordGrid("grdLines", columns);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(m_buttons);
    layout->addWidget(grdLines, 1);

    connect(btnLineAdd, &QPushButton::clicked, this, &TSetLinesPage::AddLines);
    connect(btnLineDel, &QPushButton::clicked, this, &TSetLinesPage::DeleteLine);
}

void TSetLinesPage::SetSet(const QString& fjID)
{
    m_fjID = fjID;
    Show(0);
}

void TSetLinesPage::Reload()
{
    Show(grdLines->CurrentRecord());
}

void TSetLinesPage::Show(int current)
{
    // With no set chosen, an empty result set is shown and the opener is not called.
    grdLines->ShowRows(m_fjID.isEmpty() ? TResultSet() : m_open(m_fjID), current);
}

void TSetLinesPage::AddLines()
{
    if (m_fjID.isEmpty()) {
        ShowInfo(QStringLiteral("请选择要添加五金配件的配套名称！"));
        return;
    }
    TfrmWjYladd dlg(m_fjID, this);
    // The quantity dialog stays open across several lines, so the list refreshes after each stored
    // line instead of waiting for the dialog to close.
    connect(&dlg, &TfrmWjYladd::LineStored, this, &TSetLinesPage::Reload);
    ShowModal(dlg);
}

void TSetLinesPage::DeleteLine()
{
    if (!grdLines->HasCurrent()) {
        ShowInfo(QStringLiteral("请选择要删除的五金配套信息！"));
        return;
    }
    if (!AskConfirm(QStringLiteral("确定要删除五金配件吗?")))
        return;
    // ptID has to be one of the opener's columns. Both openers in HardwareStore select it.
    if (DeleteSetLine(grdLines->CurrentValue(QStringLiteral("ptID"))))
        Reload();
}
