/*
 * Builds screenshots of the frame design, naming, selection and parameter dialogs. AddFrameSamples
 * ensures, each step only if it is missing, that the built-in frame templates are seeded, a named
 * series with three profiles exists, and a scheme exists for the 半圆拱顶 template. It returns the
 * template and series ids. ShotFramSel calls it only for its seeding, while ShotFrmPrms feeds the
 * returned ids into its dialog before showing it.
 */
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

// The built-in templates, a series with its frame profiles and a frame
// scheme of the semicircular arch; added once, with keys after whatever
// other shots stored. The arch's id and the series.
struct TFrameSamples {
    // The GJID of the 半圆拱顶 template row.
    QString arch;
    // The cateID of the 60平开系列（外框） series, either found or newly created.
    QString series;
};

TFrameSamples AddFrameSamples()
{
    TsysData& data = SysData();
    // The same keys seed the templates and later decode the arch's stored GJPath.
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    // Binds every parameter by its string form. A missing key in params leaves that placeholder
    // unbound.
    const auto exec = [&data](const QString& sql, const QVariantMap& params) {
        data.SetCommonSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            data.SetCommonParam(it.key(), it.value().toString());
        data.ExecCommon();
    };
    // Templates are seeded only while the template table has no rows at all.
    if (data.OpenQuery(QStringLiteral("SELECT GJID FROM wdx_dsgn_Tkdy")).IsEmpty()) {
        QSqlDatabase db = data.myCon();
        SeedBuiltinFrameTemplates(db, keys);
    }
    const QString seriesName = QStringLiteral("60平开系列（外框）");
    QString series = data.OpenQuery(QStringLiteral("SELECT cateID FROM wdx_scm_xclb WHERE cateName=:n"), {{"n", seriesName}})
                         .Value(0, 0);
    // The series and its profiles are created only when no series with this exact name exists, so
    // repeated calls reuse the first one.
    if (series.isEmpty()) {
        series = data.GetNextId(QStringLiteral("wdx_scm_xclb"), QStringLiteral("cateID"));
        exec(QStringLiteral("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(:id,:n,'1',0)"),
             {{"id", series}, {"n", seriesName}});
        QString parent;
        // The first two entries are main profiles (parID 0). The third, marked "main", gets the
        // first inserted profile as its parent, because parent is set after the first insert and
        // never changes afterwards.
        const QStringList profiles[] = {{"KF60-01", "平开外框", "0"}, {"KF60-02", "弧形外框", "0"}, {"JM-60", "外框角码", "main"}};
        for (const QStringList& p : profiles) {
            const QString id = data.GetNextId(QStringLiteral("wdx_scm_xc"), QStringLiteral("xcID"));
            exec(QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(:id,:c,:n,:x,:p)"),
                 {{"id", id}, {"c", p[0]}, {"n", p[1]}, {"x", series}, {"p", p[2] == "main" ? parent : QStringLiteral("0")}});
            if (parent.isEmpty())
                parent = id;
        }
    }
    const TResultSet arch =
        data.OpenQuery(QStringLiteral("SELECT GJID,GJPath FROM wdx_dsgn_Tkdy WHERE GJName='半圆拱顶'"));
    const QString archID = arch.Value(0, QStringLiteral("GJID"));
    SchemeList schemes;
    TClOpt store;
    store.LoadSelFa(schemes, archID, QStringLiteral("1"), series);
    // A scheme is built only when LoadSelFa finds none for this template and series.
    if (schemes.cbID.isEmpty()) {
        const TFrame frame = ReadFrameTemplate(DecodeFrameTemplate(arch.Value(0, QStringLiteral("GJPath")), keys), 1, 0, 0);
        const TResultSet profiles = data.OpenQuery(
            QStringLiteral("SELECT xcID FROM wdx_scm_xc WHERE xlID=:x AND parID=0 ORDER BY xcID"), {{"x", series}});
        SchemeGrid grid;
        frame.SetClTb(grid);
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCell(r, SchemeGrid::ProfileId, profiles.Value(r + 1 == grid.RowCount() ? 1 : 0, 0));
        // Only the first row's Val is changed. The other rows keep what SetClTb filled in.
        grid.SetCell(0, SchemeGrid::Val, QStringLiteral("-2.5"));
        store.SaveFa(grid, QStringLiteral("1.框<--->框 ---- 框<--->框"), archID, QStringLiteral("1"), series,
                     QStringLiteral("1"));
    }
    return {archID, series};
}

} // namespace

std::unique_ptr<QWidget> ShotFramDesign()
{
    auto w = std::make_unique<TfrmFramDesign>();
    // Left side, bottom and right side. The arc then closes the outline from (280,150) back to
    // (80,150).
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
    // The returned ids are discarded. The call runs only for its database writes before the dialog
    // is built.
    AddFrameSamples();
    auto w = std::make_unique<TfrmFramSel>();
    // The arches: the segmental one shows its whole bulge too.
    w->findChild<QTabWidget*>(QStringLiteral("pgGroups"))->setCurrentIndex(1);
    return w;
}

std::unique_ptr<QWidget> ShotFrmPrms()
{
    auto w = std::make_unique<TfrmFrmPrms>();
    // Seeding runs after the dialog is constructed, but the ids are set before show().
    const TFrameSamples samples = AddFrameSamples();
    w->gjID = samples.arch;
    w->xlID = samples.series;
    w->txtW->setText(QStringLiteral("1200"));
    w->txtH->setText(QStringLiteral("1500"));
    w->show();
    auto* grid = w->findChild<QTableWidget*>(QStringLiteral("sgPrms"));
    const QStringList values = {QStringLiteral("1200"), QStringLiteral("600"), QStringLiteral("900"), QStringLiteral("600")};
    // Values go into column 1 after show(). The loop stops at whichever is shorter, the grid's row
    // count or the four values.
    for (int r = 0; r < grid->rowCount() && r < values.size(); ++r)
        grid->item(r, 1)->setText(values[r]);
    return w;
}
