#include "library/profile/UXlSel.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>

TfrmXlSel::TfrmXlSel(const QString& supplierId, const QString& currentSeriesId, QWidget* parent)
    : TLibraryEditDialog(QStringLiteral("选择要生成材料的系列"), parent, QStringLiteral("确定"), QStringLiteral("关闭"))
{
    cbName = AddCombo("cbName", QStringLiteral("系列名称："), false);
    cbID = new QComboBox(this);
    cbID->setObjectName(QStringLiteral("cbID"));
    cbID->hide();
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cateID,cateName FROM wdx_scm_xclb WHERE flag='1' AND supID=:sup AND cateID<>:cur"),
        {{QStringLiteral("sup"), supplierId}, {QStringLiteral("cur"), currentSeriesId}});
    QStringList ids, names;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        ids << rs.Value(r, 0);
        names << rs.Value(r, 1);
    }
    FillComboPair(cbID, cbName, ids, names);
    connect(cbName, &QComboBox::currentIndexChanged, cbID, &QComboBox::setCurrentIndex);
}

QString TfrmXlSel::SeriesId() const
{
    return result() == QDialog::Accepted ? cbID->currentText() : QString();
}

void TfrmXlSel::Save()
{
    if (!cbID->currentText().isEmpty())
        accept();
}
