#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/CliImage.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "design/FrameTemplate.h"
#include "storage/DocumentError.h"
#include "storage/XmlElementTree.h"


namespace {

// A damaged row deciphers to text of any kind: only a template document
// (root <G>, lines the frame reader takes) passes.
QString CheckedTemplate(const QString& document, const QString& id)
{
    try {
        if (!document.isEmpty() && ParseXmlElements(document).Name != QLatin1String("G"))
            throw DocumentError(QStringLiteral("its root element is not <G>"));
        ReadFrameTemplate(document, 1, 0, 0);
    } catch (const DocumentError& e) {
        throw CliError(QStringLiteral("frame template %1 is not a template document: %2")
                           .arg(id, QString::fromStdString(e.what())));
    }
    return document;
}

// The decoded document of template --id in the database --db.
QString TemplateDocument(const CliArgs& a)
{
    const QString path = a.required(QStringLiteral("db"));
    const QString id = a.required(QStringLiteral("id"));
    bool ok = false;
    id.toInt(&ok);
    if (!ok)
        throw CliError(QStringLiteral("--id is not a whole number: %1").arg(id));
    TCliDatabase db(path, TDbAccess::ReadOnly);
    const TResultSet rs = db.Query(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=:id"), {{QStringLiteral("id"), id}});
    if (rs.IsEmpty())
        throw CliError(QStringLiteral("there is no frame template %1").arg(id));
    return CheckedTemplate(DecodeFrameTemplate(rs.Value(0, 0), DeployedCipherKeys()), id);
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
