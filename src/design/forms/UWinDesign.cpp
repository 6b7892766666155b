/*
 * Runs the single-window design dialog: the user sets a size and the joint types, picks a frame
 * outline, then divides the selected region with mullions or fills it with a sash, and either
 * accepts with the window or files it in the window library. Each editing step copies Windoor as
 * it was, changes the member and passes the copy to Commit, which records it in m_history only
 * when the design really changed; Undo and Redo go through Restore, which also brings back joints,
 * outline and sizes. The drawing surface is given the address of Windoor and reports mouse
 * presses, moves and releases, which select a region or mullion with the select tool and otherwise
 * open the add dialogs. A preview of the selected region sits over the scroll area's lower right
 * corner. In new mode every edit of the size fields starts a fresh window, while edit mode keeps
 * the window handed in and compares against a copy of it before closing.
 */
#include "design/forms/UWinDesign.h"

#include "calc/WinStore.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/forms/UnsavedWindow.h"
#include "design/DesignEdit.h"
#include "design/RegionPreview.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/SizeField.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/UFramSel.h"
#include "design/forms/UFrmPrms.h"
#include "design/forms/UWinNameEdit.h"
#include "design/forms/WinDesignSurface.h"
#include "design/forms/WinDesignTools.h"
#include "design/forms/WinSizeLists.h"
#include "storage/WinSave.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Text-only button appended to the row and returned unconnected, so each caller wires its own
// slot.
QToolButton* Command(const char* name, const QString& caption, QHBoxLayout* row)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(b);
    return b;
}

// The position of each item is its joint value: SetJoinType casts the current index straight to
// TInsertType, so the item order must follow that enum.
QComboBox* JointBox(const char* name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(0);
    return box;
}

// Modifiers are compared with ==, so only plain Ctrl+Z or Ctrl+Y count; Ctrl+Shift+Z is not an
// undo key here.
bool IsUndoKey(const QKeyEvent* e)
{
    return e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_Z || e->key() == Qt::Key_Y);
}

} // namespace

// m_lists must exist before the splitter takes it, and the command bar must be built before
// anything enables or disables tlUndo and tlRedo.
TfrmWinDesign::TfrmWinDesign(QWidget* parent) : TFormDialog(parent)
{
    setWindowTitle(QStringLiteral("窗型设计"));
    m_lists = new TWinSizeLists;
    auto* splitter = new QSplitter;
    splitter->addWidget(MakeDrawing());
    splitter->addWidget(m_lists);
    splitter->setStretchFactor(0, 1);
    // Stretch factor 1 on the drawing makes it take any extra width when the dialog grows; the
    // list panel keeps its share.
    splitter->setSizes({640, 320});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeHeader());
    layout->addWidget(MakeCommandBar());
    layout->addWidget(MakeToolBar());
    layout->addWidget(splitter, 1);
    resize(1000, 680);
}

TfrmWinDesign::~TfrmWinDesign() = default;

// Scale and scroll offsets are not stored here; they are read from the surface's current view each
// time.
double TfrmWinDesign::dv() const { return imgPnl->View().dv; }
int TfrmWinDesign::posX() const { return imgPnl->View().posX; }
int TfrmWinDesign::posY() const { return imgPnl->View().posY; }

QWidget* TfrmWinDesign::MakeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    lblXlName = new QLabel;
    lblXlName->setObjectName(QStringLiteral("lblXlName"));
    lblXlName->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    txtWinW = new QLineEdit;
    txtWinW->setObjectName(QStringLiteral("txtWinW"));
    txtWinH = new QLineEdit;
    txtWinH->setObjectName(QStringLiteral("txtWinH"));
    // Both size fields get the same width and the size-field behaviour that ReadSizes relies on to
    // refuse anything that is not a size.
    for (QLineEdit* e : {txtWinW, txtWinH}) {
        e->setFixedWidth(60);
        MakeSizeField(e);
    }
    // One list serves frame, sash and bead; the mullion box has only two entries, and SetJoinType
    // maps its index 0 to D45 and any other index to TInsertType(1).
    const QStringList joints = {QStringLiteral("45度接"), QStringLiteral("竖压横"), QStringLiteral("横压竖")};
    cbKCJ = JointBox("cbKCJ", joints);
    cbTCJ = JointBox("cbTCJ", {QStringLiteral("45度接"), QStringLiteral("90度接")});
    cbSCJ = JointBox("cbSCJ", joints);
    cbYTCJ = JointBox("cbYTCJ", joints);

    row->addWidget(lblXlName);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("尺寸：")));
    row->addWidget(txtWinW);
    row->addWidget(new QLabel(QStringLiteral("×")));
    row->addWidget(txtWinH);
    const std::pair<const char*, QComboBox*> boxes[] = {{"框：", cbKCJ}, {"梃：", cbTCJ}, {"扇：", cbSCJ}, {"压条：", cbYTCJ}};
    for (const auto& [caption, box] : boxes) {
        row->addSpacing(8);
        row->addWidget(new QLabel(QString::fromUtf8(caption)));
        row->addWidget(box);
        // Every index change rebuilds the window and writes the defaults back, so code that sets
        // these boxes itself wraps the calls in QSignalBlocker.
        connect(box, &QComboBox::currentIndexChanged, this, &TfrmWinDesign::KSYHClick);
    }
    row->addStretch(1);
    return header;
}

QWidget* TfrmWinDesign::MakeCommandBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    connect(Command("tlNew", QStringLiteral("重绘"), row), &QToolButton::clicked, this, &TfrmWinDesign::tlNewClick);
    connect(Command("tlSave", QStringLiteral("保存"), row), &QToolButton::clicked, this, &TfrmWinDesign::tlSaveClick);
    QToolButton* tlSaveTk = Command("tlSaveTk", QStringLiteral("存入图库"), row);
    tlSaveTk->setToolTip(QStringLiteral("将窗型保存到窗型库"));
    connect(tlSaveTk, &QToolButton::clicked, this, &TfrmWinDesign::tlSaveTkClick);
    connect(Command("ToolButton4", QStringLiteral("删除"), row), &QToolButton::clicked, this,
            &TfrmWinDesign::ToolButton4Click);
    tlUndo = Command("tlUndo", QStringLiteral("撤销"), row);
    tlUndo->setToolTip(QStringLiteral("撤销 (Ctrl+Z)"));
    connect(tlUndo, &QToolButton::clicked, this, &TfrmWinDesign::Undo);
    tlRedo = Command("tlRedo", QStringLiteral("重做"), row);
    tlRedo->setToolTip(QStringLiteral("重做 (Ctrl+Y)"));
    connect(tlRedo, &QToolButton::clicked, this, &TfrmWinDesign::Redo);
    // Both buttons exist by now; their enabled state follows m_history from here on.
    UpdateUndoButtons();

    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("步长：")));
    // The step for the arrow buttons: up to three digits, so 0 to 999 model units, with an empty
    // field read as 1 by MoveTing.
    MaskEdit1 = new QLineEdit(QStringLiteral("5"));
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(3);
    MaskEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), MaskEdit1));
    MaskEdit1->setFixedWidth(40);
    // The filter lets Ctrl+Z and Ctrl+Y typed while this field has focus reach the editor instead
    // of the field.
    MaskEdit1->installEventFilter(this);
    row->addWidget(MaskEdit1);
    const struct {
        const char* name;
        Qt::ArrowType arrow;
        int dx;
        int dy;
    } arrows[] = {{"btnUp", Qt::UpArrow, 0, -1}, {"btnDown", Qt::DownArrow, 0, 1},
                  {"btnLeft", Qt::LeftArrow, -1, 0}, {"btnRight", Qt::RightArrow, 1, 0}};
    // Each arrow moves the selected mullion by its direction times the step; with step 5, btnLeft
    // asks for an offset of (-5, 0).
    for (const auto& a : arrows) {
        QToolButton* b = Command(a.name, QString(), row);
        b->setArrowType(a.arrow);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(b, &QToolButton::clicked, this, [this, dx = a.dx, dy = a.dy] { MoveTing(dx, dy); });
    }
    row->addStretch(1);
    return bar;
}

// Checkable tool button whose tag property is what SetTool compares against OptFlag to decide
// which button shows as checked; clicks go through ChooseTool, which also checks that a region is
// selected.
QToolButton* TfrmWinDesign::Tool(const char* name, const QString& caption, int tag)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setCheckable(true);
    b->setProperty("tag", tag);
    connect(b, &QToolButton::clicked, this, [this, tag] { ChooseTool(tag); });
    m_tools << b;
    return b;
}

QWidget* TfrmWinDesign::MakeToolBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The frame button is neither checkable nor in m_tools, so it never shows as the active tool
    // and always resets to the select tool.
    auto* tlFrame = new QToolButton;
    tlFrame->setObjectName(QStringLiteral("tlFrame"));
    tlFrame->setText(QStringLiteral("外框"));
    connect(tlFrame, &QToolButton::clicked, this, &TfrmWinDesign::tlFrameClick);
    row->addWidget(tlFrame);
    const struct {
        const char* name;
        const char* caption;
        int tag;
    } tools[] = {{"tlHTing", "横梃", kHorizontalMullion},
                 {"tlVTing", "竖梃", kVerticalMullion},
                 {"tlTAuto", "斜梃", kSlantedMullion},
                 {"tlShan", "固扇", kFixedGlazing},
                 {"tlPk", "平开", kCasement},
                 {"tlPKT1", "带梃", kCasementMullion},
                 {"tlPk2", "双开", kCasementPair},
                 {"tlPKT2", "带梃", kCasementPairMullion},
                 {"tlShTL", "推拉", kSliding2},
                 {"ToolButton47", "3TL", kSliding3},
                 {"ToolButton49", "4TL", kSliding4},
                 {"ToolButton50", "上下", kVerticalSliding},
                 {"tlBaiye", "百叶", kLouvre}};
    for (const auto& t : tools)
        row->addWidget(Tool(t.name, QString::fromUtf8(t.caption), t.tag));
    row->addStretch(1);
    return bar;
}

QWidget* TfrmWinDesign::MakeDrawing()
{
    // The scroll area resizes the surface to its viewport; the surface's mouse callbacks are
    // routed to MouseDown, MouseMove and MouseUp.
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setWidgetResizable(true);
    imgPnl = new TWinDesignSurface;
    m_scroll->setWidget(imgPnl);
    imgPnl->pressed = [this](Qt::MouseButton b, QPoint p) { MouseDown(b, p); };
    imgPnl->moved = [this](QPoint p) { MouseMove(p); };
    imgPnl->released = [this](Qt::MouseButton b, QPoint p) { MouseUp(b, p); };
    // The preview is a child of the scroll area, not of the surface, so it stays in the viewport's
    // corner while the drawing scrolls; mouse events pass through it, and it stays hidden until a
    // region is selected.
    Image1 = new TCanvasPanel("Image1", QSize(100, 100), m_scroll);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->hide();
    m_scroll->installEventFilter(this);
    return m_scroll;
}

bool TfrmWinDesign::eventFilter(QObject* watched, QEvent* event)
{
    // Resize does not return early, so the scroll area still handles its own resize after the
    // preview is moved.
    if (watched == m_scroll && event->type() == QEvent::Resize)
        PlacePreview();
    // The step field keeps the focus after every click in the drawing; the
    // editor's undo keys must still reach the editor.
    if (watched == MaskEdit1 && event->type() == QEvent::KeyPress && IsUndoKey(static_cast<QKeyEvent*>(event))) {
        // Handled here and swallowed, so the field's own text undo never sees these keys.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmWinDesign::keyPressEvent(QKeyEvent* event)
{
    // Plain Esc only drops the current tool and is accepted, so it never reaches QDialog's
    // handling, which would close the dialog; Esc with a modifier falls through to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetTool(kSelectTool);
        event->accept();
    } else if (IsUndoKey(event)) {
        event->key() == Qt::Key_Z ? Undo() : Redo();
        event->accept();
    } else {
        QDialog::keyPressEvent(event);
    }
}

void TfrmWinDesign::FormShow()
{
    // Nothing counts as selected in a freshly shown dialog.
    selShanIndex = -1;
    if (ISEdit) {
        // Snapshot for HasChanges; edit mode never connects the size fields to InitWins, so typing
        // a size there does not wipe the window.
        m_stored = Windoor;
        LoadWkXml();
        // The drop-downs show the joints of the window edited, not the stored
        // defaults: a change of one must not silently change the others.
        ShowJoinTypes(Windoor);
        SetTool(kSelectTool);
        // With an unreadable size the window is neither drawn nor measured.
        if (ReadSizes()) {
            DrawWindoor();
            ShowSize();
        }
        return;
    }
    // New mode: the stored default joints go into the boxes first so InitWins builds the empty
    // window with them; the size fields are connected only afterwards.
    SetChJieFS();
    InitWins();
    for (QLineEdit* e : {txtWinW, txtWinH})
        connect(e, &QLineEdit::textChanged, this, &TfrmWinDesign::InitWins);
}

// False leaves WinW and WinH unchanged when either field holds no size.
bool TfrmWinDesign::ReadSizes()
{
    // The fields themselves refuse what is not a size.
    const std::optional<int> w = SizeFieldValue(txtWinW);
    const std::optional<int> h = SizeFieldValue(txtWinH);
    if (!w || !h)
        return false;
    WinW = *w;
    WinH = *h;
    return true;
}

// Throws away the current design and starts an empty window of the field sizes with the drop-down
// joints and the series xlID; the frame outline and its path belong to the old window and are
// cleared.
void TfrmWinDesign::InitWins()
{
    SetTool(kSelectTool);
    if (!ReadSizes())
        return;
    const TWindoor before = Windoor;
    Windoor = TWindoor();
    Windoor.f_W = WinW;
    Windoor.f_H = WinH;
    SetJoinType(Windoor);
    Windoor.f_XlID = xlID;
    Region.clear();
    wkXml.clear();
    // Only a design is worth undoing, not the empty window of other sizes.
    if (before.IsExistWk())
        Commit(before);
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::SetChJieFS()
{
    // The defaults come from the first row only; an empty result leaves every box at index 0.
    const TResultSet rs = SysData().OpenQuery(QStringLiteral("SELECT kcj,tcj,scj,ytcj FROM wdx_dsgn_SysChj"));
    if (rs.IsEmpty())
        return;
    // Signals are blocked so loading the defaults does not run KSYHClick, which would commit a
    // change and write the same values back.
    const QSignalBlocker k(cbKCJ), t(cbTCJ), s(cbSCJ), y(cbYTCJ);
    cbKCJ->setCurrentIndex(rs.Value(0, 0).toInt());
    cbTCJ->setCurrentIndex(rs.Value(0, 1).toInt());
    cbSCJ->setCurrentIndex(rs.Value(0, 2).toInt());
    cbYTCJ->setCurrentIndex(rs.Value(0, 3).toInt());
}

void TfrmWinDesign::SetJoinType(TWindoor& win) const
{
    win.f_KIns = TInsertType(cbKCJ->currentIndex());
    win.f_SIns = TInsertType(cbSCJ->currentIndex());
    win.f_YTIns = TInsertType(cbYTCJ->currentIndex());
    win.f_TIns = cbTCJ->currentIndex() == 0 ? D45 : TInsertType(1);
}

// Inverse of SetJoinType: any mullion joint other than D45 shows as the second entry.
void TfrmWinDesign::ShowJoinTypes(const TWindoor& win)
{
    const QSignalBlocker k(cbKCJ), t(cbTCJ), s(cbSCJ), y(cbYTCJ);
    cbKCJ->setCurrentIndex(int(win.f_KIns));
    cbTCJ->setCurrentIndex(win.f_TIns == D45 ? 0 : 1);
    cbSCJ->setCurrentIndex(int(win.f_SIns));
    cbYTCJ->setCurrentIndex(int(win.f_YTIns));
}

// Applies the four drop-downs to a copy of the window; with a frame present the copy is rebuilt
// with the new joints, and if that fails the boxes go back to the window's joints and nothing
// changes.
void TfrmWinDesign::KSYHClick()
{
    TWindoor changed = Windoor;
    SetJoinType(changed);
    if (Windoor.IsExistWk()) {
        const std::optional<TWindoor> rebuilt = RejoinedWindow(changed);
        if (!rebuilt) {
            ShowInfo(QStringLiteral("更改接口方式后部分梃或扇无法重建，不能更改！"));
            ShowJoinTypes(Windoor);
            return;
        }
        changed = *rebuilt;
    }
    const TWindoor before = std::exchange(Windoor, changed);
    Commit(before);
    DrawWindoor();
    TsysData& db = SysData();
    // The new choice also becomes the stored default, so the next new window starts with these
    // joints; this happens even when no frame exists yet.
    db.SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_SysChj SET kcj=:kcj,tcj=:tcj,scj=:scj,ytcj=:ytcj"));
    db.SetCommonParam(QStringLiteral("kcj"), QString::number(cbKCJ->currentIndex()));
    db.SetCommonParam(QStringLiteral("tcj"), QString::number(cbTCJ->currentIndex()));
    db.SetCommonParam(QStringLiteral("scj"), QString::number(cbSCJ->currentIndex()));
    db.SetCommonParam(QStringLiteral("ytcj"), QString::number(cbYTCJ->currentIndex()));
    db.ExecCommon();
    ShowSize();
}

void TfrmWinDesign::LoadWkXml()
{
    // Looks up the path of the frame outline for the window's f_wkID; tlSaveTkClick stores it with
    // the library entry.
    wkXml = SysData()
                .OpenQuery(QStringLiteral("SELECT GJID,GJName,GJPath FROM wdx_dsgn_Tkdy WHERE gjID=:id"),
                           {{QStringLiteral("id"), Windoor.f_wkID}})
                .Value(0, QStringLiteral("GJPath"));
}

void TfrmWinDesign::DrawWindoor()
{
    // The surface gets the address of the member, so later changes to Windoor are what it paints
    // on the next redraw.
    imgPnl->SetWindow(&Windoor, WinW, WinH, blColor);
    PlacePreview();
}

void TfrmWinDesign::PlacePreview()
{
    // The preview belongs to the selected region only.
    Image1->setVisible(Windoor.f_Ri != -1);
    const QRect area = m_scroll->viewport()->geometry();
    // right() and bottom() are the last pixel inside, hence +1; a viewport 600 wide at x 0 with a
    // 100-pixel preview places it at x 500.
    Image1->move(area.right() + 1 - Image1->width(), area.bottom() + 1 - Image1->height());
    Image1->raise();
}

// Used by Undo and Redo to bring back a recorded window together with its joints and outline path.
void TfrmWinDesign::Restore(const TWindoor& win)
{
    Windoor = win;
    ShowJoinTypes(Windoor);
    LoadWkXml();
    // A design of other sizes brings its sizes back into the fields.
    if (Windoor.f_W > 0 && Windoor.f_H > 0 && (int(Windoor.f_W) != WinW || int(Windoor.f_H) != WinH)) {
        WinW = int(Windoor.f_W);
        WinH = int(Windoor.f_H);
        const QSignalBlocker w(txtWinW), h(txtWinH);
        txtWinW->setText(QString::number(WinW));
        txtWinH->setText(QString::number(WinH));
    }
    UpdateUndoButtons();
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::ShowSize()
{
    // Cut sizes are recalculated from the current window before the lists show them, so the lists
    // never lag behind an edit.
    Windoor.CalXcSizes();
    m_lists->Show(Windoor.XCSizes, Windoor.Bolis);
}

// before is the window as it was before the caller's change; the current Windoor is the result,
// and an edit that changed nothing leaves the history alone.
void TfrmWinDesign::Commit(const TWindoor& before)
{
    if (!SameDesign(before, Windoor))
        m_history.Record(before);
    UpdateUndoButtons();
}

void TfrmWinDesign::Undo()
{
    // The history gets the current window and returns the one to go back to; none leaves the
    // window as it is.
    SetTool(kSelectTool);
    if (const std::optional<TWindoor> previous = m_history.Undo(Windoor))
        Restore(*previous);
}

void TfrmWinDesign::Redo()
{
    SetTool(kSelectTool);
    if (const std::optional<TWindoor> next = m_history.Redo(Windoor))
        Restore(*next);
}

void TfrmWinDesign::UpdateUndoButtons()
{
    tlUndo->setEnabled(m_history.CanUndo());
    tlRedo->setEnabled(m_history.CanRedo());
}

void TfrmWinDesign::tlNewClick()
{
    // Only a window with a frame is reset, and only after confirmation; an empty window or a
    // refusal just redraws.
    if (Windoor.IsExistWk() && AskConfirm(QStringLiteral("确定要重新绘制窗型吗？")))
        InitWins();
    DrawWindoor();
}

void TfrmWinDesign::tlSaveClick()
{
    // The window handed back carries no selection: its caller draws it as it is.
    Windoor.f_Ri = -1;
    Windoor.f_Ti = -1;
    IsOk = true;
    accept();
}

bool TfrmWinDesign::HasChanges() const
{
    // A new window starts empty; anything designed needs a frame first.
    return ISEdit ? !SameDesign(m_stored, Windoor) : Windoor.IsExistWk();
}

void TfrmWinDesign::reject()
{
    // The base reject runs only when the prompt allows the window to close; the save choice is
    // handed over as tlSaveClick.
    if (MayCloseWindowEditor(HasChanges(), [this] { tlSaveClick(); }))
        TFormDialog::reject();
}

void TfrmWinDesign::tlSaveTkClick()
{
    // Only a window with a frame can go into the library.
    if (!Windoor.IsExistWk()) {
        ShowInfo(QStringLiteral("请创建窗型后，再保存到窗型库！"));
        return;
    }
    QString name;
    if (!AskWindowName(TfrmCXNameEdit::NewName(), QString(), &name))
        return;
    // Without template keys the save is dropped without a message.
    const std::optional<CipherKeys> keys = TemplateFormKeys();
    if (!keys)
        return;
    // An empty id from the insert means nothing was saved, and the dialog stays open.
    if (InsertLibraryWin(SaveWinsXml(WrapWindoor(Windoor), *keys), wkXml, name, xlID).isEmpty())
        return;
    ShowInfo(QStringLiteral("保存成功！"));
    IsOk = true;
    accept();
}

void TfrmWinDesign::ToolButton4Click()
{
    const TWindoor before = Windoor;
    // A selected region takes precedence: its sash is deleted; a mullion is deleted only when
    // nothing is selected as a region.
    if (Windoor.f_Ri != -1) {
        if (!AskConfirm(QStringLiteral("确定要删除选择的扇吗？")))
            return;
        Windoor.DeleteSelShan();
    } else if (Windoor.f_Ti != -1) {
        // Any sash anywhere in the window blocks deleting a mullion.
        if (!Windoor.SS.isEmpty()) {
            ShowInfo(QStringLiteral("已经添加扇，不能删除梃！"));
            return;
        }
        if (!AskConfirm(QStringLiteral("确定要删除选择的梃吗？")))
            return;
        Windoor.DeleteSelTing();
        // Refreshes the frame from the mullions that remain.
        Windoor.UpdateWaik();
    } else {
        return;
    }
    Commit(before);
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::MoveTing(int dx, int dy)
{
    // f_Ti is checked against TS, so a stale or -1 index moves nothing.
    if (Windoor.f_Ti < 0 || Windoor.f_Ti >= Windoor.TS.size())
        return;
    const QString text = MaskEdit1->text().trimmed();
    // Empty field means step 1; a step of 0 yields the same design, which Commit does not record.
    const int step = text.isEmpty() ? 1 : text.toInt();
    const std::optional<TWindoor> moved = MovedMullion(Windoor, Windoor.f_Ti, dx * step, dy * step);
    if (!moved) {
        // MovedMullion gives none when the mullion would leave its region, and the window stays
        // unchanged.
        ShowInfo(QStringLiteral("移动后梃将超出分格区域，不能移动！"));
        return;
    }
    const TWindoor before = std::exchange(Windoor, *moved);
    Commit(before);
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::SetTool(int flag)
{
    OptFlag = flag;
    // Exactly the button whose tag equals flag is checked; the crosshair is cleared for any tool
    // that does not draw a mullion.
    for (QToolButton* b : m_tools)
        b->setChecked(b->property("tag").toInt() == flag);
    if (!IsMullionTool(flag))
        imgPnl->SetCross(std::nullopt);
}

void TfrmWinDesign::ChooseTool(int tag)
{
    SetTool(tag);
    // Every tool acts on the selected region, so without one the choice falls back to the select
    // tool.
    if (Windoor.f_Ri == -1) {
        ShowInfo(QStringLiteral("请先选择区域！"));
        SetTool(kSelectTool);
    }
}

void TfrmWinDesign::tlFrameClick()
{
    SetTool(kSelectTool);
    // Two steps: pick the frame form, then set its parameters with the current sizes filled in;
    // cancelling either one leaves the window unchanged.
    TfrmFramSel chooser(this);
    ShowModal(chooser);
    if (!chooser.isOk)
        return;
    TfrmFrmPrms params(this);
    params.xlID = xlID;
    params.gjID = chooser.GjID;
    params.txtW->setText(QString::number(WinW));
    params.txtH->setText(QString::number(WinH));
    ShowModal(params);
    // Closed without confirming, the form holds no outline: keep the window.
    if (!params.isOk)
        return;
    const TWindoor before = Windoor;
    Region = params.Region;
    wkXml = params.wkXml;
    Windoor.f_wkID = chooser.GjID;
    // The frame is rebuilt from the outline and lengths the parameter form returned; WinW and WinH
    // are not taken from it.
    Windoor.CreateWK(Region, params.Xcs);
    Commit(before);
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::MouseDown(Qt::MouseButton button, QPoint p)
{
    if (button != Qt::LeftButton)
        return;
    IsPress = true;
    // The press position is kept in pixels; MouseUp turns it into the start of a mullion.
    oldP = {double(p.x()), double(p.y())};
    if (OptFlag != kSelectTool)
        return;
    const TPointF at = imgPnl->View().ToModel(p);
    // A region hit wins; a mullion is looked for only when the point lies in no region.
    Windoor.SelRegion(at.X, at.Y);
    if (Windoor.f_Ri == -1)
        Windoor.SelTing(at.X, at.Y);
    const TRegion selected = Windoor.GetSelRegion();
    // The selected region is captured by value, so the preview keeps painting that region until
    // the next selection.
    Image1->paint = [selected](TCanvas& c) { DrawRegionPreview(c, selected); };
    Image1->update();
    DrawWindoor();
}

void TfrmWinDesign::MouseMove(QPoint p)
{
    // Only the mullion tools show the crosshair that follows the pointer.
    if (IsMullionTool(OptFlag))
        imgPnl->SetCross(p);
}

void TfrmWinDesign::MouseUp(Qt::MouseButton button, QPoint p)
{
    if (button != Qt::LeftButton)
        return;
    // Focus goes to the step field so the undo keys keep working through its event filter.
    MaskEdit1->setFocus();
    if (OptFlag == kSelectTool) {
        IsPress = false;
        return;
    }
    const auto refuse = [this](const QString& message) {
        ShowInfo(message);
        SetTool(kSelectTool);
    };
    // Before any dialog opens, the click must land on a selected region that is still empty; each
    // refusal also drops the tool.
    if (Windoor.f_Ri == -1)
        return refuse(QStringLiteral("请先选择区域！"));
    if (Windoor.RegHasObj())
        return refuse(QStringLiteral("当前区域已经存在对象，不能重新添加！"));
    const TWindoor before = Windoor;
    bool added = false;
    if (IsMullionTool(OptFlag)) {
        // Once any sash exists the window can no longer be divided.
        if (!Windoor.SS.isEmpty())
            return refuse(QStringLiteral("已经添加了扇，不能继续分格！"));
        const TDesignView view = imgPnl->View();
        // The press pixel and the release pixel become the two model points the mullion dialog
        // starts from.
        const TPointF press = view.ToModel(QPoint(int(oldP.X), int(oldP.Y)));
        added = AddMullionByDialog(Windoor, OptFlag, xlID, press, view.ToModel(p), this);
    } else {
        // Only a fixed glazing fits a region that is not rectangular.
        if (OptFlag != kFixedGlazing && !IsRectangularRegion(Windoor.GetSelRegion()))
            return refuse(QStringLiteral("当前分格区不能添加该扇型！"));
        added = AddSashByDialog(Windoor, OptFlag, xlID, this);
    }
    IsPress = false;
    // Every attempt ends in the select tool; only an add the dialog confirmed is committed and
    // redrawn.
    SetTool(kSelectTool);
    if (!added)
        return;
    Commit(before);
    DrawWindoor();
    ShowSize();
}
