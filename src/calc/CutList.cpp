/*
 * Builds the profile lines of a window's cut list. Bar lengths are measured, formatted by the
 * precision codes of the settings, then AddEntryLine looks the bar's scheme entry up (wdx_cl_sel
 * joined to wdx_scm_xc), adds its correction value and appends it together with the auxiliary
 * lines AddAuxLines finds by parent id. AddScreenLines and AddStripLines prepare screen and strip
 * lines and send them through AddEntryLine as well. All queries here use the shared SysData()
 * connection.
 */
#include "calc/CutList.h"

#include "calc/NumberText.h"
#include "data/UnitData.h"

#include <algorithm>
#include <cmath>

namespace CutList {

namespace {

// Starting minimum, equal to the defaults of TRegionBounds, so IsValid can recognise bounds that
// saw no point.
constexpr double kNoBound = 99999999;

const QString kNotFound = QStringLiteral("未找到");

// Worked cases for x = 1502.5: code 0 gives "1502.5", code 1 rounds to "1503", code 2 truncates to
// "1502"; any other code returns `otherCodes` unless it is null.
QString LengthText(int code, double x, const QString& otherCodes)
{
    switch (code) {
    case 0:
        return FixedPointText(x, 1);
    case 1:
        return FixedPointText(x, 0);
    case 2:
        return GeneralNumberText(std::trunc(x));
    default:
        // A default-constructed QString is null, so FormatProfileLength falls through to the
        // general format, while glass gets the literal "0.0".
        return otherCodes.isNull() ? GeneralNumberText(x) : otherCodes;
    }
}

QVariantMap IdParam(const QString& id) { return {{QStringLiteral("id"), id}}; }

} // namespace

bool TRegionBounds::IsValid() const
{
    // Only bounds still at their starting values fail, which is what an empty outline returns.
    return Left != kNoBound && Top != kNoBound && Width != -kNoBound && Height != -kNoBound;
}

// Takes every line's two end points and, for an arc, its midpoint, so a bulge pushes the extent
// past the chord's ends; the box is then the min/max of all points taken.
TRegionBounds GetRegionBounds(const TRegion& outline)
{
    if (outline.isEmpty())
        return {};
    double minX = kNoBound;
    double minY = kNoBound;
    double maxX = 0;
    double maxY = 0;
    const auto take = [&](TPointF p) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    };
    for (const TLine& line : outline) {
        take(line.P1);
        take(line.P2);
        if (line.Arc.H > 0)
            take(GetArcMidPoint(line));
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool HasProfile(const TXC& xc) { return !xc.ID.isEmpty() && xc.ID != QLatin1String("-1"); }

// Whether the bar is an arc is decided by L1 alone, and both edges are then measured the same way;
// edges of 1500 and 1460 give 1500.
double GetBarCutLength(const TBar& bar)
{
    if (!HasProfile(bar.XC))
        return -1;
    const bool arc = bar.L1.Arc.H > 0;
    const double a = arc ? GetArcLength(bar.L1) : GetDistance(bar.L1.P1, bar.L1.P2);
    const double b = arc ? GetArcLength(bar.L2) : GetDistance(bar.L2.P1, bar.L2.P2);
    return b > a ? b : a;
}

QString FormatProfileLength(const TSysSet& sysSet, double x) { return LengthText(sysSet.JQD, x, {}); }

QString FormatGlassLength(const TSysSet& sysSet, double x)
{
    return LengthText(sysSet.BLJQD, x, QStringLiteral("0.0"));
}

// Children of the entry are found by parID and kept in the scheme's order (shxu, then ID). The
// main length comes in as formatted text, so the rounding of the precision setting applies: with a
// main "1500", an entry with zcMin 1000 and val -5 gives rjLength "1500" and length "1495", while
// one with zcMin 1800 is skipped.
void AddAuxLines(TXCSizes& lines, const QString& entryId, const QString& lengthText, double agl1, double agl2)
{
    // "-1" marks a main entry's parent: it must not pull in every main entry.
    if (entryId.isEmpty() || entryId == QLatin1String("-1"))
        return;
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT ID,wdx_cl_sel.val,xcCode,xcName,zcMin,fcSl,stus FROM wdx_scm_xc,wdx_cl_sel "
                       "WHERE wdx_scm_xc.xcID=wdx_cl_sel.clID AND wdx_cl_sel.parID=:id "
                       "ORDER BY wdx_cl_sel.shxu,wdx_cl_sel.ID"),
        IdParam(entryId));
    const double b = TextNumber(lengthText);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        // An empty zcMin reads as 0, so such an auxiliary entry is added for every length.
        if (b < TextNumber(rs.Value(r, QStringLiteral("zcMin"))))
            continue;
        TXCSize aux;
        aux.xcCode = rs.Value(r, QStringLiteral("xcCode"));
        aux.xcName = rs.Value(r, QStringLiteral("xcName"));
        aux.count = TextNumber(rs.Value(r, QStringLiteral("fcSl")));
        aux.dbID = rs.Value(r, QStringLiteral("ID"));
        aux.val = TextNumber(rs.Value(r, QStringLiteral("val")));
        aux.stus = rs.Value(r, QStringLiteral("stus"));
        // rjLength keeps the main length; length adds this entry's own correction value.
        aux.rjLength = GeneralNumberText(b);
        aux.length = GeneralNumberText(b + aux.val);
        aux.agl1 = agl1;
        aux.agl2 = agl2;
        aux.flag = QStringLiteral("FC");
        aux.index = -1;
        lines.append(aux);
    }
}

// `line` is taken by value, so the caller's copy is not changed. The length is rjLength plus the
// entry's val: "1500" with val 3 gives "1503"; a missing entry gets val 0, so its length equals
// rjLength.
void AddEntryLine(TXCSizeArr& lines, TXCSize line, const QString& auxLength)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT xcCode,xcName,wdx_cl_sel.val,stus FROM wdx_scm_xc,wdx_cl_sel "
                       "WHERE wdx_scm_xc.xcID=wdx_cl_sel.clID AND wdx_cl_sel.ID=:id"),
        IdParam(line.dbID));
    if (rs.IsEmpty()) {
        line.xcCode = kNotFound;
        line.xcName = kNotFound;
        line.val = 0;
        line.stus.clear();
    } else {
        line.xcCode = rs.Value(0, QStringLiteral("xcCode"));
        line.xcName = rs.Value(0, QStringLiteral("xcName"));
        line.val = TextNumber(rs.Value(0, QStringLiteral("val")));
        line.stus = rs.Value(0, QStringLiteral("stus"));
    }
    line.length = GeneralNumberText(TextNumber(line.rjLength) + line.val);
    TXCSzArr element;
    element.ZC = line;
    // Auxiliary lines are sized from `auxLength`, not from the corrected main length.
    AddAuxLines(element.FC, line.dbID, auxLength, line.agl1, line.agl2);
    lines.append(element);
}

// A zero width or height, which AddGlassPanes returns for an empty outline, adds no screen line.
// Top and bottom take the pane width, left and right its height, and sides without a profile are
// skipped.
void AddScreenLines(TXCSizeArr& lines, const WdxShan& group, const TSysSet& sysSet, double height,
                    double width, int index, TInsertType sashJoint)
{
    if (width == 0 || height == 0)
        return;
    const double angle = sashJoint == D45 ? 45 : 90;
    // References into `group`; the array lives only for this call.
    const struct {
        const TXC& xc;
        double size;
    } sides[] = {
        {group.ShaShan.HLT, width},
        {group.ShaShan.HLB, width},
        {group.ShaShan.VLL, height},
        {group.ShaShan.VLR, height},
    };
    for (const auto& side : sides) {
        if (!HasProfile(side.xc))
            continue;
        TXCSize line;
        line.dbID = side.xc.ID;
        // The pane size is formatted with the glass precision (BLJQD), not the profile one, and
        // the same text is passed on as the auxiliary length.
        line.rjLength = FormatGlassLength(sysSet, side.size);
        line.agl1 = angle;
        line.agl2 = angle;
        line.flag = QStringLiteral("SS");
        line.index = index;
        line.count = 1;
        AddEntryLine(lines, line, line.rjLength);
    }
}

// A horizontal fill (LayType 1) stacks strips down the height, each as long as the fill's
// horizontal extent; a vertical one stacks them across the width. With a span of 900 and a strip
// width of 100 the count is 9, and 950 gives 10 through ceil. rjLength uses the general format
// while the auxiliary length uses the profile precision.
void AddStripLines(TXCSizeArr& lines, const TMBS& MB, const TSysSet& sysSet, double height, double width,
                   int index)
{
    for (const TMB& fill : MB) {
        const bool horizontal = fill.LayType == 1;
        const double span = horizontal ? height : width;
        const double g = horizontal ? std::abs(fill.P1.X - fill.P2.X) : std::abs(fill.P1.Y - fill.P2.Y);
        if (!HasProfile(fill.XC))
            continue;
        TXCSize line;
        line.dbID = fill.XC.ID;
        // A pitch of no width would count endless strips.
        line.count = fill.XC.Width > 0 ? std::ceil(span / fill.XC.Width) : 0;
        line.rjLength = GeneralNumberText(g);
        line.agl1 = 90;
        line.agl2 = 90;
        line.flag = QStringLiteral("MB");
        line.index = index;
        AddEntryLine(lines, line, FormatProfileLength(sysSet, g));
    }
}

} // namespace CutList
