/*
 * Builds screenshot widgets of the component, bar and size dialogs. Each dialog gets a sample
 * series, a 1200 × 1500 rectangular region and a few preset controls through the Dialog template.
 * SampleSeries writes a default scheme of the requested kind into the database only when none
 * exists yet, so building the shots again adds nothing twice. The shot functions differ only in
 * the kind flag they pass and the controls they preset.
 */
#include "gallery/Shots.h"

#include "calc/ComponentKinds.h"
#include "calc/UNuvekClOpt.h"
#include "data/UnitData.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/ComponentDialogs.h"
#include "design/forms/components/USizeEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The first sample series with a default scheme of kind `flag` whose lists
// take the series' main profiles in turn; added once per kind.
QString SampleSeries(int flag, const QString& gjID = QStringLiteral("1"))
{
    TsysData& data = SysData();
    const QString series = data.OpenQuery(QStringLiteral("SELECT Min(cateID) FROM wdx_scm_xclb")).Value(0, 0);
    TClOpt store;
    SchemeList schemes;
    store.LoadSelFa(schemes, gjID, QString::number(flag), series);
    const TComponentKind* kind = FindComponentKind(flag);
    // Returns early when the series already has a scheme of this kind, or when the flag has no
    // component kind. In both cases nothing is written.
    if (!schemes.cbID.isEmpty() || !kind)
        return series;
    const TResultSet profiles = data.OpenQuery(
        QStringLiteral("SELECT xcID FROM wdx_scm_xc WHERE xlID=:x AND parID=0 ORDER BY xcID"), {{"x", series}});
    const int count = profiles.RecordCount();
    const QString name = flag > 100 ? QStringLiteral("框-梃") : QStringLiteral("1.框<--->框 ---- 框<--->框");
    const QString id = store.AddFa(name, gjID, QString::number(flag), series);
    // Each list's rows take the main profiles in rotation, shifted by the list index. With 3
    // profiles, list 1 row 2 takes profile (1+2)%3 = 0. The count > 0 test keeps the modulo from
    // dividing by zero when the series has no main profiles.
    for (int l = 0; l < kind->lists.size() && count > 0; ++l) {
        SchemeGrid grid(kind->lists[l].rows);
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCell(r, SchemeGrid::ProfileId, profiles.Value((l + r) % count, 0));
        store.AddFaCls(grid, id, QString::number(kind->lists[l].lbID));
    }
    // The single entry is saved only for kinds that define one, and it always uses the last main
    // profile.
    if (!kind->single.isEmpty() && count > 0)
        store.SaveTM({profiles.Value(count - 1, 0), {}, QStringLiteral("100"), QStringLiteral("0")}, id,
                     QString::number(lbSingle));
    GlassGrid glass(kind->glassRows);
    const QString cate = data.OpenQuery(QStringLiteral("SELECT Min(cateID) FROM wdx_scm_boliCate")).Value(0, 0);
    // Only rows 0, 3, 6 and so on get the lowest glass category id. The other rows are left as
    // GlassGrid created them.
    for (int r = 0; r < glass.RowCount(); r += 3)
        glass.SetCell(r, GlassGrid::CateId, cate);
    store.BoliAdd(glass, id);
    return series;
}

template <class D>
std::unique_ptr<D> Dialog(int flag)
{
    auto w = std::make_unique<D>();
    w->xlID = SampleSeries(flag);
    // The region is set after xlID. ShotShGud overwrites it with its own outline.
    w->region = MakeRectRegion(0, 0, 1200, 1500);
    return w;
}

} // namespace

std::unique_ptr<QWidget> ShotShGud()
{
    auto w = Dialog<TfrmShGud>(2);
    // A closed five-edge outline. The sides rise from y=1500 to y=400, and two slopes join at
    // (600, 0) to form a gable.
    w->region = {MakeLine(0, 400, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 400),
                 MakeLine(1200, 400, 600, 0), MakeLine(600, 0, 0, 400)};
    return w;
}

std::unique_ptr<QWidget> ShotShanPk()
{
    auto w = Dialog<TfrmShanPk>(3);
    // Finds the combo box through its object name cbOpen. Index 4 selects the fifth opening entry.
    w->findChild<QComboBox*>(QStringLiteral("cbOpen"))->setCurrentIndex(4);
    return w;
}

std::unique_ptr<QWidget> ShotShPkT()
{
    auto w = Dialog<TfrmShPkT>(4);
    w->findChild<QRadioButton*>(QStringLiteral("optLeft"))->setChecked(true);
    return w;
}

std::unique_ptr<QWidget> ShotShPk2T() { return Dialog<TfrmShPk2T>(5); }
std::unique_ptr<QWidget> ShotShPkLR() { return Dialog<TfrmShPkLR>(6); }
std::unique_ptr<QWidget> ShotShTL2() { return Dialog<TfrmShTL2>(7); }
std::unique_ptr<QWidget> ShotShTl3() { return Dialog<TfrmShTl3>(8); }
std::unique_ptr<QWidget> ShotShanTL4() { return Dialog<TfrmShanTL4>(9); }
std::unique_ptr<QWidget> ShotShTLTb() { return Dialog<TfrmShTLTb>(10); }
std::unique_ptr<QWidget> ShotBaiYe() { return Dialog<TfrmBaiYe>(11); }

std::unique_ptr<QWidget> ShotTingAdd()
{
    auto w = Dialog<TfrmTingAdd>(101);
    w->txtL->setText(QStringLiteral("600.0"));
    return w;
}

std::unique_ptr<QWidget> ShotTingAddX()
{
    auto w = std::make_unique<TfrmTingAddX>();
    // Does not use Dialog, so no region is set here, and the scheme lookup uses gjID "2" instead
    // of the default "1".
    w->xlID = SampleSeries(101, QStringLiteral("2"));
    w->txtW->setText(QStringLiteral("600.0"));
    w->txtH->setText(QStringLiteral("750.0"));
    return w;
}

std::unique_ptr<QWidget> ShotPjl()
{
    auto w = Dialog<TfrmPjl>(102);
    w->txtSize->setText(QStringLiteral("1500"));
    return w;
}

std::unique_ptr<QWidget> ShotSizeEdit()
{
    auto w = std::make_unique<TfrmSizeEdit>();
    w->txtSize->setText(QStringLiteral("900"));
    return w;
}
