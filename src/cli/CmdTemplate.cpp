#include "cli/CliArgs.h"
#include "cli/CliImage.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "data/Schema.h"
#include "data/UnitData.h"
#include "design/FrameTemplate.h"

#include <QFileInfo>

namespace {

// The decoded document of template --id in the database --db.
QString TemplateDocument(const CliArgs& a)
{
    const QString path = a.required(QStringLiteral("db"));
    const QString id = a.required(QStringLiteral("id"));
    bool ok = false;
    id.toInt(&ok);
    if (!ok)
        throw CliError(QStringLiteral("--id is not a whole number: %1").arg(id));
    // Opening a missing file would create an empty database in its place.
    if (!QFileInfo::exists(path))
        throw CliError(QStringLiteral("%1 does not exist").arg(path));
    TsysData db(path);
    if (!Schema::IsPresent(db.myCon()))
        throw CliError(QStringLiteral("%1 is not a nuvek database").arg(path));
    const TResultSet rs = db.OpenQuery(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=:id"), {{QStringLiteral("id"), id}});
    if (rs.IsEmpty())
        throw CliError(QStringLiteral("there is no frame template %1").arg(id));
    return DecodeFrameTemplate(rs.Value(0, 0), DeployedCipherKeys());
}

} // namespace

int CmdTemplate(const QStringList& args)
{
    WriteLine(TemplateDocument(CliArgs(args)));
    return 0;
}

int CmdRenderTemplate(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("notes")});
    const bool notes = a.has(QStringLiteral("notes"));
    // The size parameters are drawn 10 pixels in from the top and left edges,
    // their labels before them.
    const int margin = notes ? 30 : 2;
    const int size = ImageSizeOption(a, 2 * margin + 8);
    const QString out = a.required(QStringLiteral("out"));
    const QString document = TemplateDocument(a);
    const TTemplateFit fit = FitFrameTemplate(document, size, margin);
    SavePngDrawing(out, size, [&](TCanvas& canvas) { DrawFrameTemplate(canvas, document, fit.s, fit.dx, fit.dy, notes); });
    return 0;
}
