/*
 * Turns a stored, enciphered window design into a figure for a report. LoadReportDesign deciphers
 * the file with a design key, such as the one ReportDesignKey reads, and parses it. WindowDrawing
 * wraps the parsed design in a draw function. That function looks for the scale at which the
 * window, plus its fixed-size dimension chains and labels, fits the box, by drawing onto a
 * recording canvas and measuring the result. StoredWindowDrawing waits until its first call to do
 * the loading and then keeps the draw function it built.
 */
#include "report/WinFigure.h"

#include "design/RecordingCanvas.h"
#include "model/UWins.h"
#include "storage/AesCipher.h"
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/DocumentError.h"
#include "storage/WinOpen.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<const TWins> LoadReportDesign(const QString& winPath, const QString& designKey)
{
    // Only cipher and document errors become a null design; any other exception passes on to the
    // caller.
    try {
        auto wins = std::make_shared<TWins>(LoadWinsXml(AesDecryptHex(winPath, designKey)));
        wins->f_Index = -1; // a report shows no selection
        return wins;
    } catch (const CipherError&) {
        return nullptr;
    } catch (const DocumentError&) {
        return nullptr;
    }
}

QString ReportDesignKey()
{
    try {
        return LoadCipherKeys(CipherKeysIniPath()).designKey;
    } catch (const CipherError&) {
        return {};
    }
}

namespace {

// Everything the drawing touches, texts as wide as the recording canvas measures them.
QRect Extent(const TWins& wins, double dv, int blColor)
{
    // Drawn at offset (0,0) onto a canvas that only records, so the box is in the same coordinates
    // a real draw at that offset would use.
    TRecordingCanvas rec;
    wins.Draw(rec, {0, 0}, dv, true, blColor, false);
    QRect box;
    for (const TRecordingCanvas::Primitive& p : rec.Primitives()) {
        // Arcs and chords add only their first two points to the box; every other primitive adds
        // all of its points.
        const int count = p.kind == TRecordingCanvas::Kind::Arc || p.kind == TRecordingCanvas::Kind::Chord ? 2
                                                                                                           : int(p.points.size());
        for (int i = 0; i < count; ++i)
            box |= QRect(p.points[i], QSize(1, 1));
        // A text primitive's single anchor point would not cover its glyphs, so text also adds a
        // box of its measured width plus 2 and a fixed height of 14.
        if (p.kind == TRecordingCanvas::Kind::Text)
            box |= QRect(p.points[0], QSize(rec.TextWidth(p.text) + 2, 14));
    }
    return box;
}

void DrawNote(TCanvas& c, QRect box)
{
    c.SetPen(Qt::gray, 1, TPenStyle::Dot);
    c.Rectangle(box.topLeft(), box.bottomRight(), false);
    c.ResetPenAndBrush();
    c.TextOut(box.center() - QPoint(c.TextWidth(QStringLiteral("窗型图无法读取")) / 2, 6), QStringLiteral("窗型图无法读取"));
}

} // namespace

TDrawFn WindowDrawing(std::shared_ptr<const TWins> design, int blColor)
{
    return [design, blColor](TCanvas& c, QRect box) {
        // A missing design, a width or height that is not positive, or a box under 20 pixels
        // either way gets the note instead of a drawing.
        if (!design || !(design->f_width > 0) || !(design->f_height > 0) || box.width() < 20 || box.height() < 20) {
            DrawNote(c, box);
            return;
        }
        // Leaves a 2-pixel margin on each side; all fitting and centring below is done against
        // this room.
        const QRect room = box.adjusted(2, 2, -2, -2);
        const auto fits = [&room](const QRect& r) { return r.width() <= room.width() && r.height() <= room.height(); };
        // Dimension chains and labels keep their pixel size at any scale:
        // measure what they add, then give the window what is left.
        double dv = std::max(design->f_width / room.width(), design->f_height / room.height());
        QRect extent = Extent(*design, dv, blColor);
        // Pass 0 always runs; passes 1 and 2 run only while the extent still overflows the room.
        // Each pass measures what the chains added at the last scale and takes that away from the
        // window's share. Example: a width of 1200 in a 400-pixel room gives dv 3; if the extent
        // then comes out 460 wide, extraW is 60 and the new dv is 1200 / 340, about 3.53.
        for (int pass = 0; pass < 3 && (pass == 0 || !fits(extent)); ++pass) {
            const double extraW = extent.width() - design->f_width / dv;
            const double extraH = extent.height() - design->f_height / dv;
            // The floor of 8 keeps the divisor positive when the chains alone take more than the
            // room.
            dv = std::max(design->f_width / std::max(8.0, room.width() - extraW),
                          design->f_height / std::max(8.0, room.height() - extraH));
            extent = Extent(*design, dv, blColor);
        }
        // Still too large after the passes: dv is scaled once more by the larger overshoot ratio.
        // An extent 10% wider than the room multiplies dv by 1.1.
        if (!fits(extent)) {
            dv *= std::max(double(extent.width()) / room.width(), double(extent.height()) / room.height());
            extent = Extent(*design, dv, blColor);
        }
        // Centres on the measured extent rather than on the design's own size, so chains on one
        // side do not pull the window off-centre.
        const QPoint shift = room.center() - extent.center();
        design->Draw(c, {double(shift.x()), double(shift.y())}, dv, true, blColor, false);
    };
}

TDrawFn StoredWindowDrawing(const QString& winPath, const QString& designKey, int blColor)
{
    // Every copy of the returned function shares this slot, so the design is loaded once however
    // often the figure is drawn. A failed load is kept too, as a drawing of the note.
    auto drawing = std::make_shared<TDrawFn>();
    return [drawing, winPath, designKey, blColor](TCanvas& c, QRect box) {
        if (!*drawing)
            *drawing = WindowDrawing(LoadReportDesign(winPath, designKey), blColor);
        (*drawing)(c, box);
    };
}
