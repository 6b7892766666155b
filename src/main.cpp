#include "app/AppInfo.h"
#include "app/AppStart.h"
#include "app/UnitMain.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "report/SampleProjectSeed.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetupApplication();
    const TAppOptions options = ParseAppOptions(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "nuvek: %s\nUsage: nuvek [--db PATH]\n", qPrintable(options.error));
        return 2;
    }

    // The data module comes first: the main window reads the settings
    // while it is created. A database that cannot be used ends the program
    // after one message instead of one per query.
    TQtMessenger messenger;
    TsysData data(options.dbPath, &messenger, WithSampleProject(WithSampleData(BuiltinFrameTemplateSeeder())));
    if (!DatabaseUsable(data))
        return 1;

    TfrmMain frmMain;
    frmMain.showMaximized();
    return app.exec();
}
