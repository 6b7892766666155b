/*
 * Edits a composite window of a project. A left pane holds the supplier, series, code, count,
 * size, memo and hardware set fields above a profile cut list. A drawing panel shows the
 * composite, whose rectangle is split by lines or coupling bars and whose parts receive windows
 * that are designed, picked or edited. Clicks are turned from panel pixels into millimetres with
 * f_StarPoint and dv, act according to f_OptFlag, and then reset it to select. FormShow proposes a
 * code, builds the start state and keeps a snapshot for HasChanges. tlSaveClick validates,
 * serialises with the template keys and inserts or updates the project row.
 */
#include "design/forms/UWinAdd.h"

#include "calc/CompositeCutList.h"
#include "calc/WinStore.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/forms/UnsavedWindow.h"
#include "design/Canvas.h"
#include "design/DesignEdit.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/SizeField.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/ToolActions.h"
#include "design/forms/UWinDesign.h"
#include "design/forms/UWinSel.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/USizeEdit.h"
#include "library/hardware/HardwareStore.h"
#include "library/hardware/UWjFjCk.h"
#include "library/profile/UMtrlXc.h"
#include "storage/DocumentError.h"
#include "storage/UWinCopy.h"
#include "storage/WinSave.h"
#include "storage/WinsResize.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// A part is designed in the window design editor at the part's size.
std::optional<TWindoor> DesignInEditor(const TWinDesignRequest& request)
{
    // The part is designed in a fresh modal window designer. Its size fields are read-only, so the
    // result keeps the size of the part.
    TfrmWinDesign form;
    form.ChjID = request.supplierID;
    form.xlID = request.seriesID;
    form.blColor = request.blColor;
    form.lblXlName->setText(request.seriesName);
    form.txtWinW->setText(QString::number(request.width));
    form.txtWinH->setText(QString::number(request.height));
    form.txtWinW->setReadOnly(true);
    form.txtWinH->setReadOnly(true);
    if (request.window) {
        // When a window is given, the designer opens it for editing instead of starting empty.
        form.ISEdit = true;
        form.Windoor = *request.window;
    }
    ShowModal(form);
    // Closing without confirming gives no window; otherwise the designer's window is returned.
    if (!form.IsOk)
        return std::nullopt;
    return form.Windoor;
}

// Least widths of the cut list columns; RefreshSizes widens a column beyond them to fit its
// content.
const int kSizeColumnWidths[] = {23, 47, 80, 41};

// Same divisions, coupling bars and windows: selections and computed lists
// left aside.
bool SameComposite(const TWins& a, const TWins& b)
{
    TWins x = a;
    TWins y = b;
    // The copies drop the selection index and their windows, so TWins == compares only the rest.
    // The windows are then compared pair by pair with SameDesign, and lists of different lengths
    // count as different.
    x.f_Index = y.f_Index = -1;
    x.f_wins.clear();
    y.f_wins.clear();
    return x == y
           && std::equal(a.f_wins.cbegin(), a.f_wins.cend(), b.f_wins.cbegin(), b.f_wins.cend(),
                         [](const auto& p, const auto& q) { return SameDesign(*p, *q); });
}

const QString kPlaceFirst = QStringLiteral("请选择要添加窗型的位置！");
const QString kPlaceTaken = QStringLiteral("当前位置已经存在窗型！");
const QString kSupplierFirst = QStringLiteral("请选择型材厂家！");
// Side of the drawing panel in pixels at the start, and the width below which Zoom stops
// shrinking.
constexpr int kSurface = 540;

QLineEdit* Field(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* Combo(const char* name, bool visible = true)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    if (!visible)
        combo->hide();
    return combo;
}

// An empty field counts as the default size.
int SizeOf(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // Text is rounded to whole millimetres: "1200.6" gives 1201. Text that does not parse gives 0.
    return text.isEmpty() ? 1500 : int(std::lround(text.toDouble()));
}

// A name list and its hidden id twin: choosing a name selects the same id.
void Pair(QComboBox* ids, QComboBox* names)
{
    // The pairing is by index, so both lists must be filled in the same order.
    QObject::connect(names, &QComboBox::currentIndexChanged, ids, &QComboBox::setCurrentIndex);
}

void SelectId(QComboBox* ids, QComboBox* names, const QString& id, const QString& name)
{
    // An id missing from the list is appended to both lists, so an id from stored data still shows
    // with the name it was given.
    int index = ids->findText(id, Qt::MatchExactly);
    if (index < 0) {
        ids->addItem(id);
        names->addItem(name);
        index = ids->count() - 1;
    }
    // The name is set first, and through Pair its signal moves the ids. The ids are also set
    // directly because the caller may have blocked the name list's signals, as SelectSupplier
    // does.
    names->setCurrentIndex(index);
    ids->setCurrentIndex(index);
}

} // namespace

TfrmWinAdd::TfrmWinAdd(QWidget* parent) : TFormDialog(parent)
{
    setWindowTitle(QStringLiteral("添加工程窗型"));
    setObjectName(QStringLiteral("frmWinAdd"));
    // The default designer; it can be replaced through designWin.
    designWin = DesignInEditor;

    cbCompName = Combo("cbCompName");
    cbCompID = Combo("cbCompID", false);
    cbXlName = Combo("cbXlName");
    cbXlID = Combo("cbXlID", false);
    cbPtName = Combo("cbPtName");
    cbPtID = Combo("cbPtID", false);
    // Proposed on show: the next code free in the project.
    txtWinCode = Field("txtWinCode");
    txtWinCount = Field("txtWinCount", QStringLiteral("1"));
    txtW = Field("txtW", QStringLiteral("1500"));
    txtH = Field("txtH", QStringLiteral("1500"));
    txtMemo = Field("txtMemo");
    MakeSizeField(txtW);
    MakeSizeField(txtH);
    auto* btnXlView = new QPushButton(QStringLiteral("查看材料"));
    btnXlView->setObjectName(QStringLiteral("btnXlView"));
    auto* btnPtView = new QPushButton(QStringLiteral("查看"));
    btnPtView->setObjectName(QStringLiteral("btnPtView"));
    // Enter in a size field confirms the size, not a viewer.
    btnXlView->setAutoDefault(false);
    btnPtView->setAutoDefault(false);

    auto* series = new QHBoxLayout;
    series->addWidget(cbXlName, 1);
    series->addWidget(btnXlView);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("厂家："), cbCompName);
    fields->addRow(QStringLiteral("系列："), series);
    fields->addRow(QStringLiteral("代号："), txtWinCode);
    fields->addRow(QStringLiteral("樘数："), txtWinCount);
    fields->addRow(QStringLiteral("宽(W)："), txtW);
    fields->addRow(QStringLiteral("高(H)："), txtH);
    fields->addRow(QStringLiteral("备注："), txtMemo);
    auto* hardware = new QGroupBox(QStringLiteral("配套配件"));
    auto* hardwareLayout = new QHBoxLayout(hardware);
    hardwareLayout->addWidget(cbPtName, 1);
    hardwareLayout->addWidget(btnPtView);

    sgSize = new QTableWidget(0, 4);
    sgSize->setObjectName(QStringLiteral("sgSize"));
    sgSize->setHorizontalHeaderLabels(
        {QStringLiteral("序"), QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("长度")});
    sgSize->verticalHeader()->hide();
    sgSize->verticalHeader()->setDefaultSectionSize(sgSize->fontMetrics().height() + 6);
    sgSize->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 4; ++c)
        sgSize->setColumnWidth(c, kSizeColumnWidths[c]);
    auto* sizePages = new QTabWidget;
    sizePages->addTab(sgSize, QStringLiteral("型材尺寸"));

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(hardware);
    left->addWidget(cbCompID);
    left->addWidget(cbXlID);
    left->addWidget(cbPtID);
    left->addWidget(sizePages, 1);
    auto* leftPane = new QWidget;
    leftPane->setLayout(left);
    leftPane->setFixedWidth(280);

    auto* tools = new QToolBar;
    tools->setObjectName(QStringLiteral("tbWinAdd"));
    tlNew = AddTool(tools, "tlNew", QStringLiteral("重绘"));
    QAction* tlDelWin = AddTool(tools, "tlDelWin", QStringLiteral("删除"));
    QAction* tlSave = AddTool(tools, "tlSave", QStringLiteral("保存"));
    tools->addSeparator();
    const struct {
        const char* name;
        const char* caption;
        int tag;
    } splitTools[] = {{"tlHLine", "横分割", optHLine},
                      {"tlVLine", "竖分割", optVLine},
                      {"tlHPjl", "横拼接", optHPjl},
                      {"tlVPjl", "竖拼接", optVPjl}};
    for (const auto& t : splitTools)
        connect(AddTool(tools, t.name, QString::fromUtf8(t.caption)), &QAction::triggered, this,
                [this, tag = t.tag] { f_OptFlag = tag; });
    tools->addSeparator();
    QAction* tlWinSel = AddTool(tools, "tlWinSel", QStringLiteral("选择窗型"));
    QAction* tlDesignWin = AddTool(tools, "tlDesignWin", QStringLiteral("设计窗型"));
    tlWinEdit = AddTool(tools, "tlWinEdit", QStringLiteral("修改"));
    tools->addSeparator();
    QAction* tlZoomIn = AddTool(tools, "tlZoomIn", QStringLiteral("放大"));
    QAction* tlZoomOut = AddTool(tools, "tlZoomOut", QStringLiteral("缩小"));

    imgPnl = new TCanvasPanel("imgPnl", QSize(kSurface, kSurface));
    // Draws the composite, then a red guide line and its percentage text while a split or bar tool
    // is chosen and the mouse has moved. Horizontal tools draw a horizontal line and use
    // GetHPercent; the other tools draw a vertical one and use GetVPercent.
    imgPnl->paint = [this](TCanvas& canvas) {
        Wins.Draw(canvas, f_StarPoint, dv, true, blColor);
        if (!m_showGuide)
            return;
        // The mouse position is turned into millimetres the same way as in MousePressed.
        const double x = (m_mouse.x() - f_StarPoint.X) * dv;
        const double y = (m_mouse.y() - f_StarPoint.Y) * dv;
        canvas.SetPen(Qt::red);
        canvas.SetFontColour(Qt::red);
        if (f_OptFlag == optHLine || f_OptFlag == optHPjl) {
            canvas.DrawLine({0, m_mouse.y()}, {imgPnl->width(), m_mouse.y()});
            canvas.TextOut({10, m_mouse.y()}, Wins.GetHPercent(x, y, h));
        } else {
            canvas.DrawLine({m_mouse.x(), 0}, {m_mouse.x(), imgPnl->height()});
            canvas.TextOut({m_mouse.x(), 10}, Wins.GetVPercent(x, y, w));
        }
    };
    imgPnl->pressed = [this](Qt::MouseButton button, QPoint at) { MousePressed(button, at); };
    imgPnl->moved = [this](QPoint at) { MouseMoved(at); };
    scrollBox = new QScrollArea;
    scrollBox->setObjectName(QStringLiteral("scrollBox"));
    scrollBox->setWidget(imgPnl);

    auto* right = new QVBoxLayout;
    right->addWidget(tools);
    right->addWidget(scrollBox, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(leftPane);
    layout->addLayout(right, 1);
    resize(900, 640);

    Pair(cbXlID, cbXlName);
    Pair(cbPtID, cbPtName);
    connect(cbCompName, &QComboBox::currentIndexChanged, this, &TfrmWinAdd::SupplierChanged);
    connect(btnXlView, &QPushButton::clicked, this, [this] {
        TfrmMtrlXc materials(this);
        ShowModal(materials);
    });
    connect(btnPtView, &QPushButton::clicked, this, [this] {
        TfrmWjFjCk sets(cbPtID->currentText(), this);
        ShowModal(sets);
    });
    connect(tlNew, &QAction::triggered, this, &TfrmWinAdd::tlNewClick);
    connect(tlDelWin, &QAction::triggered, this, &TfrmWinAdd::tlDelWinClick);
    connect(tlSave, &QAction::triggered, this, &TfrmWinAdd::tlSaveClick);
    connect(tlWinSel, &QAction::triggered, this, &TfrmWinAdd::tlWinSelClick);
    connect(tlDesignWin, &QAction::triggered, this, &TfrmWinAdd::tlDesignWinClick);
    connect(tlWinEdit, &QAction::triggered, this, &TfrmWinAdd::tlWinEditClick);
    connect(tlZoomIn, &QAction::triggered, this, [this] { Zoom(1.2); });
    connect(tlZoomOut, &QAction::triggered, this, [this] { Zoom(1 / 1.2); });
    // For a new composite every keystroke rebuilds it through SizeChanged; an existing one is
    // resized only when editing of a field ends.
    connect(txtW, &QLineEdit::textChanged, this, &TfrmWinAdd::SizeChanged);
    connect(txtH, &QLineEdit::textChanged, this, &TfrmWinAdd::SizeChanged);
    connect(txtW, &QLineEdit::editingFinished, this, &TfrmWinAdd::ResizeToFields);
    connect(txtH, &QLineEdit::editingFinished, this, &TfrmWinAdd::ResizeToFields);

    QStringList ids;
    QStringList names;
    FillSupplierLists(ids, names);
    {
        // The fill must not trigger SupplierChanged, which is called once explicitly afterwards.
        const QSignalBlocker block(cbCompName);
        FillComboPair(cbCompID, cbCompName, ids, names);
    }
    SupplierChanged(cbCompName->currentIndex());
    const TResultSet sets = OpenHardwareSets();
    ids.clear();
    names.clear();
    for (int r = 0; r < sets.RecordCount(); ++r) {
        ids << sets.Value(r, QStringLiteral("fjID"));
        names << sets.Value(r, QStringLiteral("fjName"));
    }
    FillComboPair(cbPtID, cbPtName, ids, names);
}

void TfrmWinAdd::SupplierChanged(int index)
{
    // The supplier lists are not joined by Pair, so the hidden id is moved here. The series lists
    // are then refilled for that supplier, or emptied when there is no supplier id.
    cbCompID->setCurrentIndex(index);
    QStringList ids;
    QStringList names;
    if (!cbCompID->currentText().isEmpty())
        FillSeriesLists(ids, names, cbCompID->currentText());
    FillComboPair(cbXlID, cbXlName, ids, names);
}

void TfrmWinAdd::SelectSupplier(const QString& supID, const QString& name)
{
    // Blocking the signals keeps SelectId from triggering SupplierChanged, which then runs exactly
    // once.
    const QSignalBlocker block(cbCompName);
    SelectId(cbCompID, cbCompName, supID, name);
    SupplierChanged(cbCompName->currentIndex());
}

void TfrmWinAdd::SelectSeries(const QString& xlID, const QString& name)
{
    SelectId(cbXlID, cbXlName, xlID, name);
}

void TfrmWinAdd::SelectHardwareSet(const QString& fjID)
{
    // The hardware set is matched by its id text, and the name follows by index.
    SelectComboText(cbPtID, fjID);
    cbPtName->setCurrentIndex(cbPtID->currentIndex());
}

void TfrmWinAdd::FormShow()
{
    // Every showing starts unconfirmed.
    isOk = false;
    // A code is proposed only for a new composite whose code field is still empty.
    if (!isEdit && txtWinCode->text().trimmed().isEmpty())
        txtWinCode->setText(NextWinCode(ProjectWinCodes(proID)));
    Init();
    RefreshSizes();
    // The snapshot is taken after Init, so HasChanges compares against the state as the user first
    // saw it.
    m_stored = Wins;
    m_storedFields = FieldTexts();
}

QStringList TfrmWinAdd::FieldTexts() const
{
    return {txtWinCode->text(), txtWinCount->text(), txtW->text(), txtH->text(), txtMemo->text(),
            cbPtID->currentText()};
}

bool TfrmWinAdd::HasChanges() const
{
    // A new composite can only be saved with a window in it.
    if (!isEdit)
        return !Wins.f_wins.empty();
    // A composite being edited has changed if its divisions, bars or windows differ, or any of the
    // saved fields differs from the snapshot.
    return !SameComposite(m_stored, Wins) || FieldTexts() != m_storedFields;
}

void TfrmWinAdd::reject()
{
    // The close goes ahead only when MayCloseWindowEditor agrees; it is handed the save routine to
    // run when the user wants to save first.
    if (MayCloseWindowEditor(HasChanges(), [this] { tlSaveClick(); }))
        TFormDialog::reject();
}

void TfrmWinAdd::Init()
{
    // Drawing starts 10 pixels in from the panel's top left.
    f_StarPoint = {10, 10};
    f_OptFlag = optSelect;
    w = SizeOf(txtW);
    h = SizeOf(txtH);
    // An edited composite keeps what was loaded; a new one is rebuilt as a single rectangle
    // covering the whole size.
    if (!isEdit)
        Wins = TWins();
    ComputeScale();
    Wins.f_endX = w;
    Wins.f_endY = h;
    if (!isEdit) {
        Wins.Add({false, 0, 0, double(w), double(h)});
        Wins.f_width = w;
        Wins.f_height = h;
    }
    DrawWins();
}

void TfrmWinAdd::ComputeScale()
{
    // dv is millimetres per pixel, taken from the longer side, with 60 pixels left free. For
    // example, on a 540-pixel panel, 1500 × 1200 gives 1500 / 480 = 3.125. Equal sides use the
    // width.
    dv = w < h ? h / double(imgPnl->height() - 60) : w / double(imgPnl->width() - 60);
}

void TfrmWinAdd::DrawWins()
{
    // Only schedules a repaint; the panel's paint callback does the drawing.
    imgPnl->update();
}

void TfrmWinAdd::RefreshSizes()
{
    const QVector<QStringList> rows = CompositeCutRows(Wins);
    sgSize->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            sgSize->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    // Codes and names are read in full; the designed widths are the least.
    for (int c = 0; c < 4; ++c) {
        sgSize->resizeColumnToContents(c);
        // Each column first fits its content, then is kept at least at its designed width.
        sgSize->setColumnWidth(c, std::max(sgSize->columnWidth(c), kSizeColumnWidths[c]));
    }
}

double TfrmWinAdd::SizeFromDialog(const QString& text)
{
    TfrmSizeEdit dlg(this);
    dlg.txtSize->setText(text);
    ShowModal(dlg);
    return dlg.Size;
}

void TfrmWinAdd::MousePressed(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    // Pixels become millimetres: a click at x 250 with start 10 and dv 3.125 is at 750 mm.
    const double x = (at.x() - f_StarPoint.X) * dv;
    const double y = (at.y() - f_StarPoint.Y) * dv;
    // The guide is hidden so it is not left drawn over the result of the click.
    m_showGuide = false;
    switch (f_OptFlag) {
    case optSelect:
        Wins.SelRect(x, y);
        break;
    case optHLine:
        // The dialog opens with the size GetHSize suggests for the click, and the line is added at
        // the size it returns.
        Wins.AddHLine(x, SizeFromDialog(Wins.GetHSize(x, y, h)));
        break;
    case optVLine:
        Wins.AddVLine(SizeFromDialog(Wins.GetVSize(x, y, w)), y);
        break;
    case optHPjl:
    case optVPjl: {
        const bool across = f_OptFlag == optHPjl;
        TfrmPjl dlg(this);
        dlg.ChjID = cbCompID->currentText();
        dlg.xlID = cbXlID->currentText();
        dlg.txtSize->setText(across ? Wins.GetHSize(x, y, h) : Wins.GetVSize(x, y, w));
        ShowModal(dlg);
        // A coupling bar is added only when the dialog is confirmed; its profile comes from
        // dlg.XC.
        if (dlg.IsOk) {
            if (across)
                Wins.AddHPjl(dlg.XC, x, dlg.Size);
            else
                Wins.AddVPjl(dlg.XC, dlg.Size, y);
        }
        break;
    }
    default:
        break;
    }
    // Each tool acts for one click, then the panel is back in select mode.
    f_OptFlag = optSelect;
    DrawWins();
}

void TfrmWinAdd::MouseMoved(QPoint at)
{
    m_mouse = at;
    // The guide follows the mouse only while a split or bar tool is chosen.
    m_showGuide = f_OptFlag != optSelect;
    if (m_showGuide)
        DrawWins();
}

bool TfrmWinAdd::CheckPlace()
{
    // A window can go only into a selected rectangle that does not already hold one.
    if (Wins.f_Index < 0) {
        ShowInfo(kPlaceFirst);
        return false;
    }
    if (Wins.GetRect(Wins.f_Index).IsFlag) {
        ShowInfo(kPlaceTaken);
        return false;
    }
    return true;
}

std::optional<TWindoor> TfrmWinAdd::Design(std::optional<TWindoor> window)
{
    TWinDesignRequest request;
    request.supplierID = cbCompID->currentText();
    request.seriesID = cbXlID->currentText().trimmed();
    request.seriesName = cbXlName->currentText();
    // The designer is given the size of the selected rectangle.
    request.width = Wins.GetRectWidth();
    request.height = Wins.GetRectHeight();
    request.blColor = blColor;
    request.window = std::move(window);
    return designWin(request);
}

void TfrmWinAdd::tlDesignWinClick()
{
    f_OptFlag = optSelect;
    // The supplier and the series must both be chosen before a window can be designed.
    if (cbCompID->currentText().isEmpty()) {
        ShowInfo(kSupplierFirst);
        cbCompName->setFocus();
        return;
    }
    if (cbXlID->currentText().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("请选择系列！"));
        cbXlName->setFocus();
        return;
    }
    if (!CheckPlace())
        return;
    std::optional<TWindoor> win = Design(std::nullopt);
    if (!win)
        return;
    // The new window is tied to the selected rectangle by its index.
    win->f_Index = Wins.f_Index;
    Wins.AddWin(*win);
    DrawWins();
    RefreshSizes();
}

void TfrmWinAdd::tlWinEditClick()
{
    f_OptFlag = optSelect;
    if (cbCompID->currentText().isEmpty()) {
        ShowInfo(kSupplierFirst);
        return;
    }
    const TWindoor* selected = Wins.GetSelWin();
    if (!selected) {
        ShowInfo(QStringLiteral("请选择要修改的窗型！"));
        return;
    }
    // The designer works on a copy; the composite changes only when a window comes back.
    std::optional<TWindoor> win = Design(*selected);
    if (!win)
        return;
    win->f_Index = Wins.f_Index;
    Wins.SetSelWin(*win);
    DrawWins();
    RefreshSizes();
}

void TfrmWinAdd::tlWinSelClick()
{
    if (!CheckPlace())
        return;
    TfrmWinSel dlg(this);
    // The picker is handed this composite's code and count.
    dlg.FixCodeAndCount(txtWinCode->text(), txtWinCount->text());
    ShowModal(dlg);
    if (!dlg.IsOk)
        return;
    std::optional<TWindoor> win = FitToPart(dlg.NewWind);
    if (!win)
        return;
    win->f_Index = Wins.f_Index;
    Wins.AddWin(*win);
    DrawWins();
    // The new part's lines belong in the list at once.
    RefreshSizes();
}

std::optional<TWindoor> TfrmWinAdd::FitToPart(const TWindoor& win)
{
    const int W = Wins.GetRectWidth();
    const int H = Wins.GetRectHeight();
    // Sizes are compared after rounding: a 1199.6 × 900 window goes unchanged into a 1200 × 900
    // part.
    if (std::lround(win.f_W) == W && std::lround(win.f_H) == H)
        return win;
    // Rebuilt as the parametric form rebuilds for a new size; a window that
    // would lose a mullion or sash on the way is not put in.
    if (!AskConfirm(QStringLiteral("所选窗型的尺寸%1×%2与所选位置的尺寸%3×%4不符，是否按位置的尺寸重建该窗型？")
                        .arg(std::lround(win.f_W))
                        .arg(std::lround(win.f_H))
                        .arg(W)
                        .arg(H)))
        return std::nullopt;
    TWinCopyLosses lost;
    // The window is rebuilt at the part's size, and anything that could not be carried over is
    // recorded in lost.
    TWindoor fitted = TWinCopy().CreateNewWin(W, H, win, &lost);
    if (!lost.IsEmpty()) {
        ShowInfo(QStringLiteral("按位置的尺寸%1×%2重建时窗型会缺少部分梃或扇，请按该尺寸重新选择窗型！").arg(W).arg(H));
        return std::nullopt;
    }
    return fitted;
}

void TfrmWinAdd::tlDelWinClick()
{
    // The confirmation is asked first; with no selected rectangle nothing is deleted.
    if (!AskConfirm(QStringLiteral("确定要删除选择的窗型吗？")) || Wins.f_Index < 0)
        return;
    Wins.DeleteSelWin();
    DrawWins();
    RefreshSizes();
}

void TfrmWinAdd::tlNewClick()
{
    if (!AskConfirm(QStringLiteral("确定要清除窗型，重新添加吗？")))
        return;
    Wins.FreeWins();
    // A composite that keeps its parts has none of them taken any more.
    for (int i = 0; i <= Wins.RectHigh(); ++i)
        Wins.EditRectFlag(i);
    // For an edited composite Init keeps the divisions; a new one is rebuilt as a single
    // rectangle.
    Init();
    RefreshSizes();
}

void TfrmWinAdd::SizeChanged()
{
    // Only a new composite follows its size fields, and only once the form has been shown, so
    // filling the fields before showing does not rebuild it.
    if (!isEdit && WasShown())
        Init();
}

bool TfrmWinAdd::ResizeToFields()
{
    // A new composite follows SizeChanged instead. m_resizing stops a nested call while the
    // question below is open or while the fields are being set back.
    if (!isEdit || m_resizing)
        return true;
    const std::optional<int> W = SizeFieldValue(txtW);
    const std::optional<int> H = SizeFieldValue(txtH);
    // An empty field is still being typed; saving refuses it.
    if (!W || !H || (*W == w && *H == h))
        return true;
    const QScopedValueRollback asking(m_resizing, true);
    QVector<TWinCopyLosses> lost;
    // ResizeWins records any losses in lost, which AnyLost then checks.
    TWins resized = ResizeWins(Wins, *W, *H, &lost);
    if (AnyLost(lost) && !AskConfirm(QStringLiteral("新窗型缺少原窗型的部分梃或扇，确定要保存吗？"))) {
        // When the user refuses, the fields go back to the last accepted size, and false stops a
        // save in progress.
        txtW->setText(QString::number(w));
        txtH->setText(QString::number(h));
        return false;
    }
    Wins = std::move(resized);
    w = *W;
    h = *H;
    ComputeScale();
    DrawWins();
    RefreshSizes();
    return true;
}

void TfrmWinAdd::Zoom(double factor)
{
    const int width = imgPnl->width();
    // The limit is checked before each step, so one step can pass it: zooming out from 540 still
    // gives 450, and the next step is refused.
    if (factor > 1 ? width > 2000 : width < kSurface)
        return;
    imgPnl->setFixedSize(int(std::lround(width * factor)), int(std::lround(imgPnl->height() * factor)));
    // dv is recomputed because the panel's size has changed, so the composite is drawn at the new
    // size.
    ComputeScale();
    DrawWins();
}

void TfrmWinAdd::tlSaveClick()
{
    if (cbPtID->currentText().isEmpty()) {
        ShowInfo(QStringLiteral("请选择当前窗型的配套五金附件！"));
        cbPtName->setFocus();
        return;
    }
    if (CheckEmpty(txtWinCode, QStringLiteral("请输入窗型代号！"))
        || CheckEmpty(txtW, QStringLiteral("请输入窗型的宽度！"))
        || CheckEmpty(txtH, QStringLiteral("请输入窗型的高度！")))
        return;
    if (Wins.f_wins.empty()) {
        ShowInfo(QStringLiteral("请设计完毕后，再保存窗型！"));
        return;
    }
    // A size typed without leaving its field is taken now.
    if (!ResizeToFields())
        return;
    const QString code = txtWinCode->text().trimmed();
    // When editing, this composite's own row is left out, so its own code does not count as a
    // duplicate.
    if (HasWinCode(ProjectWinCodes(proID, isEdit ? winID : QString()), code)
        && !AskConfirm(QStringLiteral("本工程已有代号为“%1”的窗型，确定还要保存吗？").arg(code)))
        return;
    if (!AskConfirm(QStringLiteral("确定当前选择的材料数据正确吗？")))
        return;
    const auto keys = TemplateFormKeys();
    // TemplateFormKeys has already shown why no keys are available.
    if (!keys)
        return;
    // The hardware set id goes into the composite before it is serialised.
    Wins.f_pjID = cbPtID->currentText();
    TProjectWinRow row;
    try {
        // A DocumentError is shown and nothing is written to the project.
        row.winPath = SaveWinsXml(Wins, *keys);
    } catch (const DocumentError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    }
    row.proID = proID;
    row.chjID = cbCompID->currentText();
    row.xlID = cbXlID->currentText();
    row.xlName = cbXlName->currentText();
    row.winCode = txtWinCode->text();
    row.winCount = txtWinCount->text();
    row.Width = txtW->text();
    row.Height = txtH->text();
    row.BeiZhu = txtMemo->text().trimmed();
    // Saving succeeds when the update reports true, or when the insert returns a non-empty result.
    const bool saved = isEdit ? UpdateProjectWin(Wins, row, winID)
                              : !InsertProjectWin(Wins, row, QStringLiteral("0")).isEmpty();
    if (!saved) {
        ShowInfo(QStringLiteral("窗型保存失败，请检查后重新保存！"));
        return;
    }
    // The form is accepted only after the project row has been stored.
    isOk = true;
    accept();
}
