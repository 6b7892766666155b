#include "cli/CliApplication.h"

#include <QGuiApplication>
#include <cstring>

namespace {

// The commands that paint text onto images.
constexpr const char* kDrawingCommands[] = {"render", "render-template", "report"};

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

QtMessageHandler g_qtHandler = nullptr;

// Without a desktop session the platform warns that it made up a runtime
// folder; that is expected here. Every other message goes through.
void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        g_qtHandler(type, context, message);
}

} // namespace

std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char** argv)
{
    if (!Draws(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qtHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
    return std::make_unique<QGuiApplication>(argc, argv);
}
