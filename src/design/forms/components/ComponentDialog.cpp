/*
 * Provides the base of the component material dialogs: it builds tabs of scheme lists from
 * TComponentTraits, loads the schemes of its kind the first time it is shown, and runs the scheme
 * bar's save, add, default, delete and clear commands against TClOpt. txtID and the other box
 * fields exist only when a tab asks for the box, and lstBoli exists only when the traits want
 * glass and the kind has glass rows. Every load, save and compare step checks these first. "确定"
 * follows a fixed order: the scheme check, ResolveUnsaved (which may save), then the virtual
 * Collect, which reads the arrangement and turns stored entry ids into the public result fields.
 */
#include "design/forms/components/ComponentDialog.h"

#include "calc/ComponentKinds.h"
#include "calc/SchemeRowPick.h"
#include "calc/UNuvekClOpt.h"
#include "calc/forms/GlassGridView.h"
#include "calc/forms/SchemeGridView.h"
#include "calc/forms/UName2.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/ArrangementSketch.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/Pickers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The list id of the single-profile box, as the text the storage calls take.
const QString kSingleList = QString::number(lbSingle);

QLineEdit* MakeEdit(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Walks the shown rows and compares only the trimmed glass category id. For example, a row showing
// "12" against a stored " 12" counts as saved, while "12" against an empty stored cell counts as
// unsaved.
bool HasUnsavedGlass(const GlassGrid& shown, const GlassGrid& stored)
{
    for (int r = 0; r < shown.RowCount(); ++r)
        if (shown.Cell(r, GlassGrid::CateId).trimmed() != stored.Cell(r, GlassGrid::CateId).trimmed())
            return true;
    return false;
}

} // namespace

// Every side holds TXC{0, "-1"}; Collect starts from this and replaces only the sides that have a
// stored entry.
TShSh TComponentDialog::EmptyScreen()
{
    const TXC none{0, QStringLiteral("-1")};
    return {none, none, none, none};
}

TComponentDialog::TComponentDialog(const QString& caption, TComponentTraits traits, QWidget* parent)
    : QDialog(parent), m_traits(std::move(traits))
{
    setWindowTitle(caption);
    // May be null, and then every list gets no rows and an empty picker role, and no glass tab is
    // made.
    const TComponentKind* kind = FindComponentKind(m_traits.flag);

    barFa = new TSchemeBar;
    pcMain = new QTabWidget;
    pcMain->setObjectName(QStringLiteral("pcMain"));
    for (const TComponentTab& tab : m_traits.tabs) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        if (tab.grid) {
            const TSchemeListKind* list = kind ? kind->List(tab.lbID) : nullptr;
            auto* view = new TSchemeGridView(tab.grid, m_traits.offerSame);
            // Grid, EntryId, LoadCls and the save commands find the list behind a view through
            // this property.
            view->setProperty("lbID", tab.lbID);
            const QString role = list ? list->role : QString();
            view->Grid().SetRows(list ? list->rows : QStringList());
            // xlID is read when the user picks, not here, so a caller may set it after
            // construction.
            view->SetPicker([this, role] { return AskProfile(this, xlID, role); });
            view->Refresh();
            layout->addWidget(view, 1);
            m_grids.append(view);
        }
        if (tab.withBox)
            layout->addWidget(MakeBox(), tab.grid ? 0 : 1);
        pcMain->addTab(page, tab.caption);
    }
    if (m_traits.glass && kind && !kind->glassRows.isEmpty()) {
        lstBoli = new TGlassGridView("lstBoli");
        lstBoli->Grid().SetRows(kind->glassRows);
        lstBoli->SetPicker([this] { return AskGlass(this); });
        lstBoli->Refresh();
        pcMain->addTab(lstBoli, QStringLiteral("玻璃"));
    }

    imgShow = new TCanvasPanel("imgShow", QSize(160, 160));
    // The illustration is read at each paint, so SetIllustration only has to change the traits and
    // repaint.
    imgShow->paint = [this](TCanvas& c) { DrawArrangementSketch(c, m_traits.illustration, imgShow->width()); };
    m_options = new QVBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(imgShow);
    left->addLayout(m_options);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(pcMain, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = AddButton(buttons, m_traits.okName, m_traits.okText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(barFa);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(barFa, &TSchemeBar::SchemeChosen, this, &TComponentDialog::LoadCls);
    connect(barFa, &TSchemeBar::CommandTriggered, this, &TComponentDialog::RunCommand);
    connect(ok, &QPushButton::clicked, this, &TComponentDialog::OkClicked);
}

QWidget* TComponentDialog::MakeBox()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("boxSingle"));
    txtName = MakeEdit("txtName");
    txtName->setReadOnly(true);
    txtID = MakeEdit("txtID");
    // txtID is never put in a layout, so it is parented to the box to be owned and destroyed with
    // it; hidden, it carries the picked database id.
    txtID->setParent(box);
    txtID->hide();
    txtWidth = MakeEdit("txtWidth", m_traits.boxWidth);
    txtVal = MakeEdit("txtVal", m_traits.boxVal);
    auto* choose = new QPushButton(QStringLiteral("选"));
    choose->setObjectName(QStringLiteral("BitBtn1"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(txtName, 1);
    nameRow->addWidget(choose);
    auto* form = new QFormLayout(box);
    form->addRow(m_traits.boxCaption, nameRow);
    form->addRow(QStringLiteral("料宽："), txtWidth);
    form->addRow(QStringLiteral("校正值："), txtVal);
    if (!m_traits.boxNote.isEmpty()) {
        auto* note = new QLabel(m_traits.boxNote);
        note->setWordWrap(true);
        form->addRow(note);
    }
    connect(choose, &QPushButton::clicked, this, &TComponentDialog::PickSingle);
    return box;
}

void TComponentDialog::SetIllustration(TShanType type)
{
    m_traits.illustration = type;
    imgShow->update();
}

// Linear search; the first view with that list id wins, and the result is null when no tab shows
// that list.
TSchemeGridView* TComponentDialog::Grid(int lbID) const
{
    for (TSchemeGridView* view : m_grids)
        if (view->property("lbID").toInt() == lbID)
            return view;
    return nullptr;
}

// Trimmed; an empty result means the list is missing or the row holds no stored entry.
QString TComponentDialog::EntryId(int lbID, int row) const
{
    const TSchemeGridView* view = Grid(lbID);
    return view ? view->Grid().Cell(row, SchemeGrid::EntryId).trimmed() : QString();
}

// Loading waits for the first show so that inputs set after construction (xlID, region) are in
// place, and Prepare runs before the schemes load so a member can shape its lists from them; later
// shows reload nothing.
void TComponentDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    Prepare();
    LoadFa();
    // Without a scheme the lists are still empty and the box keeps its start values.
    if (!SchemeId().isEmpty())
        LoadCls();
}

void TComponentDialog::LoadFa()
{
    SchemeList list;
    // Only schemes matching this dialog's gjID, kind flag and xlID are listed.
    TClOpt().LoadSelFa(list, m_traits.gjID, QString::number(m_traits.flag), xlID);
    barFa->Show(list);
}

void TComponentDialog::ClearAll()
{
    TClOpt store;
    for (TSchemeGridView* view : m_grids) {
        store.ClearCls(view->Grid());
        view->Refresh();
    }
    if (txtID)
        ShowBox({});
    if (lstBoli) {
        lstBoli->Grid().ClearCells();
        lstBoli->Refresh();
    }
}

void TComponentDialog::LoadCls()
{
    // Clearing first keeps values of the previous scheme from staying in cells that the new scheme
    // does not store.
    ClearAll();
    const QString scheme = SchemeId();
    if (scheme.isEmpty())
        return;
    TClOpt store;
    for (TSchemeGridView* view : m_grids) {
        store.LoadFaCls(scheme, view->property("lbID").toString(), view->Grid());
        view->Refresh();
    }
    if (txtID) {
        SingleProfileBox box;
        store.LoadGeTM(box, scheme, kSingleList);
        ShowBox(box);
    }
    if (lstBoli) {
        store.BoliLoad(lstBoli->Grid(), scheme);
        lstBoli->Refresh();
    }
}

SingleProfileBox TComponentDialog::Box() const
{
    return {txtID->text(), txtName->text(), txtWidth->text(), txtVal->text()};
}

void TComponentDialog::ShowBox(const SingleProfileBox& box)
{
    txtID->setText(box.txtID);
    txtName->setText(box.txtName);
    txtWidth->setText(box.txtW);
    txtVal->setText(box.txtVal);
}

void TComponentDialog::RunCommand(TSchemeBar::Command command)
{
    TClOpt store;
    const QString scheme = SchemeId();
    const QString flag = QString::number(m_traits.flag);
    switch (command) {
    // After writing every list under the current scheme, the lists are reloaded so the rows show
    // the stored entry ids that Collect and ResolveUnsaved compare against.
    case TSchemeBar::SaveFa:
        if (scheme.isEmpty())
            return;
        for (TSchemeGridView* view : m_grids)
            store.SaveFaVal(view->Grid(), scheme, view->property("lbID").toString());
        if (txtID)
            store.SaveTMVal(Box(), scheme, kSingleList);
        if (lstBoli)
            store.BoliEdit(lstBoli->Grid(), scheme);
        LoadCls();
        return;
    case TSchemeBar::AddFa: {
        TNameDialog dlg(m_traits.namePresets, this);
        if (ShowModal(dlg) != QDialog::Accepted || !dlg.IsOk)
            return;
        // An empty id means the scheme was not created, and nothing is written; otherwise the
        // shown lists are copied into the new scheme before it is listed and loaded.
        const QString id = store.AddFa(dlg.Name, m_traits.gjID, flag, xlID);
        if (id.isEmpty())
            return;
        for (TSchemeGridView* view : m_grids)
            store.AddFaCls(view->Grid(), id, view->property("lbID").toString());
        if (txtID)
            store.SaveTM(Box(), id, kSingleList);
        if (lstBoli)
            store.BoliAdd(lstBoli->Grid(), id);
        LoadFa();
        LoadCls();
        return;
    }
    case TSchemeBar::SetDef:
        // A failed default change leaves the drop-down as it was; the lists reload only for kinds
        // that ask for it.
        if (scheme.isEmpty() || !store.SetFaDef(scheme, m_traits.gjID, flag, xlID))
            return;
        LoadFa();
        if (m_traits.reloadAfterDefault)
            LoadCls();
        return;
    case TSchemeBar::DelFa:
        if (barFa->DeleteCurrentScheme()) {
            LoadFa();
            LoadCls();
        }
        return;
    // Only the shown lists are emptied; the stored scheme keeps its values until "保存参数".
    case TSchemeBar::ClearCls:
        if (m_traits.confirmClear && !AskConfirm(QStringLiteral("确定要清空所有材料吗？")))
            return;
        ClearAll();
        return;
    }
}

// A pick without material empties name, width and id but leaves the correction value; a cancelled
// pick changes nothing.
void TComponentDialog::PickSingle()
{
    const TPickedProfile p = AskProfile(this, xlID, QStringLiteral("其它"));
    if (!p.IsOk)
        return;
    if (p.HasMaterial) {
        txtName->setText(p.Code + QStringLiteral(" - ") + p.Name);
        txtID->setText(p.DbID);
    } else {
        txtName->clear();
        txtWidth->clear();
        txtID->clear();
    }
}

// The lists hand over entry ids: a profile or glass picked since the scheme
// was stored would be ignored by every later material calculation.
bool TComponentDialog::ResolveUnsaved()
{
    // With no scheme there is nothing stored to compare, so "确定" goes on.
    const QString scheme = SchemeId();
    if (scheme.isEmpty())
        return true;
    TClOpt store;
    bool unsaved = false;
    for (const TSchemeGridView* view : m_grids) {
        SchemeGrid stored(view->Grid().Labels());
        store.LoadFaCls(scheme, view->property("lbID").toString(), stored);
        // Each list is reloaded from storage into a grid with the same labels and compared row by
        // row with what is shown.
        unsaved = unsaved || HasUnsavedPicks(view->Grid(), stored);
    }
    if (txtID) {
        SingleProfileBox stored;
        store.LoadGeTM(stored, scheme, kSingleList);
        // The box counts as unsaved when its shown id differs from the stored one, for example
        // after PickSingle or a clear.
        unsaved = unsaved || stored.txtID.trimmed() != txtID->text().trimmed();
    }
    if (lstBoli) {
        GlassGrid stored(lstBoli->Grid().Labels());
        store.BoliLoad(stored, scheme);
        unsaved = unsaved || HasUnsavedGlass(lstBoli->Grid(), stored);
    }
    if (!unsaved)
        return true;
    // Declining keeps the dialog open; agreeing saves through the same path as the save command,
    // which also reloads the lists before Collect reads them.
    if (!AskConfirm(QStringLiteral("方案尚未保存，是否保存后继续？")))
        return false;
    RunCommand(TSchemeBar::SaveFa);
    return true;
}

void TComponentDialog::OkClicked()
{
    if (m_traits.needsScheme && SchemeId().isEmpty()) {
        ShowInfo(QStringLiteral("请先创建材料方案！"));
        return;
    }
    // ResolveUnsaved runs before Collect, so Collect reads entry ids of the saved state.
    if (!ResolveUnsaved() || !Collect())
        return;
    IsOk = true;
    accept();
}

// The field is trimmed before conversion, but the message quotes it as typed, and focus returns to
// it.
std::optional<double> TComponentDialog::ReadNumber(QLineEdit* edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    if (ok)
        return value;
    ShowInfo(QStringLiteral("'%1' 不是有效的数字").arg(edit->text()));
    edit->setFocus();
    return std::nullopt;
}

// The fixed arrangement from the traits; members with their own direction or split controls
// override this.
bool TComponentDialog::ReadArrangement(TShuX& shuX)
{
    shuX = m_traits.shuX;
    return true;
}

bool TComponentDialog::ReadFrames(TXCS& out) const
{
    out.clear();
    // Reads rows 0 to frameRows-1 and stops at the first empty one; with frameNumbered, row index
    // 2 is reported as "当前第 3 个框…".
    for (int r = 0; r < m_traits.frameRows; ++r) {
        const QString entry = EntryId(lbSashFrame, r);
        if (entry.isEmpty()) {
            ShowInfo(m_traits.frameNumbered ? QStringLiteral("当前第 %1 个框没有选择材料！").arg(r + 1)
                                          : QStringLiteral("请选择扇框材料！"));
            return false;
        }
        out.append(MakeXC(entry, QStringLiteral("扇框")));
    }
    return true;
}

bool TComponentDialog::ReadSingle(TXCS& out)
{
    out.clear();
    // suNone hands over nothing; under suOptional an empty box also hands over nothing, and the
    // pane stays glazed.
    if (m_traits.single == suNone)
        return true;
    if (txtID->text().trimmed().isEmpty()) {
        if (m_traits.single != suRequired)
            return true;
        ShowInfo(QStringLiteral("请选择百叶材料！"));
        return false;
    }
    const QString widthText = txtWidth->text().trimmed();
    // The literal "0" gets the empty-or-zero message, while "0.0" or "-5" pass here and are
    // refused by the check below.
    if (widthText.isEmpty() || widthText == QLatin1String("0")) {
        ShowInfo(m_traits.boxWidthName + QStringLiteral("不能为空或0！"));
        txtWidth->setFocus();
        return false;
    }
    const std::optional<double> width = ReadNumber(txtWidth);
    if (!width)
        return false;
    // Written as a negated comparison so that any value not above 0 fails.
    if (!(*width > 0)) {
        ShowInfo(m_traits.boxWidthName + QStringLiteral("必须大于0！"));
        txtWidth->setFocus();
        return false;
    }
    // The model keeps the entry, through which the cut list finds the
    // profile, its correction value and its auxiliary profiles.
    const QString entry = SysData()
                              .OpenQuery(QStringLiteral("SELECT ID FROM wdx_cl_sel WHERE tyID=:ty AND lbID=:lb "
                                                        "AND parID=-1 ORDER BY ID"),
                                         {{QStringLiteral("ty"), SchemeId()}, {QStringLiteral("lb"), kSingleList}})
                              .Value(0, 0);
    // The query takes the lowest stored entry of the single list in the current scheme; when none
    // is stored, the box pick cannot be handed over.
    if (entry.isEmpty()) {
        ShowInfo(QStringLiteral("请先创建材料方案！"));
        return false;
    }
    TXC xc = MakeXC(entry, QStringLiteral("扇梃"));
    xc.Width = *width;
    out.append(xc);
    return true;
}

TFaBolis TComponentDialog::ReadGlass() const
{
    TFaBolis choices;
    if (!lstBoli)
        return choices;
    const GlassGrid& grid = lstBoli->Grid();
    // Rows without a rule id are skipped, so the result can be shorter than the list; each row
    // goes on pane "A" when glassAllA, otherwise on the letter of its row.
    for (int r = 0; r < grid.RowCount(); ++r) {
        const QString rule = grid.Cell(r, GlassGrid::RuleId).trimmed();
        if (rule.isEmpty())
            continue;
        choices.append({rule, m_traits.glassAllA ? QStringLiteral("A") : GlassGrid::PaneLetter(r),
                        grid.Cell(r, GlassGrid::CateId), QString()});
    }
    return choices;
}

bool TComponentDialog::Collect()
{
    TXCS mullion;
    if (m_traits.mullion) {
        // Only row 0 of the sash-mullion list is read.
        const QString entry = EntryId(lbSashMullion, 0);
        if (entry.isEmpty()) {
            ShowInfo(QStringLiteral("请选择扇梃材料！"));
            return false;
        }
        // A sash mullion is cut like a sash frame bar.
        mullion.append(MakeXC(entry, QStringLiteral("扇框")));
    }
    TXCS frames;
    TShuX shuX;
    TXCS single;
    // Stops at the first failing step, so a missing frame is reported before a missing arrangement
    // or single profile.
    if (!ReadFrames(frames) || !ReadArrangement(shuX) || !ReadSingle(single))
        return false;

    TXCS beads;
    const TSchemeGridView* beadView = Grid(lbBead);
    // beadRows -1 means every row of the bead list; for example, a region of 3 gives 3 bead
    // results. With no bead view, a negative count reads none.
    const int beadRows = m_traits.beadRows < 0 && beadView ? beadView->Grid().RowCount() : m_traits.beadRows;
    for (int r = 0; r < beadRows; ++r) {
        const QString entry = EntryId(lbBead, r);
        // An empty bead row still adds a default TXC, so each result keeps the index of its row.
        beads.append(entry.isEmpty() ? TXC{} : MakeXC(entry, m_traits.beadRole));
    }
    TShSh screen = EmptyScreen();
    if (m_traits.screen) {
        // Screen list rows 0 to 3 fill the top, bottom, left and right sides in that order.
        TXC* sides[] = {&screen.HLT, &screen.HLB, &screen.VLL, &screen.VLR};
        for (int r = 0; r < 4; ++r) {
            const QString entry = EntryId(lbScreen, r);
            if (!entry.isEmpty())
                *sides[r] = MakeXC(entry, QStringLiteral("纱扇"));
        }
    }
    // Results are assigned only after every read succeeds, so a refused "确定" leaves earlier
    // results untouched.
    ShuX = shuX;
    clK = frames;
    clT = mullion;
    clYt = beads;
    clMb = single;
    ShaShan = screen;
    faBl = ReadGlass();
    return true;
}
