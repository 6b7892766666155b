/*
 * Builds the record dialog for adding or editing a main or auxiliary profile. Fields chooses the
 * fields by mode. Shown and WithShown map between field columns and TProfile members through the
 * one kShown table. StoreProfile is the callback TRecordDialog runs on OK. Add modes check that
 * the code is free, insert the profile and stay open, with NextProfile clearing code and name
 * after each save. Edit modes update the stored profile and close.
 */
#include "library/profile/UXcEdit.h"

#include "data/UnitData.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kCodeRequired = QStringLiteral("材料代码用来区分材料，请认真填写！");

// Suggested names for the name combo; the last entry is empty.
const QStringList kNames = {
    QStringLiteral("框横"),   QStringLiteral("框竖"),   QStringLiteral("梃"),     QStringLiteral("扇框横"),
    QStringLiteral("扇框竖"), QStringLiteral("压条横"), QStringLiteral("压条竖"), QStringLiteral("边封"),
    QStringLiteral("上固滑"), QStringLiteral("上滑"),   QStringLiteral("下滑"),   QStringLiteral("勾企"),
    QStringLiteral("光企"),   QStringLiteral("上方"),   QStringLiteral("下方"),   QString(),
};

// The profile values the dialog shows, by field column.
const std::pair<const char*, QString TProfile::*> kShown[] = {
    {"xcCode", &TProfile::xcCode}, {"xcName", &TProfile::xcName}, {"mizh", &TProfile::mizh},
    {"length", &TProfile::length}, {"color", &TProfile::color},   {"bihou", &TProfile::bihou},
    {"price", &TProfile::price},   {"zcMin", &TProfile::zcMin},   {"fcSl", &TProfile::fcSl},
};

bool IsAux(TXcEditMode mode) { return mode == TXcEditMode::AddAux || mode == TXcEditMode::EditAux; }
bool IsAdd(TXcEditMode mode) { return mode == TXcEditMode::AddMain || mode == TXcEditMode::AddAux; }

// The two add modes share one caption, while each edit mode has its own.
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

TRecordField NumberField(const char* name, const char* column, const QString& label, const QString& suffix = {})
{
    return {.name = name, .column = QString::fromLatin1(column), .label = label, .suffix = suffix, .numeric = true};
}

// Auxiliary profiles get the read-only main label first and the two extra numeric fields zcMin and
// fcSl last. The code combo lists the series' existing codes only when adding.
QVector<TRecordField> Fields(TXcEditMode mode, const QString& seriesId, const QString& mainText)
{
    QVector<TRecordField> fields;
    if (IsAux(mode))
        fields.append({.name = "txtMain",
                       .label = QStringLiteral("该材料的主材为："),
                       .initial = mainText,
                       .kind = TFieldKind::Shown});
    fields.append({.name = "cbCode",
                   .column = QStringLiteral("xcCode"),
                   .label = QStringLiteral("代码："),
                   .required = kCodeRequired,
                   .kind = TFieldKind::Combo,
                   .items = IsAdd(mode) ? SeriesCodes(seriesId) : QStringList()});
    fields.append({.name = "cbName",
                   .column = QStringLiteral("xcName"),
                   .label = QStringLiteral("名称："),
                   .kind = TFieldKind::Combo,
                   .items = kNames});
    fields.append(NumberField("txtMizh", "mizh", QStringLiteral("米重：")));
    fields.append(NumberField("txtLength", "length", QStringLiteral("原长：")));
    fields.append({.name = "txtColor", .column = QStringLiteral("color"), .label = QStringLiteral("颜色：")});
    fields.append(NumberField("txtBihou", "bihou", QStringLiteral("壁厚：")));
    fields.append(NumberField("txtPrice", "price", QStringLiteral("单价："), QStringLiteral("元/公斤")));
    if (IsAux(mode)) {
        fields.append(NumberField("txtZcMin", "zcMin", QStringLiteral("当主料>=")));
        fields.append(NumberField("txtFcSl", "fcSl", QStringLiteral("需要量：")));
    }
    return fields;
}

TRecordDialogOptions Options(TXcEditMode mode)
{
    TRecordDialogOptions options;
    options.successText = IsAdd(mode) ? QStringLiteral("添加成功！") : QStringLiteral("修改成功！");
    // Adding keeps the dialog open after each successful store.
    options.stayOpen = IsAdd(mode);
    return options;
}

TRecord Shown(const TProfile& p)
{
    TRecord record;
    for (const auto& [column, member] : kShown)
        record.insert(QString::fromLatin1(column), p.*member);
    return record;
}

// Columns missing from the record keep p's value. Members outside kShown, such as xcID and parID,
// pass through unchanged, so the id and parent reach the update or insert.
TProfile WithShown(TProfile p, const TRecord& record)
{
    for (const auto& [column, member] : kShown)
        p.*member = record.value(QString::fromLatin1(column), p.*member);
    return p;
}

} // namespace

TfrmXcEdit::TfrmXcEdit(TXcEditMode mode, const QString& seriesId, const TProfile& profile, const QString& mainText,
                       QWidget* parent)
    : TRecordDialog(Caption(mode), Fields(mode, seriesId, mainText),
                    [this](const TRecord& fields) { return StoreProfile(fields); }, Options(mode), parent),
      m_mode(mode),
      m_seriesId(seriesId),
      m_profile(profile)
{
    // Edit returns null unless the field exists; only the aux modes have txtMain.
    if (QLineEdit* main = Edit("txtMain"))
        main->setStyleSheet(QStringLiteral("color: red;"));
    // Only EditAux reloads the stored profile; EditMain shows the row's copy as given.
    if (mode == TXcEditMode::EditAux) {
        // The row's values may be stale; the dialog shows what is stored.
        if (const auto stored = LoadProfile(profile.xcID))
            m_profile = *stored;
    }
    SetValues(Shown(m_profile));
    if (IsAdd(mode))
        connect(this, &TRecordDialog::Saved, this, &TfrmXcEdit::NextProfile);
}

bool TfrmXcEdit::StoreProfile(const TRecord& fields)
{
    const TProfile p = WithShown(m_profile, fields);
    if (!IsAdd(m_mode))
        return UpdateProfile(p);
    // A taken code keeps the dialog open by returning false and puts the focus back on the code
    // combo.
    if (ProfileCodeTaken(p, m_seriesId)) {
        ShowInfo(p.IsAux() ? QStringLiteral("该主料已有代码为“%1”的辅料！").arg(p.xcCode)
                           : QStringLiteral("该系列已有代码为“%1”的型材！").arg(p.xcCode));
        Combo("cbCode")->setFocus();
        return false;
    }
    // An empty id from the insert counts as failure.
    return !InsertProfile(p, m_seriesId).isEmpty();
}

void TfrmXcEdit::NextProfile()
{
    // Code and name belong to the profile just stored; the other values
    // often repeat within a series and stay for the next one.
    Combo("cbName")->setEditText({});
    QComboBox* cbCode = Combo("cbCode");
    // The code list is refilled, so the code just stored now shows among the existing codes.
    cbCode->clear();
    cbCode->addItems(SeriesCodes(m_seriesId));
    cbCode->setEditText({});
}
