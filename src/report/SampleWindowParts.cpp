/*
 * Builds sample window parts by reading default scheme ids from wdx_cl_selType and their entry ids
 * from wdx_cl_sel, then handing those entries to the window model. SampleScheme finds a scheme,
 * Entries turns its rows into bars of a given width, and the exported functions frame a window and
 * add mullions, couplings and sash groups. A missing scheme shows as an empty id or an entry with
 * id "-1", which the callers turn into false.
 */
#include "report/SampleWindowParts.h"

#include "data/UnitData.h"

namespace {

QVector<QStringList> Rows(const QString& sql, const QVariantMap& params)
{
    return SysData().OpenQuery(sql, params).Rows();
}

// Collects the top-level entries (parID -1) of one list of a scheme in shxu order, each paired
// with the given width; no rows give an empty list.
TXCS Entries(const QString& tyID, int lbID, double width)
{
    TXCS list;
    for (const QStringList& row : Rows(QStringLiteral("SELECT ID FROM wdx_cl_sel WHERE tyID=:ty AND lbID=:lb "
                                                      "AND parID=-1 ORDER BY shxu"),
                                       {{QStringLiteral("ty"), tyID}, {QStringLiteral("lb"), lbID}}))
        list.append(TXC{width, row[0]});
    return list;
}

TShSh Screen(const QString& tyID)
{
    const TXCS rows = Entries(tyID, 3, 40);
    const TXC none{0, QStringLiteral("-1")};
    // Takes the first four entries, replacing any missing one with a zero-width "-1" entry; with
    // only two rows, the last two become that entry.
    return {rows.value(0, none), rows.value(1, none), rows.value(2, none), rows.value(3, none)};
}

TFaBolis Glass(const QString& tyID)
{
    TFaBolis glass;
    for (const QStringList& row : Rows(QStringLiteral("SELECT ID,cateID,shuX FROM wdx_cl_boli WHERE tyID=:ty ORDER BY shuX"),
                                       {{QStringLiteral("ty"), tyID}}))
        glass.append(TFaBoli{row[0], QString(QChar(u'A' + row[2].toInt() / 3)), row[1], {}});
    return glass;
}

// The component kind whose scheme holds the arrangement's bars.
int KindOf(TShanType type)
{
    switch (type) {
    case GD: return 2;
    case LPK: case RPK: return 3;
    case TL2: return 7;
    case TL3: return 8;
    default: return 0;
    }
}

// The first main entry of the default scheme of a bar kind.
TXC Bar(const QString& xlID, int flag, double width)
{
    // Returns a zero-width "-1" entry when the scheme is missing or has no entries.
    return Entries(SampleScheme(xlID, flag), 1, width).value(0, TXC{0, QStringLiteral("-1")});
}

} // namespace

QString SampleScheme(const QString& xlID, int flag, const QString& gjID)
{
    // Only a row with def = 100 counts; without one, the value() defaults give an empty string.
    return Rows(QStringLiteral("SELECT tyID FROM wdx_cl_selType WHERE xlID=:xl AND flag=:flag AND gjID=:gj AND def=100"),
                {{QStringLiteral("xl"), xlID}, {QStringLiteral("flag"), flag}, {QStringLiteral("gj"), gjID}})
        .value(0)
        .value(0);
}

bool FrameSampleWindow(TWindoor& win, const QString& xlID, const QString& gjID, const TRegion& outline, double w,
                       double h)
{
    win.f_W = w;
    win.f_H = h;
    win.f_XlID = xlID;
    win.f_wkID = gjID;
    const TXCS bars = Entries(SampleScheme(xlID, 1, gjID), 1, 60);
    // Each outline side needs a bar, so a rectangle's four sides need four entries.
    if (bars.size() < outline.size())
        return false;
    win.CreateWK(outline, bars);
    return win.IsExistWk();
}

int SampleRegionAt(TWindoor& win, double x, double y)
{
    // The region is read from f_Ri after SelRegion, so the call also changes win's selection.
    win.SelRegion(x, y);
    return win.f_Ri;
}

bool AddSampleMullion(TWindoor& win, const QString& xlID, TPointF a, TPointF b, int region)
{
    const TXC mullion = Bar(xlID, 101, 60);
    if (mullion.ID == QLatin1String("-1"))
        return false;
    // Success means only that the mullion bar was found.
    win.AddTing(a.X, a.Y, b.X, b.Y, mullion, region, false);
    return true;
}

bool AddSampleGroup(TWindoor& win, TShanType type, int region, const QString& xlID)
{
    const QString tyID = SampleScheme(xlID, KindOf(type));
    if (tyID.isEmpty())
        return false;
    // Fixed glazing gets no sash bars; the other types take list 1 of the scheme as bars.
    const bool fixed = type == GD;
    const TXCS beads = Entries(tyID, 2, 20);
    // Fixed glazing takes a bead per side of its region.
    return win.AddShan({type, 0.5}, fixed ? TXCS{} : Entries(tyID, 1, 60), Entries(tyID, 5, 60),
                       fixed ? beads.mid(0, win.GetFenGe(region).size()) : beads, {}, region, Screen(tyID),
                       Glass(tyID));
}

TXC SampleCoupling(const QString& xlID) { return Bar(xlID, 102, 30); }
