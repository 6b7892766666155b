/*
 * Fills a frame scheme's profile grid from the frame's sides and stores the outline as a template
 * row, its document built by FrameTemplateXml and enciphered before the insert.
 */
#include "calc/SchemeGrids.h"
#include "data/UnitData.h"
#include "design/FrameTemplate.h"

void TFrame::SetClTb(SchemeGrid& grid) const
{
    grid.SetRows({});
    int n = 1;
    for (const TLine& line : fLines) {
        // Only frame sides count, in line order, so row n names the same side that Draw numbers n.
        if (line.IsHas)
            grid.AddRow((IsArc(line) ? QStringLiteral("弧") : QStringLiteral("框")) + QString::number(n++));
    }
}

bool TFrame::SaveToDb(const QString& _cateID, const QString& _cateName, const CipherKeys& keys) const
{
    TsysData& data = SysData();
    data.SetCommonSql(QStringLiteral("INSERT INTO wdx_dsgn_Tkdy(gjPath,GJName,cateID) VALUES(:gjPath,:GJName,:cateID)"));
    data.SetCommonParam(QStringLiteral("gjPath"), EncryptFrameTemplate(FrameTemplateXml(*this), keys));
    data.SetCommonParam(QStringLiteral("GJName"), _cateName);
    data.SetCommonParam(QStringLiteral("cateID"), _cateID);
    if (!data.ExecCommon())
        return false;
    data.ShowInfo(QStringLiteral("图库组件保存成功！"));
    return true;
}
