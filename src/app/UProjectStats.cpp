/*
 * Builds a two-group statistics tree with starting values plus a footer label, and later writes
 * one costing into those rows by position. The constructor keeps the group items m_area and m_fees
 * so that Show can reach each value row by its child index. The 【面积】 rows follow AreaRow, and the
 * fee rows are made from FeeLabels and filled in order from costing.Fees. The fee total goes both
 * to the 【费用总计】 group row and to the footer.
 */
#include "app/UProjectStats.h"

#include "calc/ProjectCosting.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Child indexes under m_area. They must match the order of the AddRow calls in the constructor;
// for example, child(GlassArea) is child 1, the "玻璃面积" row.
enum AreaRow { WindowArea, GlassArea, ProfileWeight, ProfileCost, HardwareCost };

} // namespace

TProjectStats::TProjectStats(QWidget* parent) : QWidget(parent)
{
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("tvStats"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("参数"), QStringLiteral("值")});
    // Column 1 holds numbers. The header is right-aligned here and every row is right-aligned in
    // AddRow, so values line up under their heading.
    m_tree->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    QHeaderView* header = m_tree->header();
    // The label column takes all spare width and the value column stays as wide as its text. With
    // stretchLastSection off, the value column does not widen as well.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);

    // The values a project shows before it is first costed.
    m_area = AddRow(nullptr, QStringLiteral("【面积】"), {});
    AddRow(m_area, QStringLiteral("生产面积"), QStringLiteral("0.0㎡"));
    AddRow(m_area, QStringLiteral("玻璃面积"), QStringLiteral("0.0㎡"));
    AddRow(m_area, QStringLiteral("型材总重"), QStringLiteral("0.0㎏"));
    AddRow(m_area, QStringLiteral("型材总价"), QStringLiteral("0.0"));
    // The hardware row starts with an empty value, unlike its siblings, until Show writes a figure
    // into it.
    AddRow(m_area, QStringLiteral("配件总价"), {});
    // The fee group row carries the fee total in its own value column, next to its label.
    m_fees = AddRow(nullptr, QStringLiteral("【费用总计】"), QStringLiteral("0.0"));
    for (const QString& label : FeeLabels())
        AddRow(m_fees, label, QStringLiteral("0.0"));
    m_tree->expandAll();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the tree all extra height, so the footer keeps only its natural height at
    // the bottom.
    layout->addWidget(m_tree, 1);
    layout->addWidget(BuildFooter());
}

QWidget* TProjectStats::BuildFooter()
{
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("tvStatsFooter"));
    // With background filling on and the Button palette role, the footer is drawn as a band that
    // stands apart from the tree above it.
    footer->setAutoFillBackground(true);
    footer->setBackgroundRole(QPalette::Button);
    auto* label = new QLabel(QStringLiteral("合计"));
    label->setObjectName(QStringLiteral("lblStatsSum"));
    m_footerValue = new QLabel(QStringLiteral("0.0"));
    m_footerValue->setObjectName(QStringLiteral("lblStatsSumValue"));
    m_footerValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(label);
    row->addWidget(m_footerValue, 1);
    return footer;
}

QTreeWidgetItem* TProjectStats::AddRow(QTreeWidgetItem* parent, const QString& label, const QString& value)
{
    // Top-level rows must be attached to the tree itself and child rows to their group item, so
    // the constructor can pass nullptr for the two groups.
    auto* item = parent ? new QTreeWidgetItem(parent, {label, value}) : new QTreeWidgetItem(m_tree, {label, value});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void TProjectStats::Show(const TProjectCosting& costing)
{
    m_area->child(WindowArea)->setText(1, FormatArea(costing.WindowArea));
    m_area->child(GlassArea)->setText(1, FormatArea(costing.GlassArea));
    m_area->child(ProfileWeight)->setText(1, FormatWeight(costing.ProfileWeight));
    m_area->child(ProfileCost)->setText(1, FormatMoney(costing.ProfileCost));
    m_area->child(HardwareCost)->setText(1, FormatMoney(costing.HardwareCost));
    // Fee i is written to the i-th child of m_fees, which is the row created from the i-th fee
    // label.
    for (int i = 0; i < costing.Fees.size(); ++i)
        m_fees->child(i)->setText(1, FormatFee(costing.Fees[i]));
    m_fees->setText(1, FormatFee(costing.FeeTotal()));
    m_footerValue->setText(FormatFee(costing.FeeTotal()));
}
