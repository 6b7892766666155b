/*
 * Builds the dialogs that pick one bar's profile, a mullion or a coupling bar, on top of
 * TComponentDialog. OneBar fills traits with a single "材料" tab on the sash-frame list and no glass
 * tab, and each constructor adds its own fields to the options area. On "确定", the base dialog
 * checks the scheme and unsaved picks first, then calls Collect here, which reads row 0 of that
 * list into the result bar.
 */
#include "design/forms/components/BarDialogs.h"

#include "calc/ComponentKinds.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/forms/CanvasPanel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Kind flags, looked up by FindComponentKind and passed as text to the scheme queries, so each
// dialog sees only its own schemes.
constexpr int kMullionFlag = 101;
constexpr int kCouplingFlag = 102;

// offerSame is handed to the grid view, needsScheme lets "确定" refuse when no scheme is chosen, and
// reloadAfterDefault false keeps the lists as shown after "设为默认".
TComponentTraits OneBar(int flag, const QString& gjID, bool offerSame, bool needsScheme)
{
    TComponentTraits traits;
    traits.flag = flag;
    traits.gjID = gjID;
    traits.tabs = {{QStringLiteral("材料"), "lstCl", lbSashFrame}};
    traits.glass = false;
    traits.offerSame = offerSame;
    traits.namePresets = JointNamePresets();
    traits.okName = "btnOK";
    traits.needsScheme = needsScheme;
    traits.reloadAfterDefault = false;
    return traits;
}

// Only the object name is set; the caller places the field in a layout, which takes ownership.
QLineEdit* Edit(const char* name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

// The names offered by the name dialog when the user adds a scheme to a mullion or coupling-bar
// dialog.
QStringList JointNamePresets()
{
    return {QStringLiteral("框-框"),   QStringLiteral("框-梃"),   QStringLiteral("梃-梃"),   QStringLiteral("45度接"),
            QStringLiteral("90度接"), QStringLiteral("竖压横"), QStringLiteral("横压竖"), QStringLiteral("斜接")};
}

// Delegates first, so txtL already exists when the form row is added; TfrmTingAddX uses the
// protected constructor and puts txtL in its own form instead.
TfrmTingAdd::TfrmTingAdd(QWidget* parent) : TfrmTingAdd(OneBar(kMullionFlag, QStringLiteral("1"), true, false), parent)
{
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("尺寸："), txtL);
    Options()->addLayout(form);
}

TfrmTingAdd::TfrmTingAdd(TComponentTraits traits, QWidget* parent)
    : TComponentDialog(QStringLiteral("添加梃"), std::move(traits), parent)
{
    Illustration()->hide();
    resize(560, 260);
    RadioButton1 = new QRadioButton(QStringLiteral("普通梃"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    auto* fake = new QRadioButton(QStringLiteral("假梃"));
    fake->setObjectName(QStringLiteral("RadioButton2"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RadioButton1);
    kinds->addWidget(fake);
    Options()->addLayout(kinds);
    txtL = Edit("txtL", QStringLiteral("0"));
}

// CheckNumber stops on a non-numeric position, and the result bar is always built from row 0 of
// the sash-frame list.
bool TfrmTingAdd::Collect()
{
    if (!CheckNumber(txtL))
        return false;
    // Without a stored entry the mullion has no profile.
    xc = MakeXC(EntryId(lbSashFrame, 0), QStringLiteral("框梃"));
    // "假梃" is the only other radio, so isFt is true when it is the one checked.
    isFt = !RadioButton1->isChecked();
    return true;
}

// Same kind flag as the plain mullion but a different gjID, so its schemes are stored apart, and
// it needs a scheme before "确定" works.
TfrmTingAddX::TfrmTingAddX(QWidget* parent) : TfrmTingAdd([] {
    TComponentTraits traits = OneBar(kMullionFlag, QStringLiteral("2"), true, true);
    traits.okText = QStringLiteral("确定(&O)");
    return traits;
}(), parent)
{
    txtW = Edit("txtW", QStringLiteral("45"));
    txtH = Edit("txtH", QStringLiteral("45"));
    // The shared field txtL is reused as the angle and starts at 45 instead of the plain dialog's
    // 0.
    txtL->setText(QStringLiteral("45"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("宽尺寸："), txtW);
    form->addRow(QStringLiteral("高尺寸："), txtH);
    form->addRow(QStringLiteral("角度(°)："), txtL);
    Options()->addLayout(form);
}

TfrmPjl::TfrmPjl(QWidget* parent)
    : TComponentDialog(QStringLiteral("拼接料"), OneBar(kCouplingFlag, QStringLiteral("1"), false, false), parent)
{
    Illustration()->hide();
    resize(640, 260);
    txtSize = Edit("txtSize", QString());
    txtW = Edit("txtW", QStringLiteral("20"));
    auto* width = new QHBoxLayout;
    width->addWidget(txtW);
    width->addWidget(new QLabel(QStringLiteral("毫米       ")));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("尺寸："), txtSize);
    form->addRow(QStringLiteral("料宽："), width);
    Options()->addLayout(form);
}

// Emptiness is checked for each field before conversion, so a blank field gets its own message
// before the shared "请输入数字！".
bool TfrmPjl::Collect()
{
    if (txtSize->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("请输入尺寸！"));
        txtSize->setFocus();
        return false;
    }
    if (txtW->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("请输入材料的宽度！"));
        txtW->setFocus();
        return false;
    }
    bool sizeOk = false;
    bool widthOk = false;
    const double size = txtSize->text().trimmed().toDouble(&sizeOk);
    const double width = txtW->text().trimmed().toDouble(&widthOk);
    if (!sizeOk || !widthOk) {
        ShowInfo(QStringLiteral("请输入数字！"));
        txtSize->setFocus();
        return false;
    }
    Size = size;
    // The width comes from the dialog field, not from the profile, and overrides what MakeXC set.
    XC = MakeXC(EntryId(lbSashFrame, 0), QStringLiteral("拼接料"));
    XC.Width = width;
    return true;
}
