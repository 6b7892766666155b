/*
 * Defines the concrete sash, fixed-pane and louver dialogs. Each one builds its traits through
 * Base, Sash or Divided with its kind flag and illustration, adds its own option controls, and
 * where needed overrides ReadArrangement to turn those controls into the TShuX handed on. Share
 * fields hold percentages and are divided by 100. The left and right fields of the double slider
 * keep each other at a sum of 100 while they hold numbers.
 */
#include "design/forms/components/ComponentDialogs.h"

#include "calc/ComponentKinds.h"
#include "calc/NumberText.h"
#include "calc/forms/UName2.h"
#include "data/UnitData.h"
#include "calc/forms/SchemeGridView.h"
#include "design/RegionPreview.h"
#include "design/forms/CanvasPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The openings of cbOpen in list order.
const struct {
    // The arrangement handed to the model for this opening.
    TShanType type;
    // The text stored in pkShanType when this opening is chosen.
    const char* name;
} kOpenings[] = {{LPK, "Left"}, {RPK, "Right"}, {TPK, "Top"}, {BPK, "Bottom"},
                 {ZPK, "Middle"}, {LTPK, "LeftTop"}, {RTPK, "RightTop"}};

// Shown under the door-panel box, which is optional (suOptional).
const QString kDoorPanelNote = QStringLiteral("注释：此处不选择门板材料，系统自动使用玻璃。");

TComponentTab FrameTab() { return {QStringLiteral("扇框"), "lstCl", lbSashFrame}; }
TComponentTab BeadTab(const QString& caption = QStringLiteral("压条"))
{
    return {caption, "lstYaTiao", lbBead};
}
TComponentTab ScreenTab() { return {QStringLiteral("纱扇"), "lstShsh", lbScreen}; }
// The sash-mullion tab also holds the single-profile box, used for the door panel.
TComponentTab MullionTab() { return {QStringLiteral("扇梃"), "lstT", lbSashMullion, true}; }

// The handed-over arrangement defaults to the illustration's type with share 0; members with their
// own controls replace it in ReadArrangement.
TComponentTraits Base(int flag, TShanType illustration)
{
    TComponentTraits traits;
    traits.flag = flag;
    traits.namePresets = SchemeNamePresets();
    traits.illustration = illustration;
    traits.shuX = {illustration, 0};
    return traits;
}

// Sash frames, beads and, where given, the screen: `rows` of each are read.
TComponentTraits Sash(int flag, TShanType type, int rows, bool screen)
{
    // The same row count is read from frames and beads, for example 4 for a casement and 8 for the
    // sliders.
    TComponentTraits traits = Base(flag, type);
    traits.tabs = {FrameTab(), BeadTab()};
    if (screen)
        traits.tabs.append(ScreenTab());
    traits.frameRows = rows;
    traits.beadRows = rows;
    traits.screen = screen;
    return traits;
}

// The sashes with a sash mullion and a door panel below it.
TComponentTraits Divided(int flag, TShanType type, const QString& beadCaption)
{
    // Four frame and bead rows, a sash mullion, and an optional door panel whose missing frames
    // get the unnumbered message.
    TComponentTraits traits = Sash(flag, type, 4, false);
    traits.tabs = {FrameTab(), MullionTab(), BeadTab(beadCaption)};
    traits.boxCaption = QStringLiteral("门板：");
    traits.boxNote = kDoorPanelNote;
    traits.boxWidthName = QStringLiteral("门镶板宽度");
    traits.frameNumbered = false;
    traits.mullion = true;
    traits.single = suOptional;
    return traits;
}

QRadioButton* Radio(const char* name, const QString& text, QLayout* layout)
{
    auto* b = new QRadioButton(text);
    b->setObjectName(QString::fromLatin1(name));
    layout->addWidget(b);
    return b;
}

QLineEdit* Edit(const char* name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// "H1所占比例：" with its field, added to the options.
QLineEdit* AddShareField(QVBoxLayout* options)
{
    QLineEdit* edit = Edit("txtBL", QStringLiteral("50"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("H1所占比例：")));
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("%")));
    options->addLayout(row);
    return edit;
}

// A field holding 50 gives 0.5; a non-numeric field shows ReadNumber's message and gives no value.
std::optional<double> Share(QLineEdit* edit)
{
    const std::optional<double> percent = TComponentDialog::ReadNumber(edit);
    return percent ? std::optional<double>(*percent / 100) : std::nullopt;
}

// The other field of a pair that adds up to 100: 100 minus this one, when it is a number.
void Complement(QLineEdit* from, QLineEdit* to)
{
    bool ok = false;
    const double value = from->text().trimmed().toDouble(&ok);
    if (!ok)
        return;
    // For example, 30 typed on one side writes 70 on the other. That write fires the other field's
    // handler, which computes 30 again, and the comparison ends the exchange.
    const QString text = GeneralNumberText(100 - value);
    if (to->text() != text)
        to->setText(text);
}

} // namespace

TfrmShGud::TfrmShGud(QWidget* parent) : TComponentDialog(QStringLiteral("固定扇"), [] {
    TComponentTraits traits = Base(2, GD);
    traits.tabs = {{QStringLiteral("压条"), "lstCl", lbBead}};
    // All rows of the bead list are read; Prepare sizes that list by the region.
    traits.beadRows = -1;
    traits.beadRole = QString();
    traits.glassAllA = true;
    traits.okName = "btnOk";
    traits.reloadAfterDefault = false;
    traits.shuX = {GD, 1};
    return traits;
}(), parent)
{
    // The region preview replaces the arrangement sketch, so the picture shows the panes the bead
    // rows refer to.
    Illustration()->paint = [this](TCanvas& c) { DrawRegionPreview(c, region); };
}

void TfrmShGud::Prepare()
{
    QStringList rows;
    // One bead row per pane of the region, numbered from 1; for example, a region of size 3 gives
    // rows "1", "2", "3".
    for (int i = 1; i <= region.size(); ++i)
        rows << QString::number(i);
    Grid(lbBead)->Grid().SetRows(rows);
    Grid(lbBead)->Refresh();
}

TfrmShanPk::TfrmShanPk(QWidget* parent) : TComponentDialog(QStringLiteral("平开扇"), [] {
    TComponentTraits traits = Sash(3, LPK, 4, true);
    traits.glassAllA = true;
    return traits;
}(), parent)
{
    cbOpen = new QComboBox;
    cbOpen->setObjectName(QStringLiteral("cbOpen"));
    cbOpen->addItems({QStringLiteral("左平开"), QStringLiteral("右平开"), QStringLiteral("上悬窗"), QStringLiteral("下悬窗"),
                      QStringLiteral("中悬窗"), QStringLiteral("左上悬窗"), QStringLiteral("右下悬窗")});
    // Starts with no opening so that ReadArrangement makes the user choose one.
    cbOpen->setCurrentIndex(-1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("开启方向："), cbOpen);
    Options()->addLayout(form);
    connect(cbOpen, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The range check also covers the -1 that the combo box reports when it has no selection.
        if (index >= 0 && index < int(std::size(kOpenings)))
            SetIllustration(kOpenings[index].type);
    });
}

bool TfrmShanPk::ReadArrangement(TShuX& shuX)
{
    const int index = cbOpen->currentIndex();
    if (index < 0 || index >= int(std::size(kOpenings))) {
        ShowInfo(QStringLiteral("请选择扇开启方向！"));
        cbOpen->setFocus();
        return false;
    }
    // The opening carries no share.
    shuX = {kOpenings[index].type, 0};
    pkShanType = QString::fromLatin1(kOpenings[index].name);
    return true;
}

TfrmShPkT::TfrmShPkT(QWidget* parent)
    : TComponentDialog(QStringLiteral("带梃平开扇"), Divided(4, PKLT, QStringLiteral("扇压条")), parent)
{
    auto* sides = new QHBoxLayout;
    optLeft = Radio("optLeft", QStringLiteral("左开扇"), sides);
    optRight = Radio("optRight", QStringLiteral("右开扇"), sides);
    // Only the right button is watched; the radios are exclusive, so checking left also turns
    // right off and switches to PKLT.
    connect(optRight, &QRadioButton::toggled, this, [this](bool on) { SetIllustration(on ? PKRT : PKLT); });
    Options()->addLayout(sides);
    txtBL = AddShareField(Options());
}

bool TfrmShPkT::ReadArrangement(TShuX& shuX)
{
    // Neither radio is checked at first, so the direction must be chosen.
    if (!optLeft->isChecked() && !optRight->isChecked()) {
        ShowInfo(QStringLiteral("请选择开启方向！"));
        return false;
    }
    const std::optional<double> share = Share(txtBL);
    if (!share)
        return false;
    shuX = {optLeft->isChecked() ? PKLT : PKRT, *share};
    PkType = optLeft->isChecked() ? QStringLiteral("Left") : QStringLiteral("Right");
    return true;
}

TfrmShPk2T::TfrmShPk2T(QWidget* parent)
    : TComponentDialog(QStringLiteral("带梃双平开扇"), Divided(5, PK2T, QStringLiteral("固定压条")), parent)
{
    txtBL = AddShareField(Options());
}

bool TfrmShPk2T::ReadArrangement(TShuX& shuX)
{
    const std::optional<double> share = Share(txtBL);
    if (!share)
        return false;
    shuX = {PK2T, *share};
    return true;
}

TfrmShPkLR::TfrmShPkLR(QWidget* parent) : TComponentDialog(QStringLiteral("平开扇"), [] {
    TComponentTraits traits = Sash(6, PK2, 4, false);
    // Two equal sashes, a fixed share of 0.5 with no control for it.
    traits.shuX = {PK2, 0.5};
    return traits;
}(), parent)
{
}

TfrmShTL2::TfrmShTL2(QWidget* parent)
    : TComponentDialog(QStringLiteral("双推拉(固定+单推拉)"), Sash(7, TL2, 8, true), parent)
{
    txtL = Edit("txtL", QStringLiteral("50"));
    txtR = Edit("txtR", QStringLiteral("50"));
    auto* group = new QGroupBox(QStringLiteral("等分参数"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("左(%)"), txtL);
    form->addRow(QStringLiteral("右(%)"), txtR);
    Options()->addWidget(group);
    connect(txtL, &QLineEdit::textChanged, this, [this] { Complement(txtL, txtR); });
    connect(txtR, &QLineEdit::textChanged, this, [this] { Complement(txtR, txtL); });
}

bool TfrmShTL2::ReadArrangement(TShuX& shuX)
{
    // Each field follows the other while it holds a number; a right share
    // left as something else must not be passed over for the left one.
    const std::optional<double> left = ReadNumber(txtL);
    if (!left)
        return false;
    const std::optional<double> right = ReadNumber(txtR);
    if (!right)
        return false;
    if (!(*left > 0 && *right > 0)) {
        ShowInfo(QStringLiteral("左(%)和右(%)都必须大于0！"));
        (*left > 0 ? txtR : txtL)->setFocus();
        return false;
    }
    // The small tolerance lets values like 33.3 and 66.7 pass even though their floating-point sum
    // may not equal exactly 100.
    if (std::abs(*left + *right - 100) > 1e-9) {
        ShowInfo(QStringLiteral("左(%)与右(%)之和必须为100！"));
        txtR->setFocus();
        return false;
    }
    shuX = {TL2, *left / 100};
    return true;
}

TfrmShTl3::TfrmShTl3(QWidget* parent) : TComponentDialog(QStringLiteral("三推拉"), Sash(8, TL3, 8, true), parent)
{
    auto* group = new QGroupBox(QStringLiteral("等分方式"));
    auto* layout = new QVBoxLayout(group);
    optDf4 = Radio("optDf4", QStringLiteral("不等分"), layout);
    // The "三等分" button is kept by no member; optDf4 unchecked means it is chosen.
    Radio("RadioButton1", QStringLiteral("三等分"), layout);
    optDf4->setChecked(true);
    connect(optDf4, &QRadioButton::toggled, this, [this](bool on) { SetIllustration(on ? TL3 : TL3DF); });
    Options()->addWidget(group);
}

bool TfrmShTl3::ReadArrangement(TShuX& shuX)
{
    shuX = {optDf4->isChecked() ? TL3 : TL3DF, 0};
    sType = optDf4->isChecked() ? QStringLiteral("不等分") : QStringLiteral("三等分");
    return true;
}

TfrmShanTL4::TfrmShanTL4(QWidget* parent) : TComponentDialog(QStringLiteral("四推拉"), Sash(9, TL4, 8, true), parent)
{
}

// Its lists have eight rows like the other sliding sashes; two panels read four.
TfrmShTLTb::TfrmShTLTb(QWidget* parent)
    : TComponentDialog(QStringLiteral("上下推拉扇"), Sash(10, TBTL, 4, true), parent)
{
}

TfrmBaiYe::TfrmBaiYe(QWidget* parent) : TComponentDialog(QStringLiteral("百页"), [] {
    TComponentTraits traits = Base(11, BYH);
    // A single tab with the box only and no list, so the louver blade comes from the box alone.
    traits.tabs = {{QStringLiteral("百叶材料"), nullptr, 0, true}};
    traits.glass = false;
    traits.boxCaption = QStringLiteral("名称：");
    traits.boxWidthName = QStringLiteral("百叶料宽");
    traits.boxVal = QStringLiteral("0");
    // "确定" may be pressed without a scheme, but ReadSingle still refuses when no stored single
    // entry is found.
    traits.needsScheme = false;
    traits.confirmClear = true;
    traits.single = suRequired;
    return traits;
}(), parent)
{
    auto* kinds = new QHBoxLayout;
    optH = Radio("optH", QStringLiteral("横百叶"), kinds);
    Radio("optS", QStringLiteral("竖百叶"), kinds);
    optH->setChecked(true);
    connect(optH, &QRadioButton::toggled, this, [this](bool on) { SetIllustration(on ? BYH : BYS); });
    Options()->addLayout(kinds);
}

bool TfrmBaiYe::ReadArrangement(TShuX& shuX)
{
    // Horizontal unless "竖百叶" is checked; the share stays 0.
    shuX = {optH->isChecked() ? BYH : BYS, 0};
    return true;
}
