#pragma once
#include <QWidget>
#include <memory>

class QDir;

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
// The glass library with sample kinds and sheets, a sheet dialog, the glass picker.
std::unique_ptr<QWidget> ShotBoli();
std::unique_ptr<QWidget> ShotBoliSheet();
std::unique_ptr<QWidget> ShotBoliSel();
// The hardware sets with sample lines, the item list and dialog, the quantity dialog, the set viewer.
std::unique_ptr<QWidget> ShotWjFj();
std::unique_ptr<QWidget> ShotWuJin();
std::unique_ptr<QWidget> ShotWuJinAdd();
std::unique_ptr<QWidget> ShotWjYladd();
std::unique_ptr<QWidget> ShotWjFjCk();
// The profile library with the first series open, its dialogs and the picker.
std::unique_ptr<QWidget> ShotMtrlXc();
std::unique_ptr<QWidget> ShotChangJia();
std::unique_ptr<QWidget> ShotXcAddAux();
std::unique_ptr<QWidget> ShotXcEditMain();
std::unique_ptr<QWidget> ShotXlSel();
std::unique_ptr<QWidget> ShotSetPrice();
std::unique_ptr<QWidget> ShotClSel();
// "系统设置" on its two pages, with the sample settings and fee rates.
std::unique_ptr<QWidget> ShotSettings();
std::unique_ptr<QWidget> ShotSettingsFees();
std::unique_ptr<QWidget> ShotBackData();
std::unique_ptr<QWidget> ShotRestoreData();
std::unique_ptr<QWidget> ShotFile();
// The optimization forms of the newest project: a code selected, a row and a sheet unticked.
std::unique_ptr<QWidget> ShotOptXC();
std::unique_ptr<QWidget> ShotOptBl();
// The progress window a quarter through a run.
std::unique_ptr<QWidget> ShotCulcControler();
// The frame designer with a semicircular top drawn, its name dialog, the
// template chooser with the built-in templates, the parameter form of the arch.
std::unique_ptr<QWidget> ShotFramDesign();
std::unique_ptr<QWidget> ShotFramName();
std::unique_ptr<QWidget> ShotFramSel();
std::unique_ptr<QWidget> ShotFrmPrms();
// The component dialogs with a default scheme of the first series: fixed
// glazing of a gable region, the sashes, sliding sashes and louvers; the
// mullion, coupling-bar and size dialogs.
std::unique_ptr<QWidget> ShotShGud();
std::unique_ptr<QWidget> ShotShanPk();
std::unique_ptr<QWidget> ShotShPkT();
std::unique_ptr<QWidget> ShotShPk2T();
std::unique_ptr<QWidget> ShotShPkLR();
std::unique_ptr<QWidget> ShotShTL2();
std::unique_ptr<QWidget> ShotShTl3();
std::unique_ptr<QWidget> ShotShanTL4();
std::unique_ptr<QWidget> ShotShTLTb();
std::unique_ptr<QWidget> ShotBaiYe();
std::unique_ptr<QWidget> ShotTingAdd();
std::unique_ptr<QWidget> ShotTingAddX();
std::unique_ptr<QWidget> ShotPjl();
std::unique_ptr<QWidget> ShotSizeEdit();
// The window design editor with a sliding window under a fixed transom, the
// sliding region selected, and its lists; the glass list in correction mode.
std::unique_ptr<QWidget> ShotWinDesign();
std::unique_ptr<QWidget> ShotWinDesignGlass();
// The window library of the first series with the gallery's windows, the
// parametric selection with its second entry picked at 1800 wide, and the
// composite editor with the coupled sample.
std::unique_ptr<QWidget> ShotWinKu();
std::unique_ptr<QWidget> ShotWinSel();
std::unique_ptr<QWidget> ShotWinAdd();
// The window-name dialog in its two uses: renaming a library window, naming one stored from the editor.
std::unique_ptr<QWidget> ShotCXNameRename();
std::unique_ptr<QWidget> ShotCXNameNew();
// The print preview of the production sheet of the reports' sample project.
std::unique_ptr<QWidget> ShotReportPreview();
// "使用说明" at its chapter on designing a window.
std::unique_ptr<QWidget> ShotHelp();
// Page 1 of every report of that project as OUTDIR/report-<kind>.png; the
// number of pages that could not be written.
int SaveReportPages(const QDir& out);
