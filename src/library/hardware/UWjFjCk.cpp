/*
 * Shows the lines of one set, fixed when the dialog is built, with each item's unit price from
 * OpenSetLinePrices. The page's own "新增" and "删除" stay active, and no buttons are added to them.
 */
#include "library/hardware/UWjFjCk.h"

#include "library/hardware/HardwareStore.h"
#include "library/hardware/SetLinesPage.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmWjFjCk::TfrmWjFjCk(const QString& fjID, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("五金配套附件"));
    pgLines = new TSetLinesPage({{"pjName", QStringLiteral("配件名称"), 150},
                                 {"pjType", QStringLiteral("配件类型"), 120},
                                 {"danwei", QStringLiteral("单位"), 60},
                                 {"price", QStringLiteral("单价"), 70},
                                 {"bz", QStringLiteral("备注"), 220}},
                                OpenSetLinePrices);
    // The stretch keeps the page's two buttons left-aligned.
    pgLines->ButtonRow()->addStretch(1);
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("pcLines"));
    pages->addTab(pgLines, QStringLiteral("配套用量"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    resize(700, 420);

    // Loaded once here. After that the page refreshes itself when lines are added or deleted.
    pgLines->SetSet(fjID);
}
