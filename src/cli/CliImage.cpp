#include "cli/CliImage.h"

#include "cli/CliArgs.h"
#include "design/QtCanvas.h"

#include <QImage>
#include <QPainter>

namespace {

// Large enough for a printed drawing, small enough to allocate.
constexpr int kMaxImageSize = 10000;

} // namespace

void SavePngDrawing(const QString& path, int size, const std::function<void(TCanvas&)>& draw)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The canvas gives the painter its font back when it goes.
        TQtCanvas canvas(painter);
        draw(canvas);
    }
    painter.end();
    if (!image.save(path, "PNG"))
        throw CliError(QStringLiteral("cannot write %1").arg(path));
}

int ImageSizeOption(const CliArgs& args, int minimum)
{
    const int size = args.integer(QStringLiteral("size"), 400);
    if (size < minimum || size > kMaxImageSize)
        throw CliError(QStringLiteral("--size must lie between %1 and %2").arg(minimum).arg(kMaxImageSize));
    return size;
}
