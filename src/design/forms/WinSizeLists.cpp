/*
 * Two tabs list the computed sizes: profiles, with accessory rows as children, and glass panes.
 * Each tab has a correction mode. Show fills both trees from the computed lists. The correction
 * button shows the theory and correction columns and enables Save. Save computes actual minus
 * theory for every row, writes all rows inside one InTransaction call with status √, and changes
 * the shown values only when every write succeeded. A hidden ID column links each row to its table
 * row.
 */
#include "design/forms/WinSizeLists.h"

#include "calc/NumberText.h"
#include "data/UnitData.h"
#include "data/forms/GridSizing.h"
#include "design/DrawBase.h"
#include "library/BandHeader.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Columns of lstSize.
enum { szCode, szName, szTheory, szActual, szCorrection, szId, szStatus, szCount };
// Columns of lstBlSize: width and height of each band.
enum {
    // Each size takes two columns, width then height, in the order of the header labels; blCount
    // is the number of columns.
    blTheoryW, blTheoryH, blActualW, blActualH, blCorrectionW, blCorrectionH, blStatus, blId, blCount
};

// The correction button switches between kCorrect and kCancelCorrect as the mode changes.
const QString kCorrect = QStringLiteral("校正参数");
const QString kCancelCorrect = QStringLiteral("取消校正");
const QString kSaveParams = QStringLiteral("保存参数");
// This is the same mark that the UPDATE statements write into stus.
const QString kStored = QStringLiteral("√");

// Every column is at least this wide; code and name as listed.
constexpr int kColumnWidth = 64;

// Each column from 0 to columns−1 gets its listed width or 64; for profiles that gives code 90,
// name 80 and 64 for the rest.
ColumnMinimums Minimums(int columns, const ColumnMinimums& listed = {})
{
    ColumnMinimums minimums;
    for (int c = 0; c < columns; ++c)
        minimums.insert(c, listed.value(c, kColumnWidth));
    return minimums;
}

const ColumnMinimums kProfileMinimums = Minimums(szCount, {{szCode, 90}, {szName, 80}});
const ColumnMinimums kGlassMinimums = Minimums(blCount);

// The name column takes the spare room; the glass list has none.
void FitProfiles(QTreeWidget* tree) { FitColumns(tree, szName, kProfileMinimums); }
void FitGlass(QTreeWidget* tree) { FitColumns(tree, -1, kGlassMinimums); }

QToolButton* Button(const char* name, const QString& text, QHBoxLayout* row)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(b);
    return b;
}

QTreeWidget* Tree(const char* name, const QStringList& headings)
{
    auto* tree = new QTreeWidget;
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderLabels(headings);
    tree->setRootIsDecorated(true);
    // Editing triggers let the user type the actual values that Save compares with theory.
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::SelectedClicked);
    return tree;
}

QWidget* Page(QWidget* top, QTreeWidget* tree, QHBoxLayout* buttons)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    if (top)
        layout->addWidget(top);
    layout->addWidget(tree, 1);
    // The stretch goes after the buttons, which keeps them on the left.
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

// Lengths show with two decimals; the text keeps what the list computed.
QString Shown(const QString& text) { return FixedPointText(TextNumber(text), 2); }

QTreeWidgetItem* LineItem(const TXCSize& line, const QColor& colour)
{
    // Cells follow the sz column order; both lengths show with two decimals and the correction in
    // general number form.
    auto* item = new QTreeWidgetItem(QStringList{line.xcCode, line.xcName, Shown(line.rjLength), Shown(line.length),
                                                 GeneralNumberText(line.val), line.dbID, line.stus});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    for (int c = 0; c < szCount; ++c)
        item->setForeground(c, colour);
    return item;
}

bool Store(const QString& sql, const QVariantMap& values)
{
    // Each value is bound as text; an update counts as done when ExecCommonRows is 0 or more, so a
    // row that matches nothing still counts.
    TsysData& db = SysData();
    db.SetCommonSql(sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        db.SetCommonParam(it.key(), it.value().toString());
    return db.ExecCommonRows() >= 0;
}

// Every item of a tree, children after their parent.
QVector<QTreeWidgetItem*> AllItems(QTreeWidget* tree)
{
    // Only one child level is collected, the same depth that Show builds; the order is the order
    // in which corrections and updates are indexed.
    QVector<QTreeWidgetItem*> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        items << top;
        for (int c = 0; c < top->childCount(); ++c)
            items << top->child(c);
    }
    return items;
}

} // namespace

TWinSizeLists::TWinSizeLists(QWidget* parent) : QTabWidget(parent)
{
    addTab(MakeProfilePage(), QStringLiteral("型材尺寸"));
    addTab(MakeGlassPage(), QStringLiteral("玻璃尺寸"));
}

QWidget* TWinSizeLists::MakeProfilePage()
{
    lstSize = Tree("lstSize", {QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("理论值"),
                               QStringLiteral("实际值"), QStringLiteral("校正值"), QStringLiteral("ID"),
                               QStringLiteral("状态")});
    // Theory and correction are shown only in correction mode; the ID always stays hidden.
    for (int c : {szTheory, szCorrection, szId})
        lstSize->setColumnHidden(c, true);
    FitProfiles(lstSize);
    auto* buttons = new QHBoxLayout;
    ToolButton13 = Button("ToolButton13", kCorrect, buttons);
    ToolButton14 = Button("ToolButton14", kSaveParams, buttons);
    // Save stays off until correction mode is on.
    ToolButton14->setEnabled(false);
    connect(ToolButton13, &QToolButton::clicked, this, &TWinSizeLists::ToggleProfiles);
    connect(ToolButton14, &QToolButton::clicked, this, &TWinSizeLists::SaveProfiles);
    return Page(nullptr, lstSize, buttons);
}

QWidget* TWinSizeLists::MakeGlassPage()
{
    const QString w = QStringLiteral("宽");
    const QString h = QStringLiteral("高");
    lstBlSize = Tree("lstBlSize", {w, h, w, h, w, h, QStringLiteral("状态"), QStringLiteral("ID")});
    lstBlSize->setRootIsDecorated(false);
    for (int c : {blTheoryW, blTheoryH, blCorrectionW, blCorrectionH, blId})
        lstBlSize->setColumnHidden(c, true);
    FitGlass(lstBlSize);
    // The band header puts each width and height pair under one label.
    auto* bands = new TBandHeader(lstBlSize, {{QStringLiteral("理论值"), {blTheoryW, blTheoryH}},
                                              {QStringLiteral("实际值"), {blActualW, blActualH}},
                                              {QStringLiteral("校正值"), {blCorrectionW, blCorrectionH}},
                                              {QStringLiteral("状态"), {blStatus}}});
    bands->setObjectName(QStringLiteral("lstBlSizeBands"));
    auto* buttons = new QHBoxLayout;
    tlBlJZ = Button("tlBlJZ", kCorrect, buttons);
    tlBlCS = Button("tlBlCS", kSaveParams, buttons);
    tlBlCS->setEnabled(false);
    connect(tlBlJZ, &QToolButton::clicked, this, &TWinSizeLists::ToggleGlass);
    connect(tlBlCS, &QToolButton::clicked, this, &TWinSizeLists::SaveGlass);
    return Page(bands, lstBlSize, buttons);
}

void TWinSizeLists::Show(const TXCSizeArr& lines, const TBolis& panes)
{
    lstSize->clear();
    for (const TXCSzArr& line : lines) {
        // A profile with accessories shows in red and its accessory rows in green; a profile
        // without accessories shows in black.
        QTreeWidgetItem* item = LineItem(line.ZC, line.FC.isEmpty() ? Qt::black : Qt::red);
        for (const TXCSize& aux : line.FC)
            item->addChild(LineItem(aux, DrawColour::Green));
        lstSize->addTopLevelItem(item);
    }
    lstSize->expandAll();
    FitProfiles(lstSize);

    lstBlSize->clear();
    for (const TBoli& pane : panes) {
        // Columns hold the theory size rjL and rjW, the actual size L and W, then the corrections
        // wVal and hVal.
        auto* item = new QTreeWidgetItem(QStringList{Shown(pane.rjL), Shown(pane.rjW), Shown(pane.L), Shown(pane.W),
                                                     pane.wVal, pane.hVal, pane.stus, pane.ID});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        lstBlSize->addTopLevelItem(item);
    }
    lstBlSize->expandAll();
    FitGlass(lstBlSize);
}

void TWinSizeLists::ToggleProfiles()
{
    IsDown = !IsDown;
    lstSize->setColumnHidden(szTheory, !IsDown);
    lstSize->setColumnHidden(szCorrection, !IsDown);
    FitProfiles(lstSize);
    ToolButton13->setText(IsDown ? kCancelCorrect : kCorrect);
    ToolButton14->setEnabled(IsDown);
}

void TWinSizeLists::ToggleGlass()
{
    IsDown2 = !IsDown2;
    for (int c : {blTheoryW, blTheoryH, blCorrectionW, blCorrectionH})
        lstBlSize->setColumnHidden(c, !IsDown2);
    FitGlass(lstBlSize);
    tlBlJZ->setText(IsDown2 ? kCancelCorrect : kCorrect);
    tlBlCS->setEnabled(IsDown2);
}

void TWinSizeLists::SaveProfiles()
{
    const QVector<QTreeWidgetItem*> items = AllItems(lstSize);
    QStringList corrections;
    // Each correction is actual minus theory; for example, actual 1200 and theory 1195.5 give 4.5.
    // Accessory rows are included.
    for (QTreeWidgetItem* item : items)
        corrections << GeneralNumberText(TextNumber(item->text(szActual)) - TextNumber(item->text(szTheory)));
    // The first row that fails stops the loop and makes stored false, and then the shown rows keep
    // their old values.
    const bool stored = SysData().InTransaction([&] {
        for (int i = 0; i < items.size(); ++i) {
            if (!Store(QStringLiteral("UPDATE wdx_cl_sel SET val=:val,stus='√' WHERE ID=:ID"),
                       {{QStringLiteral("val"), corrections[i]}, {QStringLiteral("ID"), items[i]->text(szId)}}))
                return false;
        }
        return true;
    });
    if (!stored)
        return;
    // The shown values change only after every row was written.
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setText(szCorrection, corrections[i]);
        items[i]->setText(szStatus, kStored);
    }
    ShowInfo(QStringLiteral("校正成功！"));
}

void TWinSizeLists::SaveGlass()
{
    const QVector<QTreeWidgetItem*> items = AllItems(lstBlSize);
    QVector<QPair<QString, QString>> corrections;
    for (QTreeWidgetItem* item : items)
        corrections.append(
            {GeneralNumberText(TextNumber(item->text(blActualW)) - TextNumber(item->text(blTheoryW))),
             GeneralNumberText(TextNumber(item->text(blActualH)) - TextNumber(item->text(blTheoryH)))});
    const bool stored = SysData().InTransaction([&] {
        for (int i = 0; i < items.size(); ++i) {
            if (!Store(QStringLiteral("UPDATE wdx_cl_boli SET wVal=:wVal,hVal=:hVal,stus='√' WHERE ID=:ID"),
                       {{QStringLiteral("wVal"), corrections[i].first},
                        {QStringLiteral("hVal"), corrections[i].second},
                        {QStringLiteral("ID"), items[i]->text(blId)}}))
                return false;
        }
        return true;
    });
    if (!stored)
        return;
    // As for profiles, the shown corrections and status change only after every write succeeded.
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setText(blCorrectionW, corrections[i].first);
        items[i]->setText(blCorrectionH, corrections[i].second);
        items[i]->setText(blStatus, kStored);
    }
    ShowInfo(QStringLiteral("校正成功！"));
}
