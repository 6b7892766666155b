/*
 * Lists projects in a read-only grid whose columns come from kColumns, and keeps the displayed
 * result set in m_rows. Every list change goes through ShowRows, so grid row r always shows record
 * r of m_rows, and CurrentRow maps the selection back to a record. Typing in the key field
 * searches again on each change, and a successful edit or delete runs the search again so the grid
 * matches the database. Open copies the chosen id and name into the public fields before
 * accepting.
 */
#include "app/UProjects.h"

#include "app/ProjectStore.h"
#include "app/UProEdit.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

namespace {

// One grid column: the record field it shows, its heading, and its starting width in pixels.
struct GridColumn {
    const char* field;
    const char* heading;
    int width;
};

// Entries appear as columns in this order, and the grid's column count is taken from this array's
// size.
const GridColumn kColumns[] = {
    {"proCode", " 工程代码", 100}, {"proName", "工程名称", 180}, {"custName", "客户名称", 150},
    {"LXR", "联系人", 80},         {"LXDH", "联系电话", 120},    {"KHDZ", "地址", 190},
    {"begDt", "开工日期", 100},    {"endDt", "完工日期", 100},
};

} // namespace

TfrmProjects::TfrmProjects(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("打开工程"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("关键字：")));
    txtKey = new QLineEdit;
    txtKey->setObjectName(QStringLiteral("txtKey"));
    txtKey->setMaximumWidth(240);
    top->addWidget(txtKey);
    top->addStretch(1);
    QPushButton* btnEdit = AddButton(top, "btnEdit", QStringLiteral("编辑"));
    QPushButton* btnDelete = AddButton(top, "btnDelete", QStringLiteral("删除"));
    QPushButton* btnOpen = AddButton(top, "btnOpen", QStringLiteral("打开"));
    // As the default button, Open answers the Enter key in the dialog.
    btnOpen->setDefault(true);

    grdProjects = new QTableWidget(0, int(std::size(kColumns)));
    grdProjects->setObjectName(QStringLiteral("grdProjects"));
    grdProjects->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProjects->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdProjects->setAlternatingRowColors(true);
    grdProjects->verticalHeader()->hide();
    grdProjects->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        grdProjects->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColumns[c].heading)));
        grdProjects->setColumnWidth(c, kColumns[c].width);
    }

    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    lblCount = new QLabel;
    lblCount->setObjectName(QStringLiteral("lblCount"));
    status->addWidget(lblCount, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdProjects, 1);
    layout->addWidget(status);
    layout->setContentsMargins(8, 8, 8, 0);
    resize(1080, 520);

    // textChanged fires on every keystroke, so each edit of the key runs a new search with the
    // trimmed text.
    connect(txtKey, &QLineEdit::textChanged, this, &TfrmProjects::Search);
    connect(btnOpen, &QPushButton::clicked, this, &TfrmProjects::OpenClicked);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmProjects::EditClicked);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmProjects::DeleteClicked);

    // The dialog opens listing all projects before any key is typed.
    ShowRows(OpenAllProjects());
}

void TfrmProjects::ShowRows(const TResultSet& rows)
{
    // m_rows is replaced together with the cells, so CurrentRow and the button handlers read the
    // same record the user sees.
    m_rows = rows;
    // clearContents keeps the headings. setRowCount then trims or extends the grid to exactly one
    // row per record.
    grdProjects->clearContents();
    grdProjects->setRowCount(rows.RecordCount());
    for (int r = 0; r < rows.RecordCount(); ++r)
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            grdProjects->setItem(r, c, new QTableWidgetItem(rows.Value(r, QString::fromLatin1(kColumns[c].field))));
    // Like a data grid, a non-empty list always has a current project.
    if (rows.RecordCount() > 0)
        grdProjects->selectRow(0);
    lblCount->setText(QStringLiteral("满足条件的工程数量：%1").arg(rows.RecordCount()));
}

void TfrmProjects::Search()
{
    ShowRows(SearchProjects(txtKey->text().trimmed()));
}

int TfrmProjects::CurrentRow() const
{
    const int row = grdProjects->currentRow();
    // currentRow is -1 when no cell is current, and any row outside m_rows is treated as no
    // current project as well.
    return row >= 0 && row < m_rows.RecordCount() ? row : -1;
}

void TfrmProjects::OpenClicked()
{
    const int row = CurrentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("请选择要打开的工程！"));
        return;
    }
    // These are set before accept so the caller can read them once the modal dialog returns.
    proID = m_rows.Value(row, QStringLiteral("proID"));
    proName = m_rows.Value(row, QStringLiteral("proName"));
    accept();
}

void TfrmProjects::EditClicked()
{
    const int row = CurrentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("请先选择工程！！"));
        return;
    }
    // The edit dialog gets the id of the record to update separately, and SetFields fills the form
    // from the selected record.
    TfrmProEdit dlg(this);
    dlg.proID = m_rows.Value(row, QStringLiteral("proID"));
    dlg.SetFields(ProjectFromRow(m_rows, row));
    ShowModal(dlg);
    // After a saved edit, searching again with the same key shows the new values, and row 0
    // becomes current again.
    if (dlg.isOk)
        Search();
}

void TfrmProjects::DeleteClicked()
{
    // A list that could not be read has no rows to choose from.
    if (!m_rows.IsOpen()) {
        ShowInfo(QStringLiteral("请选择要删除的记录！"));
        return;
    }
    if (!AskConfirm(QStringLiteral("确定要删除选择的记录吗？删除后无法恢复！")))
        return;
    // The current row is read only after the user confirms.
    const int row = CurrentRow();
    const QString id = row < 0 ? QString() : m_rows.Value(row, QStringLiteral("proID"));
    // After a successful delete, searching again drops the removed project from the grid.
    if (DeleteProject(id))
        Search();
}
