#pragma once
#include <QWidget>
#include <memory>

// One function per form: it builds the form with sample content, ready to be
// shown and grabbed. The database of TGalleryDb is current while they run.
// The main window with the newest project open, thumbnails of 128, 64 and 32 pixels.
std::unique_ptr<QWidget> ShotMain();
std::unique_ptr<QWidget> ShotMainMedium();
std::unique_ptr<QWidget> ShotMainSmall();
std::unique_ptr<QWidget> ShotProjects();
std::unique_ptr<QWidget> ShotProAdd();
std::unique_ptr<QWidget> ShotProEdit();
// The wait window of long list loads, two thirds through.
std::unique_ptr<QWidget> ShotWating();
// The optimization forms of the newest project: a code selected, a row and a sheet unticked.
std::unique_ptr<QWidget> ShotOptXC();
std::unique_ptr<QWidget> ShotOptBl();
// The progress window a quarter through a run.
std::unique_ptr<QWidget> ShotCulcControler();
