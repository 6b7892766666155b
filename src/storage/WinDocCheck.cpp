/*
 * Validates a composite window design and throws DocumentError at the first value it refuses.
 * Writing runs it before any text is produced, and reading runs it once the whole model is built.
 * CheckWinsDocument walks the composite from the top: its own sizes, each rectangle, the coupling
 * bars, then each window. Each window's bars, regions and sash groups go through the helpers
 * above. Each helper receives a location string that grows as the walk descends, for example
 * "window 2, sash group 1", so the message says where the value sits. Checking stops at the first
 * failure, so later problems in the same document are not reported.
 */
#include "storage/WinDocCheck.h"

#include "storage/DocNumber.h"
#include "storage/DocumentError.h"

#include <cmath>
#include <numbers>

namespace {

// Every refusal in this file passes through here, so all messages take the form "location:
// problem".
[[noreturn]] void Refuse(const QString& where, const QString& problem)
{
    throw DocumentError(where + QStringLiteral(": ") + problem);
}

void RequirePositive(const QString& where, const char* name, double value)
{
    // The negated comparison refuses NaN as well as zero and negatives, because NaN compares false
    // with everything.
    if (!(value > 0))
        Refuse(where, QStringLiteral("%1 %2 is not a positive size").arg(QLatin1String(name), FormatDocReal(value)));
}

void RequireIndex(const QString& where, const char* name, int index, qsizetype count, const char* what)
{
    // Indices are zero-based: with 3 items stored, 0 to 2 pass and -1 or 3 are refused. The
    // message shows the raw index, while locations count from 1.
    if (index < 0 || index >= count)
        Refuse(where, QStringLiteral("%1 %2 names no %3 (%4 stored)")
                          .arg(QLatin1String(name))
                          .arg(index)
                          .arg(QLatin1String(what))
                          .arg(count));
}

void RequireWithinLimit(const QString& where, const char* name, double value)
{
    // Only the magnitude is bounded, so both -kMaxDesignSize and +kMaxDesignSize pass. Sign rules
    // are left to the callers.
    if (std::abs(value) > kMaxDesignSize)
        Refuse(where, QStringLiteral("%1 = %2 超出了窗型尺寸的范围（绝对值不超过 %3 毫米）")
                          .arg(QLatin1String(name), FormatDocReal(value), FormatDocReal(kMaxDesignSize)));
}

void CheckPoint(const QString& where, const char* x, const char* y, TPointF p)
{
    RequireWithinLimit(where, x, p.X);
    RequireWithinLimit(where, y, p.Y);
}

void CheckLine(const QString& where, const TLine& line)
{
    // The names given here are the attribute names under which the writer stores a line's end
    // points and arc height, so messages name the stored attribute.
    CheckPoint(where, "px", "py", line.P1);
    CheckPoint(where, "ex", "ey", line.P2);
    RequireWithinLimit(where, "H", line.Arc.H);
    // The radius of a flat arc may be large; its length may not.
    const double longest = std::numbers::pi * kMaxDesignSize;
    // Only lines that IsArc reports as arcs are measured, so straight lines never reach
    // GetArcLength.
    if (IsArc(line) && GetArcLength(line) > longest)
        Refuse(where, QStringLiteral("圆弧长度 %1 超出了窗型尺寸的范围（不超过 %2 毫米）")
                          .arg(FormatDocReal(GetArcLength(line)), FormatDocReal(longest)));
}

void CheckLines(const QString& where, const TRegion& lines)
{
    for (const TLine& line : lines)
        CheckLine(where, line);
}

void CheckProfile(const QString& where, const TXC& xc)
{
    // Zero width passes; only a negative width is refused here, and the magnitude is then bounded.
    if (xc.Width < 0)
        Refuse(where, QStringLiteral("profile %1 has the negative width %2").arg(xc.ID, FormatDocReal(xc.Width)));
    RequireWithinLimit(where, "width", xc.Width);
}

void CheckBars(const QString& where, const TBarArr& bars)
{
    for (const TBar& bar : bars) {
        CheckProfile(where, bar.XC);
        CheckLine(where, bar.L1);
        CheckLine(where, bar.L2);
    }
}

void CheckLouver(const QString& where, const TMB& mb)
{
    // Only the two layouts 1 and 2 are accepted. Any other number, including 0, is refused.
    if (mb.LayType != 1 && mb.LayType != 2)
        Refuse(where, QStringLiteral("louver LayType %1 is neither 1 nor 2").arg(mb.LayType));
    // The range is inclusive: 0 and kMaxStoredLouverCount both pass.
    if (mb.Count < 0 || mb.Count > kMaxStoredLouverCount)
        Refuse(where, QStringLiteral("louver Count %1 lies outside 0..%2").arg(mb.Count).arg(kMaxStoredLouverCount));
    CheckProfile(where, mb.XC);
    CheckPoint(where, "x1", "y1", mb.P1);
    CheckPoint(where, "x2", "y2", mb.P2);
}

void CheckGroup(const QString& where, const WdxShan& group, qsizetype regions)
{
    // A sash group's index is checked against its window's region count (the fg regions), not
    // against the composite's rectangles.
    RequireIndex(where, "rIndex", group.RIndex, regions, "region");
    for (const TXC* xc : {&group.ShaShan.HLT, &group.ShaShan.HLB, &group.ShaShan.VLL, &group.ShaShan.VLR})
        CheckProfile(where, *xc);
    for (const TShan& sash : group.Shans) {
        for (const TBarArr* bars : {&sash.SK, &sash.ST, &sash.YT})
            CheckBars(where, *bars);
        // Only the first louver fill is stored.
        if (!sash.MB.isEmpty())
            CheckLouver(where, sash.MB.first());
        CheckLines(where, sash.Region);
    }
}

void CheckWindow(const QString& where, const TWindoor& win, qsizetype rectangles)
{
    // Positivity is checked first, so a zero or NaN width is reported as "not a positive size"
    // rather than as out of range.
    RequirePositive(where, "Width", win.f_W);
    RequirePositive(where, "Height", win.f_H);
    RequireWithinLimit(where, "Width", win.f_W);
    RequireWithinLimit(where, "Height", win.f_H);
    // The window's RIndex must name one of the composite's rectangles, whose count the caller
    // passes in.
    RequireIndex(where, "RIndex", win.f_Index, rectangles, "rectangle");
    CheckBars(where, win.WK);
    CheckBars(where, win.TS);
    for (const TRegion& region : win.f_Regions)
        CheckLines(where, region);
    CheckLines(where, win.f_OldReg);
    // Groups are numbered from 1 in the location, matching "window N" and "rectangle N".
    for (qsizetype g = 0; g < win.SS.size(); ++g)
        CheckGroup(where + QStringLiteral(", sash group %1").arg(g + 1), win.SS[g], win.f_Regions.size());
}

} // namespace

void CheckWinsDocument(const TWins& wins)
{
    const QString design = QStringLiteral("design");
    RequirePositive(design, "Width", wins.f_width);
    RequirePositive(design, "Height", wins.f_height);
    RequirePositive(design, "EndX", wins.f_endX);
    RequirePositive(design, "EndY", wins.f_endY);
    // The pairs keep each value together with its attribute name, so the limit is checked in the
    // same order the positivity checks ran.
    for (const auto& [name, value] : {std::pair{"Width", wins.f_width}, std::pair{"Height", wins.f_height},
                                      std::pair{"EndX", wins.f_endX}, std::pair{"EndY", wins.f_endY}})
        RequireWithinLimit(design, name, value);
    for (qsizetype r = 0; r < wins.f_Rect.size(); ++r) {
        const TRectF& rect = wins.f_Rect[r];
        const QString where = QStringLiteral("rectangle %1").arg(r + 1);
        CheckPoint(where, "px", "py", {rect.px, rect.py});
        CheckPoint(where, "ex", "ey", {rect.ex, rect.ey});
        // A rectangle needs ex above px and ey above py. For example, px 0 with ex 1200 passes,
        // while ex equal to px is refused.
        RequirePositive(where, "width", rect.ex - rect.px);
        RequirePositive(where, "height", rect.ey - rect.py);
    }
    CheckBars(QStringLiteral("coupling bars"), wins.f_PJL);
    // Each window receives the composite's rectangle count so that its RIndex can be checked
    // against it.
    for (std::size_t w = 0; w < wins.f_wins.size(); ++w)
        CheckWindow(QStringLiteral("window %1").arg(w + 1), *wins.f_wins[w], wins.f_Rect.size());
}
