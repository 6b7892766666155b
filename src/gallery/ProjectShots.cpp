/*
 * Builds the main window and the project forms for the gallery from the projects already in the
 * current database. The three main-window shots differ only in the view command that runs before
 * the first row of OpenAllProjects is opened: the style is set first, then the project.
 */
#include "gallery/Shots.h"

#include "app/ProjectStore.h"
#include "app/UProAdd.h"
#include "app/UProEdit.h"
#include "app/UProjects.h"
#include "app/UnitMain.h"

namespace {

std::unique_ptr<QWidget> MainWithViewStyle(const QString& viewStyle)
{
    auto w = std::make_unique<TfrmMain>();
    // Runs the view action by name, as if chosen from the menu, before any project is set.
    w->RunCommand(viewStyle);
    const TResultSet rows = OpenAllProjects();
    w->SetProject(rows.Value(0, QStringLiteral("proID")), rows.Value(0, QStringLiteral("proName")));
    return w;
}

} // namespace

std::unique_ptr<QWidget> ShotMain()
{
    return MainWithViewStyle(QStringLiteral("actViewLarge"));
}

std::unique_ptr<QWidget> ShotMainMedium()
{
    return MainWithViewStyle(QStringLiteral("actViewMedium"));
}

std::unique_ptr<QWidget> ShotMainSmall()
{
    return MainWithViewStyle(QStringLiteral("actViewSmall"));
}

std::unique_ptr<QWidget> ShotProjects()
{
    return std::make_unique<TfrmProjects>();
}

std::unique_ptr<QWidget> ShotProAdd()
{
    return std::make_unique<TfrmProAdd>();
}

std::unique_ptr<QWidget> ShotProEdit()
{
    auto w = std::make_unique<TfrmProEdit>();
    const TResultSet rows = OpenAllProjects();
    // proID and the fields come from the same row 0, so the edit form refers to the project it
    // shows.
    w->proID = rows.Value(0, QStringLiteral("proID"));
    w->SetFields(ProjectFromRow(rows, 0));
    return w;
}
