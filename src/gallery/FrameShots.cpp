#include "gallery/Shots.h"

#include "calc/UNuvekClOpt.h"
#include "data/UnitData.h"
#include "design/FrameTemplate.h"
#include "design/FrameTemplateSeed.h"
#include "design/forms/UFramSel.h"
#include "design/forms/UFrmPrms.h"
#include "design/forms/UnitFramDesign.h"
#include "storage/CipherKeys.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString kSeries = QStringLiteral("1000");

// The built-in templates, a series with its frame profiles and a frame
// scheme of the semicircular arch; added once. The arch's id.
QString AddFrameSamples()
{
    TsysData& data = SysData();
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    if (data.OpenQuery(QStringLiteral("SELECT GJID FROM wdx_dsgn_Tkdy")).IsEmpty()) {
        QSqlDatabase db = data.myCon();
        SeedBuiltinFrameTemplates(db, keys);
        const auto exec = [&data](const QString& sql) {
            data.SetCommonSql(sql);
            data.ExecCommon();
        };
        exec(QStringLiteral("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1000,'60平开系列','1',1000)"));
        exec(QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1000,'KF60-01','平开外框',1000,0)"));
        exec(QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1001,'KF60-02','弧形外框',1000,0)"));
        exec(QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1002,'JM-60','外框角码',1000,1000)"));
    }
    const QString arch = data.OpenQuery(QStringLiteral("SELECT GJID,GJPath FROM wdx_dsgn_Tkdy WHERE GJName='半圆拱顶'"))
                             .Value(0, QStringLiteral("GJID"));
    SchemeList schemes;
    TClOpt store;
    store.LoadSelFa(schemes, arch, QStringLiteral("1"), kSeries);
    if (schemes.cbID.isEmpty()) {
        const TFrame frame = ReadFrameTemplate(
            DecodeFrameTemplate(data.OpenQuery(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=:id"),
                                               {{QStringLiteral("id"), arch}})
                                    .Value(0, 0),
                                keys),
            1, 0, 0);
        SchemeGrid grid;
        frame.SetClTb(grid);
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCell(r, SchemeGrid::ProfileId, r + 1 == grid.RowCount() ? QStringLiteral("1001") : QStringLiteral("1000"));
        grid.SetCell(0, SchemeGrid::Val, QStringLiteral("-2.5"));
        store.SaveFa(grid, QStringLiteral("1.框<--->框 ---- 框<--->框"), arch, QStringLiteral("1"), kSeries,
                     QStringLiteral("1"));
    }
    return arch;
}

} // namespace

std::unique_ptr<QWidget> ShotFramDesign()
{
    auto w = std::make_unique<TfrmFramDesign>();
    w->Frame.AddLine(MakeLine(80, 150, 80, 260));
    w->Frame.AddLine(MakeLine(80, 260, 280, 260));
    w->Frame.AddLine(MakeLine(280, 260, 280, 150));
    w->Frame.AddLine(MakeArcLine({280, 150}, {80, 150}, 100, true));
    return w;
}

std::unique_ptr<QWidget> ShotFramName()
{
    auto w = std::make_unique<TfrmFramName>();
    w->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("半圆拱顶窗"));
    return w;
}

std::unique_ptr<QWidget> ShotFramSel()
{
    AddFrameSamples();
    auto w = std::make_unique<TfrmFramSel>();
    // The arches: the segmental one shows its whole bulge too.
    w->findChild<QTabWidget*>(QStringLiteral("pgGroups"))->setCurrentIndex(1);
    return w;
}

std::unique_ptr<QWidget> ShotFrmPrms()
{
    auto w = std::make_unique<TfrmFrmPrms>();
    w->gjID = AddFrameSamples();
    w->xlID = kSeries;
    w->txtW->setText(QStringLiteral("1200"));
    w->txtH->setText(QStringLiteral("1500"));
    w->show();
    auto* grid = w->findChild<QTableWidget*>(QStringLiteral("sgPrms"));
    const QStringList values = {QStringLiteral("1200"), QStringLiteral("600"), QStringLiteral("900"), QStringLiteral("600")};
    for (int r = 0; r < grid->rowCount() && r < values.size(); ++r)
        grid->item(r, 1)->setText(values[r]);
    return w;
}
