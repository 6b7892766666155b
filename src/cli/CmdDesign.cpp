/*
 * build-window turns a recipe on standard input into windows and prints them as XML, either plain
 * or, with --encrypted, saved with the deployed cipher keys. render reads a design document and
 * draws it at a square size, with room for dimensions when --dims is given. It writes the drawing
 * to the PNG at --out or, with --trace, prints the recording canvas's trace lines on standard
 * output.
 */
#include "cli/CliArgs.h"
#include "cli/CliImage.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "cli/WindowRecipe.h"
#include "design/RecordingCanvas.h"
#include "storage/WinDrawXml.h"
#include "storage/WinSave.h"

#include <QSize>

int CmdBuildWindow(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("encrypted")});
    const TWins wins = BuildWindowRecipe(ReadStdin());
    if (a.has(QStringLiteral("encrypted")))
        WriteLine(SaveWinsXml(wins, DeployedCipherKeys()));
    else
        WriteDocument(WinsToXml(wins) + QLatin1Char('\n'));
    return 0;
}

int CmdRender(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("dims"), QStringLiteral("colorless"), QStringLiteral("trace")});
    const bool dims = a.has(QStringLiteral("dims"));
    // The drawing needs more room than the margin it leaves.
    const int size = ImageSizeOption(a, dims ? 60 : 8);
    // The colour choice is passed as an int flag: 1 with --colorless, else 0.
    const int blColor = a.has(QStringLiteral("colorless")) ? 1 : 0;
    const bool trace = a.has(QStringLiteral("trace"));
    // --out is required only without --trace; in trace mode it is never read.
    const QString out = trace ? QString() : a.required(QStringLiteral("out"));
    const QString document = ReadDesignDocument();
    if (trace) {
        TRecordingCanvas canvas(QRect(0, 0, size, size));
        DrawWinsXml(canvas, QSize(size, size), document, blColor, dims);
        for (const QString& line : canvas.Trace())
            WriteLine(line);
        return 0;
    }
    SavePngDrawing(out, size, [&](TCanvas& canvas) { DrawWinsXml(canvas, QSize(size, size), document, blColor, dims); });
    return 0;
}
