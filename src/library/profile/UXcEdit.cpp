#include "library/profile/UXcEdit.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

const QString kCodeRequired = QStringLiteral("材料代码用来区分材料，请认真填写！");

const QStringList kNames = {
    QStringLiteral("框横"),   QStringLiteral("框竖"),   QStringLiteral("梃"),     QStringLiteral("扇框横"),
    QStringLiteral("扇框竖"), QStringLiteral("压条横"), QStringLiteral("压条竖"), QStringLiteral("边封"),
    QStringLiteral("上固滑"), QStringLiteral("上滑"),   QStringLiteral("下滑"),   QStringLiteral("勾企"),
    QStringLiteral("光企"),   QStringLiteral("上方"),   QStringLiteral("下方"),   QString(),
};

QString Caption(TXcEditMode mode)
{
    switch (mode) {
    case TXcEditMode::EditMain:
        return QStringLiteral("修改");
    case TXcEditMode::EditAux:
        return QStringLiteral("编辑型材");
    default:
        return QStringLiteral("新增型材");
    }
}

} // namespace

TfrmXcEdit::TfrmXcEdit(TXcEditMode mode, const QString& seriesId, const TProfile& profile, const QString& mainText,
                       QWidget* parent)
    : TLibraryEditDialog(Caption(mode), parent), m_mode(mode), m_seriesId(seriesId), m_profile(profile)
{
    if (IsAux()) {
        auto* main = AddEdit("txtMain", QStringLiteral("该材料的主材为："), mainText);
        main->setReadOnly(true);
        main->setStyleSheet(QStringLiteral("color: red;"));
    }
    cbCode = AddCombo("cbCode", QStringLiteral("代码："), true);
    cbName = AddCombo("cbName", QStringLiteral("名称："), true);
    cbName->addItems(kNames);
    txtMizh = AddEdit("txtMizh", QStringLiteral("米重："));
    txtLength = AddEdit("txtLength", QStringLiteral("原长："));
    txtColor = AddEdit("txtColor", QStringLiteral("颜色："));
    txtBihou = AddEdit("txtBihou", QStringLiteral("壁厚："));
    txtPrice = AddEdit("txtPrice", QStringLiteral("单价："), {}, QStringLiteral("元/公斤"));
    if (IsAux()) {
        txtZcMin = AddEdit("txtZcMin", QStringLiteral("当主料>="));
        txtFcSl = AddEdit("txtFcSl", QStringLiteral("需要量："));
    }
    if (mode == TXcEditMode::AddMain || mode == TXcEditMode::AddAux)
        FillCodes();
    if (mode == TXcEditMode::EditAux) {
        // The row's values may be stale; the dialog shows what is stored.
        if (const auto stored = LoadProfile(profile.xcID))
            m_profile = *stored;
    }
    SetFields(m_profile);
}

void TfrmXcEdit::FillCodes()
{
    const QString code = cbCode->currentText();
    cbCode->clear();
    cbCode->addItems(SeriesCodes(m_seriesId));
    cbCode->setEditText(code);
}

void TfrmXcEdit::SetFields(const TProfile& p)
{
    cbCode->setEditText(p.xcCode);
    cbName->setEditText(p.xcName);
    txtMizh->setText(p.mizh);
    txtLength->setText(p.length);
    txtColor->setText(p.color);
    txtBihou->setText(p.bihou);
    txtPrice->setText(p.price);
    if (IsAux()) {
        txtZcMin->setText(p.zcMin);
        txtFcSl->setText(p.fcSl);
    }
}

TProfile TfrmXcEdit::Fields() const
{
    TProfile p = m_profile;
    p.xcCode = cbCode->currentText().trimmed();
    p.xcName = cbName->currentText().trimmed();
    p.mizh = txtMizh->text().trimmed();
    p.length = txtLength->text().trimmed();
    p.color = txtColor->text().trimmed();
    p.bihou = txtBihou->text().trimmed();
    p.price = txtPrice->text().trimmed();
    if (IsAux()) {
        p.zcMin = txtZcMin->text().trimmed();
        p.fcSl = txtFcSl->text().trimmed();
    }
    return p;
}

void TfrmXcEdit::Save()
{
    // A code of blanks would be stored as an empty code, which tells nothing apart.
    if (CheckEmpty(cbCode->lineEdit(), kCodeRequired))
        return;
    if (!NumbersOk({txtMizh, txtLength, txtBihou, txtPrice}))
        return;
    if (IsAux() && !NumbersOk({txtZcMin, txtFcSl}))
        return;
    const TProfile p = Fields();
    if (m_mode == TXcEditMode::EditMain || m_mode == TXcEditMode::EditAux) {
        if (!UpdateProfile(p))
            return;
        ShowInfo(QStringLiteral("修改成功！"));
        changed = true;
        if (m_mode == TXcEditMode::EditAux)
            emit Saved();
        accept();
        return;
    }
    if (InsertProfile(p, m_seriesId).isEmpty())
        return;
    ShowInfo(QStringLiteral("添加成功！"));
    changed = true;
    emit Saved();
    cbName->setEditText({});
    FillCodes();
}
