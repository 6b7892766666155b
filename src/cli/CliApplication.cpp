#include "cli/CliApplication.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstring>

namespace {

// The commands that paint text onto images.
constexpr const char* kDrawingCommands[] = {"render", "render-template"};

bool Draws(int argc, char** argv)
{
    if (argc < 2)
        return false;
    for (const char* name : kDrawingCommands) {
        if (std::strcmp(argv[1], name) == 0)
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char** argv)
{
    if (!Draws(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session the platform warns while it starts that it
    // made up a runtime folder; that is expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    QLoggingCategory::setFilterRules({});
    return app;
}
