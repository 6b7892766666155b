/*
 * Asks the user to pick another series of the same supplier as the target of a copy. A hidden
 * combo holds the series ids at the same indexes as the visible names. The store callback only
 * checks that a series is chosen. SeriesId returns the choice only after the dialog was accepted.
 */
#include "library/profile/UXlSel.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>

namespace {

const TRecordDialogOptions kOptions{.okCaption = QStringLiteral("确定"), .closeCaption = QStringLiteral("关闭")};

} // namespace

TfrmXlSel::TfrmXlSel(const QString& supplierId, const QString& currentSeriesId, QWidget* parent)
    : TRecordDialog(QStringLiteral("选择要生成材料的系列"),
                    {{.name = "cbName", .label = QStringLiteral("系列名称："), .kind = TFieldKind::Choice}},
                    // Nothing to store: OK closes once a series is chosen.
                    [this](const TRecord&) { return !cbID->currentText().isEmpty(); }, kOptions, parent)
{
    QComboBox* cbName = Combo("cbName");
    cbID = new QComboBox(this);
    cbID->setObjectName(QStringLiteral("cbID"));
    cbID->hide();
    // Lists only series whose flag is '1' for this supplier, leaving out the current series; both
    // values are bound parameters.
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cateID,cateName FROM wdx_scm_xclb WHERE flag='1' AND supID=:sup AND cateID<>:cur"),
        {{QStringLiteral("sup"), supplierId}, {QStringLiteral("cur"), currentSeriesId}});
    QStringList ids, names;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        ids << rs.Value(r, 0);
        names << rs.Value(r, 1);
    }
    FillComboPair(cbID, cbName, ids, names);
    // Keeps the hidden id combo on the same index as the chosen name.
    connect(cbName, &QComboBox::currentIndexChanged, cbID, &QComboBox::setCurrentIndex);
}

QString TfrmXlSel::SeriesId() const
{
    // Empty after a cancel, so callers can test for an empty id.
    return result() == QDialog::Accepted ? cbID->currentText() : QString();
}
