/*
 * Runs the gallery. It checks the output folder, opens a temporary gallery database, then builds
 * each form in the order of the shots table. Each form is shown, pending events run twice, and a
 * grab is saved as <name>.png. Every shot uses the same database, so samples one shot adds stay
 * for the later ones. Report pages are written last. The exit code is 0 only when every image was
 * saved, 2 for wrong usage and 1 otherwise.
 */
#include "app/AppInfo.h"
#include "gallery/GalleryDb.h"
#include "gallery/Shots.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// nuvek-gallery OUTDIR: saves a screenshot of every form as OUTDIR/<name>.png.
int main(int argc, char** argv)
{
    // With neither a platform choice nor an X display, Qt's offscreen platform is selected so the
    // program runs headless. This must happen before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetupApplication();
    // The count is checked after QApplication has removed the Qt options it recognises from argc
    // and argv, so such options may come before OUTDIR.
    if (argc != 2) {
        std::fprintf(stderr, "usage: nuvek-gallery OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates OUTDIR and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // db lives until main returns, so every shot and the report pages run while its database is
    // current.
    TGalleryDb db;
    if (!db.IsValid()) {
        std::fprintf(stderr, "cannot create a temporary database\n");
        return 1;
    }

    // The order matters: each entry's name is its file name stem, and samples added by one make
    // function remain for the entries after it. The report preview comes after every shot on the
    // gallery database, because the report database stays current from its first use on.
    const struct {
        const char* name;
        std::unique_ptr<QWidget> (*make)();
    } shots[] = {
        {"frmMain", ShotMain},
        {"frmMainMedium", ShotMainMedium},
        {"frmMainSmall", ShotMainSmall},
        {"frmProjects", ShotProjects},
        {"frmProAdd", ShotProAdd},
        {"frmProEdit", ShotProEdit},
        {"frmWating", ShotWating},
        {"frmBoli", ShotBoli},
        {"frmBoliSheet", ShotBoliSheet},
        {"frmBoliSel", ShotBoliSel},
        {"frmWjFj", ShotWjFj},
        {"frmWuJin", ShotWuJin},
        {"frmWuJinAdd", ShotWuJinAdd},
        {"frmWjYladd", ShotWjYladd},
        {"frmWjFjCk", ShotWjFjCk},
        {"frmMtrlXc", ShotMtrlXc},
        {"frmChangJia", ShotChangJia},
        {"frmXcAddAux", ShotXcAddAux},
        {"frmXcEditMain", ShotXcEditMain},
        {"frmXlSel", ShotXlSel},
        {"frmSetPrice", ShotSetPrice},
        {"frmClSel", ShotClSel},
        {"frmSettings", ShotSettings},
        {"frmSettingsFees", ShotSettingsFees},
        {"frmBackData", ShotBackData},
        {"frmRestoreData", ShotRestoreData},
        {"frmFile", ShotFile},
        {"frmOptXC", ShotOptXC},
        {"frmOptBl", ShotOptBl},
        {"frmCulcControler", ShotCulcControler},
        {"frmFramDesign", ShotFramDesign},
        {"frmFramName", ShotFramName},
        {"frmFramSel", ShotFramSel},
        {"frmFrmPrms", ShotFrmPrms},
        {"frmShGud", ShotShGud},
        {"frmShanPk", ShotShanPk},
        {"frmShPkT", ShotShPkT},
        {"frmShPk2T", ShotShPk2T},
        {"frmShPkLR", ShotShPkLR},
        {"frmShTL2", ShotShTL2},
        {"frmShTl3", ShotShTl3},
        {"frmShanTL4", ShotShanTL4},
        {"frmShTLTb", ShotShTLTb},
        {"frmBaiYe", ShotBaiYe},
        {"frmTingAdd", ShotTingAdd},
        {"frmTingAddX", ShotTingAddX},
        {"frmPjl", ShotPjl},
        {"frmSizeEdit", ShotSizeEdit},
        {"frmWinDesign", ShotWinDesign},
        {"frmWinDesignGlass", ShotWinDesignGlass},
        {"frmWinKu", ShotWinKu},
        {"frmWinSel", ShotWinSel},
        {"frmWinAdd", ShotWinAdd},
        {"frmCXNameEdit", ShotCXNameRename},
        {"frmCXNameEditNew", ShotCXNameNew},
        {"frmReportPreview", ShotReportPreview},
        {"frmHelp", ShotHelp},
    };
    int failed = 0;
    for (const auto& shot : shots) {
        // The form is destroyed at the end of each pass, before the next shot is built.
        const std::unique_ptr<QWidget> form = shot.make();
        form->show();
        // The second pass runs the layouts that views delay until after a resize.
        QApplication::processEvents();
        QApplication::processEvents();
        const QString file = out.filePath(QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        // grab renders the widget itself, so it works on the offscreen platform as well.
        if (form->grab().save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failed;
        }
    }
    // Failed report pages add to the count, and any failure gives exit code 1.
    failed += SaveReportPages(out);
    return failed == 0 ? 0 : 1;
}
