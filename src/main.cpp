#include "app/AppInfo.h"
#include "app/UnitMain.h"
#include "calc/SampleData.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/FrameTemplateSeed.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetupApplication();

    // The data module comes first: the main window reads the settings
    // while it is created.
    TQtMessenger messenger;
    TsysData data(TsysData::DefaultDatabasePath(), &messenger, WithSampleData(BuiltinFrameTemplateSeeder()));

    TfrmMain frmMain;
    frmMain.showMaximized();
    return app.exec();
}
