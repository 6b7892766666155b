/*
 * Builds the optimization and progress forms for the gallery over the newest project of the
 * current database. The optimization forms are found by object name and put in a state with one
 * item selected and one row unticked. The two progress windows are driven through their own step
 * calls to a state partway through.
 */
#include "gallery/Shots.h"

#include "app/ProjectStore.h"
#include "optimize/forms/UOptBl.h"
#include "optimize/forms/UOptXc.h"
#include "optimize/forms/UWating.h"
#include "optimize/forms/UnitCulcControler.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

// Takes row 0 of OpenAllProjects as the project to optimize.
QString NewestProject()
{
    return OpenAllProjects().Value(0, QStringLiteral("proID"));
}

} // namespace

std::unique_ptr<QWidget> ShotWating()
{
    auto w = std::make_unique<TfrmWating>();
    // Four steps out of a maximum of six leave the bar at two thirds.
    w->SetMaximum(6);
    for (int i = 0; i < 4; ++i)
        w->Step();
    return w;
}

std::unique_ptr<QWidget> ShotOptXC()
{
    auto w = std::make_unique<TfrmOptXC>(NewestProject());
    auto* codes = w->findChild<QTreeWidget*>(QStringLiteral("lstXcList"));
    codes->setCurrentItem(codes->topLevelItem(0));
    // Unticks the last code so the shot shows both ticked and unticked rows.
    codes->topLevelItem(codes->topLevelItemCount() - 1)->setCheckState(0, Qt::Unchecked);
    return w;
}

std::unique_ptr<QWidget> ShotOptBl()
{
    auto w = std::make_unique<TfrmOptBl>(NewestProject());
    w->findChild<QComboBox*>(QStringLiteral("cbCateName"))->setCurrentIndex(0);
    // Setting the index in code is followed by a direct call to the handler, so the sheet list it
    // fills is current before row 1 is unticked.
    w->cbCateNameChange();
    w->findChild<QTreeWidget*>(QStringLiteral("lstBlYp"))->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    return w;
}

std::unique_ptr<QWidget> ShotCulcControler()
{
    auto w = std::make_unique<TfrmCulcControler>();
    // Seven reports against a total of 30 put the run near a quarter through; the 72 Timer1Timer
    // calls stand in for a running timer.
    w->SetTotalMaximum(30);
    for (int i = 0; i < 7; ++i)
        w->ReciveProcess(QStringLiteral("96.4%:7"));
    w->ReciveProcess2(18);
    for (int i = 0; i < 72; ++i)
        w->Timer1Timer();
    return w;
}
