/*
 * Creates a window by resizing one picked from the window library. tlSelWinKuClick reads the
 * picked entry's frame template into frame and its first window into oldWind. Each change of width
 * or height rescales oldWind into m_scaled and NewWind through TWinCopy, then refills the division
 * tree from the scaled window's chains. Checking turns the frame parameter grid into the outline
 * Region, then rebuilds NewWind from m_scaled on that outline with the tree's segment values, and
 * sets YChk. Saving repeats that check, then either hands NewWind back (IsAdd false) or stores it
 * as a project window. m_picked, m_hasNew, m_lost and YChk gate these steps.
 */
#include "design/forms/UWinSel.h"

#include "calc/WinLibrary.h"
#include "calc/WinStore.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/DivisionValues.h"
#include "design/FrameParams.h"
#include "design/FrameTemplate.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/PrmTree.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/ToolActions.h"
#include "design/forms/UWinKu.h"
#include "library/hardware/HardwareStore.h"
#include "storage/DocumentError.h"
#include "storage/UWinCopy.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

namespace {

// Column indexes of GridView1: the row number, the parameter name and the editable value.
enum { colNo, colName, colValue };

const QString kPickFirst = QStringLiteral("请先选择窗型！");
const QString kBadDivision = QStringLiteral("请检查分格参数输入是否有误？");

QLineEdit* Field(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Running totals of a chain's segment lengths.
Arr RunningTotals(const FLines& chain)
{
    Arr totals;
    double sum = 0;
    // For example, segment lengths 500, 700 and 300 give 500, 1200 and 1500.
    for (const FLine& segment : chain)
        totals.append(sum += segment.Length);
    return totals;
}

// A template can only be sized when every arc has its own height parameter.
bool ArcsMatchParameters(const TFrame& frame)
{
    qsizetype arcs = 0;
    for (const TLine& line : frame.Region())
        if (IsArc(line))
            ++arcs;
    // Arcs are counted in the frame's region and compared with the number of entries in APrms.
    return arcs == frame.APrms().size();
}

} // namespace

// The glass colour comes from the system settings and is used when Image1 draws the window.
TfrmWinSel::TfrmWinSel(QWidget* parent) : TFormDialog(parent), blColor(GetSysSet().blYs)
{
    setWindowTitle(QStringLiteral("窗型设计"));
    setObjectName(QStringLiteral("frmWinSel"));

    auto* tools = new QToolBar;
    tools->setObjectName(QStringLiteral("tbWinSel"));
    QAction* tlSelWinKu = AddTool(tools, "tlSelWinKu", QStringLiteral("选择窗型"));
    QAction* ToolButton2 = AddTool(tools, "ToolButton2", QStringLiteral("显示参数"));
    QAction* tlValidate = AddTool(tools, "tlValidate", QStringLiteral("检查结果"));
    QAction* tlSave = AddTool(tools, "tlSave", QStringLiteral("保存"));

    txtCode = Field("txtCode");
    txtC = Field("txtC", QStringLiteral("1"));
    txtW = Field("txtW");
    txtH = Field("txtH");
    txtMemo = Field("txtMemo");
    Label5 = new QLabel(QStringLiteral("备注："));
    Label5->setObjectName(QStringLiteral("Label5"));
    cbPtName = new QComboBox;
    cbPtName->setObjectName(QStringLiteral("cbPtName"));
    cbPtID = new QComboBox;
    cbPtID->setObjectName(QStringLiteral("cbPtID"));
    cbPtID->hide();
    lblXlName = new QLabel(QStringLiteral("系列名称："));
    lblXlName->setObjectName(QStringLiteral("lblXlName"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("代码："), txtCode);
    fields->addRow(QStringLiteral("樘数："), txtC);
    fields->addRow(QStringLiteral("宽(W)："), txtW);
    fields->addRow(QStringLiteral("高(H)："), txtH);
    fields->addRow(QStringLiteral("配件："), cbPtName);
    fields->addRow(Label5, txtMemo);

    Image2 = new TCanvasPanel("Image2", QSize(260, 172));
    Image2->paint = [this](TCanvas& canvas) { frame.Draw(canvas, true, true); };
    // The side labels stand left of and above the frame.
    Image2->SetPaintOffset(QPoint(12, 8));
    GridView1 = new QTableWidget(0, 3);
    GridView1->setObjectName(QStringLiteral("GridView1"));
    GridView1->setHorizontalHeaderLabels({QString(), QStringLiteral("参数"), QStringLiteral("值")});
    GridView1->verticalHeader()->hide();
    GridView1->setColumnWidth(colNo, 30);
    GridView1->horizontalHeader()->setStretchLastSection(true);
    auto* frameGroup = new QGroupBox(QStringLiteral("外框参数"));
    auto* frameLayout = new QVBoxLayout(frameGroup);
    frameLayout->addWidget(GridView1);

    Image1 = new TCanvasPanel("Image1", QSize(260, 260));
    Image1->paint = [this](TCanvas& canvas) {
        if (m_hasShown)
            m_shownWin.Draw(canvas, 0, 0, std::max(m_shownWin.f_W, m_shownWin.f_H) / 200, true, m_shownFrame,
                            m_shownValues, blColor);
    };
    treePrms = new TPrmTree;
    treePrms->setObjectName(QStringLiteral("treePrms"));
    auto* divisionGroup = new QGroupBox(QStringLiteral("分格参数"));
    auto* divisionLayout = new QVBoxLayout(divisionGroup);
    divisionLayout->addWidget(treePrms);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(cbPtID);
    left->addWidget(lblXlName);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(Image2);
    middle->addWidget(frameGroup, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Image1);
    right->addWidget(divisionGroup, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(middle);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(body, 1);
    resize(860, 560);

    connect(tlSelWinKu, &QAction::triggered, this, &TfrmWinSel::tlSelWinKuClick);
    connect(ToolButton2, &QAction::triggered, this, &TfrmWinSel::ToolButton2Click);
    connect(tlValidate, &QAction::triggered, this, &TfrmWinSel::tlValidateClick);
    connect(tlSave, &QAction::triggered, this, &TfrmWinSel::tlSaveClick);
    // Both size fields feed txtWChange, so either edit rescales the window.
    connect(txtW, &QLineEdit::textChanged, this, &TfrmWinSel::txtWChange);
    connect(txtH, &QLineEdit::textChanged, this, &TfrmWinSel::txtWChange);
    // cbPtID follows the name combo by index, so its text is the id of the chosen hardware set.
    connect(cbPtName, &QComboBox::currentIndexChanged, cbPtID, &QComboBox::setCurrentIndex);
}

void TfrmWinSel::FixCodeAndCount(const QString& code, const QString& count)
{
    // Used when the code and count come from the caller: the memo is hidden and both fields are
    // locked.
    txtMemo->hide();
    Label5->hide();
    txtCode->setText(code);
    txtC->setText(count);
    txtCode->setEnabled(false);
    txtC->setEnabled(false);
}

void TfrmWinSel::FormShow()
{
    const TResultSet sets = OpenHardwareSets();
    QStringList ids;
    QStringList names;
    for (int r = 0; r < sets.RecordCount(); ++r) {
        ids << sets.Value(r, QStringLiteral("fjID"));
        names << sets.Value(r, QStringLiteral("fjName"));
    }
    FillComboPair(cbPtID, cbPtName, ids, names);
}

void TfrmWinSel::tlSelWinKuClick()
{
    TfrmWinKu library(this);
    ShowModal(library);
    // An empty WinXml means the library closed without a pick.
    if (library.WinXml.isEmpty())
        return;
    tkID = library.tkID;
    const TResultSet info = OpenLibraryWinTemplate(tkID);
    lblXlName->setText(info.Value(0, QStringLiteral("cateName")));

    // Reset first, so a failed or skipped template read leaves an empty frame rather than the
    // previous one.
    frame = TFrame();
    if (const auto keys = TemplateFormKeys()) {
        try {
            frame = ReadFrameTemplate(DecodeFrameTemplate(info.Value(0, QStringLiteral("wkPath")), *keys), 4, 30, 30);
        } catch (const std::exception& e) {
            ShowInfo(QString::fromStdString(e.what()));
        }
    }
    Image2->update();
    SetPrms();

    TWins wins;
    try {
        wins = LoadWinsXml(library.WinXml);
    } catch (const DocumentError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    }
    // An empty window set returns here, leaving the earlier oldWind and flags as they were.
    if (wins.f_wins.empty())
        return;
    // Only the first window of the stored set is used.
    oldWind = *wins.f_wins.front();
    m_picked = true;
    m_hasNew = false;
    m_lost = false;
    {
        const QSignalBlocker blockW(txtW);
        const QSignalBlocker blockH(txtH);
        txtW->setText(QString::number(oldWind.f_W, 'f', 0));
        txtH->setText(QString::number(oldWind.f_H, 'f', 0));
    }
    txtWChange();
    // Runs after txtWChange, so the drawing and the division tree show the picked window's own
    // chains. ChangePrms later sums the tree against m_scaled, which was made at these same sizes.
    InitOldWind();
    // A fresh pick must be checked again before it can be saved.
    YChk = false;
}

void TfrmWinSel::SetPrms()
{
    const QVector<TFrameParamRow> rows = FrameParamRows(frame);
    GridView1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // Only the value column stays editable; ISSucc reads the names and values back from it.
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        auto* name = new QTableWidgetItem(rows[r].Name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        GridView1->setItem(r, colNo, number);
        GridView1->setItem(r, colName, name);
        GridView1->setItem(r, colValue, new QTableWidgetItem(rows[r].Value));
    }
}

bool TfrmWinSel::ReadSize(QLineEdit* edit, double& value) const
{
    // A field being retyped is left alone until it holds something.
    if (edit->text().trimmed().isEmpty() || !CheckNumber(edit))
        return false;
    value = edit->text().trimmed().toDouble();
    return true;
}

bool TfrmWinSel::ReadSizes(double minimum)
{
    double w = 0;
    double h = 0;
    if (!ReadSize(txtW, w) || !ReadSize(txtH, h))
        return false;
    tmpW = w;
    tmpH = h;
    // The minimum differs by caller: 200 to show the picked window, 300 to rescale it. For
    // example, a 250 width shows the window but does not rescale it.
    return tmpW >= minimum && tmpH >= minimum;
}

void TfrmWinSel::InitOldWind()
{
    if (!ReadSizes(200))
        return;
    ShowWindow(oldWind, false, true);
    // HLines takes the vertical chain and WLines the horizontal one. LoadPrms labels them H and W
    // in that pairing.
    HLines = oldWind.GetDemoVLine();
    WLines = oldWind.GetDemoHLine();
    LoadPrms();
}

void TfrmWinSel::txtWChange()
{
    // A rectangular template's only parameters are the overall sizes.
    if (GridView1->rowCount() == 2) {
        GridView1->item(0, colValue)->setText(txtW->text().trimmed());
        GridView1->item(1, colValue)->setText(txtH->text().trimmed());
    }
    OldToNew();
}

void TfrmWinSel::OldToNew()
{
    if (!m_picked)
        return;
    if (!ReadSizes(300))
        return;
    TWinCopyLosses lost;
    // The losses record which parts of oldWind did not survive the rescale.
    m_scaled = TWinCopy().CreateNewWin(tmpW, tmpH, oldWind, &lost);
    m_scaledLost = !lost.IsEmpty();
    NewWind = m_scaled;
    // A fresh scaled window restarts m_lost from the scaling losses alone.
    m_lost = m_scaledLost;
    m_hasNew = true;
    HLines = NewWind.GetDemoVLine();
    WLines = NewWind.GetDemoHLine();
    LoadPrms();
    ShowWindow(NewWind, true, true);
}

void TfrmWinSel::LoadPrms()
{
    QVector<QPair<QString, QString>> rows;
    // W rows come first, then H rows, numbered from 1: W1, W2, ..., H1, H2, ...
    for (const auto& [chain, kind] : {std::pair{&WLines, u'W'}, std::pair{&HLines, u'H'}}) {
        QVector<double> lengths;
        for (const FLine& segment : *chain)
            lengths.append(segment.Length);
        const QStringList values = ProposedSegments(lengths);
        for (int i = 0; i < values.size(); ++i)
            rows.append({QString(kind) + QString::number(i + 1), values[i]});
    }
    treePrms->SetRows(rows);
}

bool TfrmWinSel::ISSucc()
{
    QVector<TFrameParamRow> rows;
    for (int r = 0; r < GridView1->rowCount(); ++r)
        rows.append({GridView1->item(r, colName)->text(), GridView1->item(r, colValue)->text()});
    // Gives nothing when the grid values do not yield an outline; Region then keeps its previous
    // value.
    const std::optional<TRegion> outline = SizedFrameOutline(frame, rows, txtW->text(), txtH->text());
    if (!outline)
        return false;
    Region = *outline;
    return true;
}

bool TfrmWinSel::ChangePrms()
{
    Arr newH;
    Arr newW;
    double sumH = 0;
    double sumW = 0;
    // A row whose name contains H adds to the H totals, and one containing W adds to the W totals,
    // each as a running sum. For example, W1 = 700 and W2 = 800 give newW 700 and 1500, so sumW
    // must equal m_scaled.f_W, which is 1500.
    for (int i = 0; i < treePrms->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = treePrms->topLevelItem(i);
        bool ok = false;
        const double value = item->text(TPrmTree::colValue).trimmed().toDouble(&ok);
        // Any value that is not a number fails the whole division check.
        if (!ok)
            return false;
        const QString name = item->text(TPrmTree::colName);
        if (name.contains(u'H'))
            newH.append(sumH += value);
        if (name.contains(u'W'))
            newW.append(sumW += value);
    }
    // The sums are compared exactly with the scaled sizes, so the segments must add up to the full
    // width and height.
    if (sumW != m_scaled.f_W || sumH != m_scaled.f_H)
        return false;

    // Always from the picked window at the new size, whose chains the tree
    // shows: a second check or the save gives the same window, and what an
    // earlier check lost is not lost for good.
    const Arr oldH = RunningTotals(m_scaled.GetDemoVLine());
    const Arr oldW = RunningTotals(m_scaled.GetDemoHLine());
    TWinCopyLosses lost;
    const TWindoor rebuilt = TWinCopy().CreateNewWinOnOutline(m_scaled, Region, oldH, oldW, newH, newW, &lost);
    // Losing the frame rejects the rebuild. Lost mullions or sashes only mark m_lost.
    if (lost.Frame)
        return false;
    NewWind = rebuilt;
    // Losses from the rescale and from this rebuild are both kept.
    m_lost = m_scaledLost || !lost.IsEmpty();
    return true;
}

void TfrmWinSel::ShowWindow(const TWindoor& win, bool values, bool framePositions)
{
    // Only a copy and the drawing flags are stored here; Image1's paint routine draws them later.
    m_shownWin = win;
    m_shownValues = values;
    m_shownFrame = framePositions;
    m_hasShown = true;
    Image1->update();
}

void TfrmWinSel::DrawNewWind(bool values, bool framePositions)
{
    ShowWindow(NewWind, values, framePositions);
}

bool TfrmWinSel::CanRebuild()
{
    // Needs both a picked window and a scaled copy of it.
    if (!m_picked || !m_hasNew) {
        ShowInfo(kPickFirst);
        return false;
    }
    if (!ArcsMatchParameters(frame)) {
        ShowInfo(QStringLiteral("外框模板的弧高参数与弧线数目不一致，无法按参数生成外框！"));
        return false;
    }
    return true;
}

void TfrmWinSel::tlValidateClick()
{
    // Commits a tree cell still being edited, so its value is read.
    treePrms->EndEdit();
    if (!CanRebuild())
        return;
    if (!ISSucc()) {
        ShowInfo(QStringLiteral("请检查外框参数输入是否有误？"));
        return;
    }
    if (!ChangePrms()) {
        ShowInfo(kBadDivision);
        return;
    }
    DrawNewWind(true, true);
    YChk = true;
    // Said at once, while the parameters can still be put right.
    if (m_lost)
        ShowInfo(QStringLiteral("新窗型缺少原窗型的部分梃或扇，请检查外框和分格参数！"));
}

void TfrmWinSel::ToolButton2Click()
{
    if (!m_picked || !m_hasNew) {
        ShowInfo(kPickFirst);
        return;
    }
    DrawNewWind(false, false);
}

void TfrmWinSel::tlSaveClick()
{
    if (!YChk) {
        ShowInfo(QStringLiteral("请选检查结果！"));
        return;
    }
    treePrms->EndEdit();
    if (!m_hasNew) {
        ShowInfo(QStringLiteral("请创建窗型后，再保存！"));
        return;
    }
    if (!ISSucc()) {
        ShowInfo(QStringLiteral("请检查外框参数输入有误？"));
        return;
    }
    if (!ChangePrms()) {
        ShowInfo(kBadDivision);
        return;
    }
    if (m_lost && !AskConfirm(QStringLiteral("新窗型缺少原窗型的部分梃或扇，确定要保存吗？")))
        return;
    // When IsAdd is false, nothing is stored here: the caller takes NewWind once IsOk is set.
    if (!IsAdd) {
        IsOk = true;
        accept();
        return;
    }
    // An empty id means no hardware set was chosen.
    if (cbPtID->currentText().isEmpty()) {
        ShowInfo(QStringLiteral("请选择当前窗型的配套五金附件！"));
        cbPtName->setFocus();
        return;
    }
    const auto keys = TemplateFormKeys();
    if (!keys)
        return;
    TWins wins = WrapWindoor(NewWind);
    // The chosen hardware set id travels inside the stored window set.
    wins.f_pjID = cbPtID->currentText();
    TProjectWinRow row;
    try {
        // The window set is stored as a document written with the template keys. A write error
        // shows its message and keeps the dialog open.
        row.winPath = SaveWinsXml(wins, *keys);
    } catch (const DocumentError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    }
    row.proID = proID;
    // The supplier id and series name are looked up from the new window's series id.
    row.chjID = GetSeriesSupplierId(NewWind.f_XlID);
    row.xlID = NewWind.f_XlID;
    row.xlName = GetSeriesName(NewWind.f_XlID);
    row.winCode = txtCode->text();
    row.winCount = txtC->text();
    row.Width = txtW->text();
    row.Height = txtH->text();
    row.BeiZhu = txtMemo->text().trimmed();
    // An empty returned id means the insert failed, and the dialog stays open for another try.
    if (InsertProjectWin(wins, row, QStringLiteral("0")).isEmpty()) {
        ShowInfo(QStringLiteral("窗型保存失败，请检查后重新保存！"));
        return;
    }
    IsOk = true;
    accept();
}
