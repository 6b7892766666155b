/*
 * Shows a frame template with its parameter rows and the profiles of a frame scheme for each side,
 * and on "确定(&O)" turns them into the outline and profile list it hands back. On the first show it
 * reads the template row of gjID, decodes it into a TFrame for the preview, fills the parameter
 * grid, and loads the schemes for gjID and xlID together with the current scheme's profiles. Later
 * shows load nothing. Scheme bar commands go through TClOpt and then reload the bar or the profile
 * grid. OK checks the scheme, sizes the outline, offers to save unsaved picks and requires a
 * profile on every side before writing the results.
 */
#include "design/forms/UFrmPrms.h"

#include "calc/UNuvekClOpt.h"
#include "calc/forms/SchemeGridView.h"
#include "calc/forms/UName2.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/FrameTemplate.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/Pickers.h"
#include "design/forms/TemplateKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace {

// Frame schemes are kind 1 and keep their profiles in list 1.
const QString kFlag = QStringLiteral("1");
const QString kList = QStringLiteral("1");

// Columns of sgPrms: the name cells are made read-only in LoadTemplate, and only the value cells
// are edited.
enum { colName, colValue };

// The parameter grid: Enter on a value moves on to the value of the next
// row. While a value is typed, the editor commits first and the move follows
// its closing.
class TParamGrid : public QTableWidget {
public:
    TParamGrid() : QTableWidget(0, 2)
    {
        connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    // The delegate closes with SubmitModelCache when Enter ends an edit, and it
                    // commits the value before that, so the move comes after the value is written.
                    // Escape and leaving the cell give other hints and leave the current cell
                    // where it is.
                    if (hint == QAbstractItemDelegate::SubmitModelCache)
                        MoveDown();
                });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // While an editor is open, Enter goes through the delegate path above instead, so a single
        // Enter moves only one row.
        if (enter && state() != EditingState)
            MoveDown();
        else
            QTableWidget::keyPressEvent(event);
    }

private:
    void MoveDown()
    {
        // On the last row Enter stays put. The column is always set to the value column, so Enter
        // on a name cell jumps to the next row's value.
        if (currentRow() + 1 < rowCount())
            setCurrentCell(currentRow() + 1, colValue);
    }
};

} // namespace

TfrmFrmPrms::TfrmFrmPrms(QWidget* parent) : QDialog(parent)
{
    // This is the default picker. Because lstCl's picker calls through this member when a side is
    // picked, a replacement the caller sets later still takes effect.
    pickProfile = [this](const QString& xlID, const QString& role) { return AskProfile(this, xlID, role); };
    setWindowTitle(QStringLiteral("外框参数设置"));

    txtW = new QLineEdit(QStringLiteral("1500"));
    txtW->setObjectName(QStringLiteral("txtW"));
    txtH = new QLineEdit(QStringLiteral("1500"));
    txtH->setObjectName(QStringLiteral("txtH"));
    // The caller puts its window's size here: a frame of another size would
    // be cut and listed for a window that is not there.
    for (QLineEdit* size : {txtW, txtH}) {
        size->setReadOnly(true);
        size->setToolTip(QStringLiteral("外框尺寸即窗型尺寸，请在窗型设计中修改"));
    }
    auto* sizes = new QFormLayout;
    sizes->addRow(QStringLiteral("宽："), txtW);
    sizes->addRow(QStringLiteral("高："), txtH);

    imgFrame = new TCanvasPanel("imgFrame", QSize(200, 200));
    imgFrame->paint = [this](TCanvas& canvas) { frame.Draw(canvas, true, true); };
    // The side labels stand left of and above the frame.
    imgFrame->SetPaintOffset(QPoint(12, 12));

    sgPrms = new TParamGrid;
    sgPrms->setObjectName(QStringLiteral("sgPrms"));
    sgPrms->setHorizontalHeaderLabels({QStringLiteral("参数"), QStringLiteral("值")});
    sgPrms->horizontalHeader()->setStretchLastSection(true);
    // AnyKeyPressed lets typing on a value cell start an edit at once.
    sgPrms->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    sgPrms->setMinimumWidth(180);

    barFa = new TSchemeBar;
    lstCl = new TSchemeGridView("lstCl");
    // xlID is read when the pick happens, not when the form is built. With no picker set, the
    // default result counts as not confirmed.
    lstCl->SetPicker([this] { return pickProfile ? pickProfile(xlID, QStringLiteral("框料")) : TPickedProfile{}; });

    auto* left = new QVBoxLayout;
    left->addWidget(imgFrame);
    left->addLayout(sizes);
    left->addWidget(sgPrms, 1);
    auto* materials = new QWidget;
    auto* right = new QVBoxLayout(materials);
    right->addWidget(barFa);
    right->addWidget(lstCl, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(materials, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定(&O)"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(720, 460);

    // Choosing another scheme reloads the profile grid from that scheme.
    connect(barFa, &TSchemeBar::SchemeChosen, this, &TfrmFrmPrms::LoadCls);
    connect(barFa, &TSchemeBar::CommandTriggered, this, &TfrmFrmPrms::RunCommand);
    connect(btnOK, &QPushButton::clicked, this, &TfrmFrmPrms::OkClicked);
}

void TfrmFrmPrms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show loads anything, so reopening the form keeps what the user typed and
    // picked. xlID and gjID must be set before that first show.
    if (m_loaded)
        return;
    m_loaded = true;
    LoadTemplate();
    LoadFa();
    LoadCls();
}

void TfrmFrmPrms::LoadTemplate()
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT GJID,GJName,GJPath FROM wdx_dsgn_Tkdy WHERE gjID=:gjID"), {{QStringLiteral("gjID"), gjID}});
    wkXml = rs.Value(0, QStringLiteral("GJPath"));
    // The frame is reset first, so missing keys or a failed read leave an empty frame and not the
    // one from before.
    frame = TFrame();
    if (const auto keys = TemplateFormKeys()) {
        try {
            frame = ReadFrameTemplate(DecodeFrameTemplate(wkXml, *keys), 4, 30, 30);
        } catch (const std::exception& e) {
            ShowInfo(QString::fromStdString(e.what()));
        }
    }
    imgFrame->update();
    frame.SetClTb(lstCl->Grid());
    lstCl->Refresh();

    const QVector<TFrameParamRow> rows = FrameParamRows(frame);
    sgPrms->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* name = new QTableWidgetItem(rows[r].Name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        sgPrms->setItem(r, colName, name);
        sgPrms->setItem(r, colValue, new QTableWidgetItem(rows[r].Value));
    }
    // When the template's only parameters are W1 then H1, they are filled from the size fields
    // instead of the template's values. For example, fields of 1200 and 900 give W1 1200 and H1
    // 900.
    if (rows.size() == 2 && rows[0].Name == QLatin1String("W1") && rows[1].Name == QLatin1String("H1")) {
        sgPrms->item(0, colValue)->setText(txtW->text().trimmed());
        sgPrms->item(1, colValue)->setText(txtH->text().trimmed());
    }
}

void TfrmFrmPrms::LoadFa()
{
    SchemeList list;
    // Fills the bar with the schemes stored for this template, frame kind kFlag and series xlID.
    TClOpt().LoadSelFa(list, gjID, kFlag, xlID);
    barFa->Show(list);
}

void TfrmFrmPrms::LoadCls()
{
    TClOpt store;
    // Clearing first means the grid holds only what LoadFaCls puts in for the current scheme.
    store.ClearCls(lstCl->Grid());
    store.LoadFaCls(barFa->CurrentId(), kList, lstCl->Grid());
    lstCl->Refresh();
}

void TfrmFrmPrms::RunCommand(TSchemeBar::Command command)
{
    TClOpt store;
    const QString scheme = barFa->CurrentId();
    switch (command) {
    case TSchemeBar::SaveFa:
        // With no current scheme there is nothing to save into.
        if (scheme.isEmpty())
            return;
        store.SaveFaVal(lstCl->Grid(), scheme, kList);
        LoadCls();
        return;
    case TSchemeBar::AddFa: {
        TNameDialog dlg(SchemeNamePresets(), this);
        if (ShowModal(dlg) != QDialog::Accepted || !dlg.IsOk)
            return;
        // The new scheme is stored from the picks in the grid. Its profiles are reloaded only if
        // the refreshed bar has a current scheme.
        store.SaveFa(lstCl->Grid(), dlg.Name, gjID, kFlag, xlID, kList);
        LoadFa();
        if (!barFa->CurrentId().isEmpty())
            LoadCls();
        return;
    }
    case TSchemeBar::SetDef:
        // The bar is reloaded only when SetFaDef reports success.
        if (!scheme.isEmpty() && store.SetFaDef(scheme, gjID, kFlag, xlID))
            LoadFa();
        return;
    case TSchemeBar::DelFa:
        // Nothing is reloaded when the deletion is declined or fails.
        if (barFa->DeleteCurrentScheme()) {
            LoadFa();
            LoadCls();
        }
        return;
    case TSchemeBar::ClearCls:
        // Only the grid is cleared; the stored scheme keeps its profiles until SaveFa.
        store.ClearCls(lstCl->Grid());
        lstCl->Refresh();
        return;
    }
}

QVector<TFrameParamRow> TfrmFrmPrms::EnteredRows() const
{
    QVector<TFrameParamRow> rows;
    // LoadTemplate creates items in both columns of every row, so each item read here exists.
    for (int r = 0; r < sgPrms->rowCount(); ++r)
        rows.append({sgPrms->item(r, colName)->text(), sgPrms->item(r, colValue)->text()});
    return rows;
}

void TfrmFrmPrms::OkClicked()
{
    // The profile checks below need a scheme, so its absence is reported before the outline is
    // even sized.
    if (barFa->CurrentId().isEmpty()) {
        ShowInfo(QStringLiteral("请先创建材料方案！"));
        return;
    }
    // SizedFrameOutline gives no outline when the typed parameters or the sizes cannot make one,
    // and the form then stays open.
    const std::optional<TRegion> outline = SizedFrameOutline(frame, EnteredRows(), txtW->text(), txtH->text());
    if (!outline) {
        ShowInfo(QStringLiteral("数据输入有误，请检查！"));
        return;
    }
    // The sides carry scheme entries: a pick not yet saved would be lost.
    SchemeGrid stored(lstCl->Grid().Labels());
    // The stored picks are loaded into a separate grid with the same labels so that they can be
    // compared with what is shown.
    TClOpt().LoadFaCls(barFa->CurrentId(), kList, stored);
    if (HasUnsavedPicks(lstCl->Grid(), stored)) {
        if (!AskConfirm(QStringLiteral("方案尚未保存，是否保存后继续？")))
            return;
        // Saving goes through the command path, which also reloads the grid from the store before
        // the sides are checked.
        RunCommand(TSchemeBar::SaveFa);
    }
    // Nothing is handed back before every side has its profile.
    TXCS xcs;
    const SchemeGrid& grid = lstCl->Grid();
    for (int r = 0; r < grid.RowCount(); ++r) {
        const QString entry = grid.Cell(r, SchemeGrid::EntryId).trimmed();
        if (entry.isEmpty()) {
            // Sides are numbered from 1: an empty entry in the third row reports "第 3 个".
            ShowInfo(QStringLiteral("当前第 %1 个框没有选择材料！").arg(r + 1));
            return;
        }
        xcs.append(MakeXC(entry, QStringLiteral("框料")));
    }
    // The results are written only after every check has passed, so any earlier return leaves isOk
    // false and Region and Xcs unchanged.
    Region = *outline;
    Xcs = xcs;
    isOk = true;
    accept();
}
