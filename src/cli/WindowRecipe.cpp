/*
 * Turns a JSON window recipe into a TWins design: either one window, or a composite whose
 * rectangles each hold a window built from a nested recipe. Every value is read through
 * TRecipeValue, so bad input ends in a CliError naming its place, and profiles are checked against
 * the room of their region before the design code sees them. TWindowBuilder replays a window's
 * "ops" in order after the frame is created; select, delete and move share the window's selection
 * (f_Ri, f_Ti), so a select must precede what acts on it. TCompositeBuilder does the same for
 * divisions and windows on a TWins.
 */
#include "cli/WindowRecipe.h"

#include "cli/RecipeValue.h"
#include "storage/DocNumber.h"
#include "storage/WinDocCheck.h"
#include "storage/WinNames.h"
#include "storage/WinSave.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A size, outline coordinate or profile width in millimetres, within what a
// stored design may hold. Points that only aim an operation (a mullion's
// line, a selection) may lie anywhere; what the operations store is checked
// as the document is written.
double Length(const TRecipeValue& v)
{
    const double length = v.Number();
    // The bound applies to the magnitude, so a coordinate beyond kMaxDesignSize fails whichever
    // its sign.
    if (std::abs(length) > kMaxDesignSize)
        v.Fail(QStringLiteral("%1 mm lies beyond the largest size of a design, %2 mm")
                   .arg(FormatDocReal(length), FormatDocReal(kMaxDesignSize)));
    return length;
}

double Length(const TRecipeValue& v, const char* key) { return Length(v.At(key)); }
double Length(const TRecipeValue& v, const char* key, double fallback)
{
    // A missing key takes the fallback without the size check.
    return v.Has(key) ? Length(v, key) : fallback;
}

TXC Profile(const TRecipeValue& v)
{
    v.AllowKeys({"id", "width"});
    const double width = Length(v, "width");
    // Written as !(width > 0) so that zero fails as well as negative widths.
    if (!(width > 0))
        v.At("width").Fail(QStringLiteral("a profile width must be positive"));
    return TXC{width, v.Text("id")};
}

// How the component dialogs store a side without a screen profile.
const TXC kNoScreenProfile{0, QStringLiteral("-1")};

// How a profile takes room in the region it goes into: once across it (a
// mullion, a blade) or on both sides of it (a frame, a bead).
enum class TAcross { Once, BothSides };

// The bounding box of `region` with the bulges of its arcs: the corners of
// an eye-shaped or round outline, or of the cap above a transom at the
// spring line, all lie on one line. An arc is the part of its circle on the
// positive side of its chord.
TBoundsF Extent(const TRegion& region)
{
    TBoundsF box = GetRegionBounds(region);
    for (const TLine& line : region) {
        // Lines that are not arcs, or whose arc has no centre or a non-positive radius, add
        // nothing beyond the region's bounds.
        if (!IsArc(line) || line.Arc.O == NoPoint || !(line.Arc.R > 0))
            continue;
        const TPointF O = line.Arc.O;
        const double R = line.Arc.R;
        // Of the circle's four axis extremes, only those strictly on the arc's side of the chord
        // (GetSide > 0) widen the box; for a semicircle over a horizontal chord the two horizontal
        // extremes lie on the chord and are skipped.
        for (const TPointF q : {TPointF{O.X - R, O.Y}, TPointF{O.X + R, O.Y}, TPointF{O.X, O.Y - R},
                                TPointF{O.X, O.Y + R}}) {
            if (GetSide(q, line.P1, line.P2) <= 0)
                continue;
            box.MinX = std::min(box.MinX, q.X);
            box.MinY = std::min(box.MinY, q.Y);
            box.MaxX = std::max(box.MaxX, q.X);
            box.MaxY = std::max(box.MaxY, q.Y);
        }
    }
    return box;
}

// The smaller side of `region`'s extent.
double Room(const TRegion& region)
{
    const TBoundsF b = Extent(region);
    // For a 1200 by 800 extent the room is 800.
    return std::min(b.MaxX - b.MinX, b.MaxY - b.MinY);
}

// A profile too wide for its region turns the bars inside out.
TXC FittingProfile(const TRecipeValue& v, double room, TAcross across)
{
    const TXC xc = Profile(v);
    // A frame of width 60 in a room of 100 takes 120 and fails; a mullion of width 60 takes 60 and
    // fits. Taking exactly the room also fails.
    const double taken = across == TAcross::BothSides ? 2 * xc.Width : xc.Width;
    if (taken >= room)
        v.At("width").Fail(QStringLiteral("%1 mm is too wide for a region of %2 mm%3")
                               .arg(xc.Width)
                               .arg(room)
                               .arg(across == TAcross::BothSides ? QStringLiteral(" with a profile on either side")
                                                                 : QString()));
    return xc;
}

TXCS Profiles(const QVector<TRecipeValue>& items, double room, TAcross across)
{
    TXCS list;
    for (const TRecipeValue& item : items)
        list.append(FittingProfile(item, room, across));
    return list;
}

TInsertType Insert(const TRecipeValue& joints, const char* key)
{
    // A joint kind left out of the joints object defaults to D45.
    if (!joints.Has(key))
        return D45;
    const TRecipeValue v = joints.At(key);
    const std::optional<TInsertType> type = InsertTypeFromName(v.Text());
    if (!type)
        v.Fail(QStringLiteral("\"%1\" is not D45, D90SYH or D90HYS").arg(v.Text()));
    return *type;
}

TRegion Outline(const TRecipeValue& r, double W, double H)
{
    // Without an outline the frame is the plain W by H rectangle from the origin.
    if (!r.Has("outline"))
        return MakeRectRegion(0, 0, W, H);
    TRegion outline;
    for (const TRecipeValue& v : r.At("outline").Items()) {
        v.AllowKeys({"x1", "y1", "x2", "y2", "h", "has"});
        // Each line runs from (x1,y1) to (x2,y2) with h defaulting to 0; "has", true by default,
        // marks whether the line carries a frame bar.
        outline.append(MakeArcLine({Length(v, "x1"), Length(v, "y1")}, {Length(v, "x2"), Length(v, "y2")},
                                   Length(v, "h", 0), v.Bool("has", true)));
    }
    if (outline.size() < 2)
        r.At("outline").Fail(QStringLiteral("an outline needs at least two lines"));
    return outline;
}

TXCS FrameProfiles(const TRecipeValue& r, const TRegion& outline)
{
    // Only lines with IsHas count as frame sides, and the profile list is matched against them,
    // not against all outline lines.
    const qsizetype sides = std::count_if(outline.begin(), outline.end(), [](const TLine& l) { return l.IsHas; });
    if (sides == 0)
        r.At("outline").Fail(QStringLiteral("no line of the outline carries a frame bar"));
    TXCS profiles = Profiles(r.At("frame").Items(), Room(outline), TAcross::BothSides);
    // One profile serves every side, copied e.g. four times for four sides; otherwise the counts
    // must match, so two profiles for four sides fail.
    if (profiles.size() == 1)
        profiles = TXCS(sides, profiles.first());
    if (profiles.size() != sides)
        r.At("frame").Fail(QStringLiteral("%1 profiles for %2 frame sides").arg(profiles.size()).arg(sides));
    return profiles;
}

// A side the dialogs leave without a screen profile, or a profile that fits.
TXC ScreenProfile(const TRecipeValue& v, double room)
{
    v.AllowKeys({"id", "width"});
    // The dialogs' marker (id "-1", width 0) passes unchecked, since its zero width would fail the
    // positive-width rule; any other entry must fit the region on both sides.
    if (v.Text("id") == kNoScreenProfile.ID && v.Number("width") == kNoScreenProfile.Width)
        return kNoScreenProfile;
    return FittingProfile(v, room, TAcross::BothSides);
}

// The arrangements that place a sash or a sash mullion at the share AvgDv;
// the dialogs of the others hand over 0 (1 for fixed glazing).
bool UsesRatio(TShanType type)
{
    // These kinds need avgDv strictly between 0 and 1; the rest accept 0 to 1 inclusive.
    return type == PK2 || type == TL2 || type == PKLT || type == PKRT || type == PK2T;
}

class TWindowBuilder {
public:
    explicit TWindowBuilder(TWindoor& win) : m_win(win) {}

    void Run(const TRecipeValue& op)
    {
        // Each handler checks its own keys before it changes the window, so an unknown key leaves
        // the window untouched.
        const QString name = op.Text("op");
        if (name == QLatin1String("mullion"))
            Mullion(op);
        else if (name == QLatin1String("sash"))
            Sash(op);
        else if (name == QLatin1String("select"))
            Select(op);
        else if (name == QLatin1String("delete-sash"))
            DeleteSash(op);
        else if (name == QLatin1String("delete-mullion"))
            DeleteMullion(op);
        else if (name == QLatin1String("move-mullion"))
            MoveMullion(op);
        else if (name == QLatin1String("rebuild"))
            Rebuild(op);
        else
            op.At("op").Fail(QStringLiteral("unknown window operation \"%1\"").arg(name));
    }

private:
    int Region(const TRecipeValue& op) const
    {
        // Valid indices run from 0 to GetFGHigh() inclusive and index f_Regions.
        const int region = op.Integer("region");
        if (region < 0 || region > m_win.GetFGHigh())
            op.At("region").Fail(QStringLiteral("there is no region %1").arg(region));
        return region;
    }

    void Mullion(const TRecipeValue& op)
    {
        op.AllowKeys({"op", "x1", "y1", "x2", "y2", "profile", "region", "false"});
        // Mullions go in only before sashes. A line that adds no bar is caught by TS keeping its
        // size. The end points only aim the mullion and are read with Number, not Length.
        if (!m_win.SS.isEmpty())
            op.Fail(QStringLiteral("a mullion cannot be added once the window has sashes"));
        const qsizetype before = m_win.TS.size();
        const int region = Region(op);
        const TXC xc = FittingProfile(op.At("profile"), Room(m_win.f_Regions[region]), TAcross::Once);
        m_win.AddTing(op.Number("x1"), op.Number("y1"), op.Number("x2"), op.Number("y2"), xc, region,
                      op.Bool("false", false));
        if (m_win.TS.size() == before)
            op.Fail(QStringLiteral("the mullion does not cross its region"));
    }

    void Sash(const TRecipeValue& op)
    {
        op.AllowKeys({"op", "region", "type", "avgDv", "clK", "clT", "clYt", "clMb", "screen", "glass"});
        const int region = Region(op);
        // Each region takes one sash group.
        if (std::any_of(m_win.SS.cbegin(), m_win.SS.cend(), [&](const WdxShan& g) { return g.RIndex == region; }))
            op.At("region").Fail(QStringLiteral("region %1 already holds a sash group").arg(region));
        const std::optional<TShanType> type = ShanTypeFromName(op.Text("type"));
        if (!type)
            op.At("type").Fail(QStringLiteral("unknown sash kind \"%1\"").arg(op.Text("type")));
        const double room = Room(m_win.f_Regions[region]);
        // Without a screen key all four sides get the no-screen marker; with it, exactly four
        // entries are required, in the order top, bottom, left, right.
        TShSh screen{kNoScreenProfile, kNoScreenProfile, kNoScreenProfile, kNoScreenProfile};
        if (op.Has("screen")) {
            TXCS four;
            for (const TRecipeValue& side : op.Items("screen"))
                four.append(ScreenProfile(side, room));
            if (four.size() != 4)
                op.At("screen").Fail(QStringLiteral("expected four profiles (top, bottom, left, right)"));
            screen = TShSh{four[0], four[1], four[2], four[3]};
        }
        TFaBolis glass;
        for (const TRecipeValue& g : op.Items("glass")) {
            g.AllowKeys({"id", "bh", "cateID"});
            // bh and cateID default to empty texts; the last member of TFaBoli is left empty.
            glass.append(TFaBoli{g.Text("id"), g.Text("bh", {}), g.Text("cateID", {}), {}});
        }
        // The default 0.5 passes for every kind; 0 and 1 pass only for kinds outside UsesRatio.
        const double avgDv = op.Number("avgDv", 0.5);
        if (UsesRatio(*type) ? !(avgDv > 0 && avgDv < 1) : !(avgDv >= 0 && avgDv <= 1))
            op.At("avgDv").Fail(QStringLiteral("expected a share %1 0 and 1 for %2, found %3")
                                    .arg(UsesRatio(*type) ? QStringLiteral("between") : QStringLiteral("from"),
                                         op.Text("type"))
                                    .arg(avgDv));
        // clK and clYt must fit on both sides of the region, clT and clMb once across it.
        const bool added = m_win.AddShan({*type, avgDv}, Profiles(op.Items("clK"), room, TAcross::BothSides),
                                         Profiles(op.Items("clT"), room, TAcross::Once),
                                         Profiles(op.Items("clYt"), room, TAcross::BothSides),
                                         Profiles(op.Items("clMb"), room, TAcross::Once), region, screen, glass);
        if (!added)
            op.Fail(QStringLiteral("the blades of %1 are narrower than 1 mm or more than 10000").arg(op.Text("type")));
        // A group whose Shans stayed empty means the profile lists were too short for the kind.
        if (m_win.SS.last().Shans.isEmpty())
            op.Fail(QStringLiteral("the profile lists are too short for %1 in this region").arg(op.Text("type")));
    }

    // A region when the point lies in one, else a mullion, as the editor selects.
    void Select(const TRecipeValue& op)
    {
        op.AllowKeys({"op", "x", "y"});
        const double x = op.Number("x");
        const double y = op.Number("y");
        // SelRegion leaves f_Ri at -1 when the point is in no region; only then is a mullion at
        // the point tried.
        m_win.SelRegion(x, y);
        if (m_win.f_Ri == -1)
            m_win.SelTing(x, y);
    }

    void DeleteSash(const TRecipeValue& op)
    {
        op.AllowKeys({"op"});
        // Deletion acts on the region chosen by an earlier select op.
        if (m_win.f_Ri == -1)
            op.Fail(QStringLiteral("no region is selected"));
        m_win.DeleteSelShan();
    }

    void SelectedMullion(const TRecipeValue& op) const
    {
        if (m_win.f_Ti == -1)
            op.Fail(QStringLiteral("no mullion is selected"));
    }

    void DeleteMullion(const TRecipeValue& op)
    {
        op.AllowKeys({"op"});
        SelectedMullion(op);
        // Mullions cannot be removed while sashes exist; UpdateWaik follows the removal, as it
        // follows each mullion change here.
        if (!m_win.SS.isEmpty())
            op.Fail(QStringLiteral("a mullion cannot be deleted while the window has sashes"));
        m_win.DeleteSelTing();
        m_win.UpdateWaik();
    }

    void MoveMullion(const TRecipeValue& op)
    {
        op.AllowKeys({"op", "dx", "dy"});
        SelectedMullion(op);
        const double dx = op.Number("dx", 0);
        const double dy = op.Number("dy", 0);
        TBar& bar = m_win.TS[m_win.f_Ti];
        // Both edge lines of the bar shift by the same dx and dy (each 0 when left out), so the
        // bar keeps its width.
        for (TPointF* p : {&bar.L1.P1, &bar.L1.P2, &bar.L2.P1, &bar.L2.P2}) {
            p->X += dx;
            p->Y += dy;
        }
        m_win.UpdateWaik();
    }

    void Rebuild(const TRecipeValue& op)
    {
        op.AllowKeys({"op"});
        m_win.UpdateWaik();
    }

    TWindoor& m_win;
};

// `place` is the rectangle of a composite the window goes into.
TWindoor BuildWindow(const TRecipeValue& r, const std::optional<TRectF>& place)
{
    r.AllowKeys({"width", "height", "series", "template", "joints", "outline", "frame", "ops"});
    TWindoor win;
    // Inside a composite, a missing width or height takes the size of the window's rectangle: ex
    // 1500 and px 600 give 900. Standalone, both are required.
    win.f_W = place ? Length(r, "width", place->ex - place->px) : Length(r, "width");
    win.f_H = place ? Length(r, "height", place->ey - place->py) : Length(r, "height");
    if (!(win.f_W > 0) || !(win.f_H > 0))
        r.Fail(QStringLiteral("width and height must be positive"));
    // Series and template may be left out and are then empty; SeriesOf refuses an empty series on
    // the first window when such a design is stored.
    win.f_XlID = r.Text("series", {});
    win.f_wkID = r.Text("template", {});
    if (r.Has("joints")) {
        const TRecipeValue joints = r.At("joints");
        joints.AllowKeys({"frame", "mullion", "sash", "bead"});
        win.f_KIns = Insert(joints, "frame");
        win.f_TIns = Insert(joints, "mullion");
        win.f_SIns = Insert(joints, "sash");
        win.f_YTIns = Insert(joints, "bead");
    }
    const TRegion outline = Outline(r, win.f_W, win.f_H);
    // The frame is created from the outline before any op runs, so the ops find its regions.
    win.CreateWK(outline, FrameProfiles(r, outline));
    TWindowBuilder builder(win);
    for (const TRecipeValue& op : r.Items("ops"))
        builder.Run(op);
    return win;
}

class TCompositeBuilder {
public:
    explicit TCompositeBuilder(TWins& wins) : m_wins(wins) {}

    void Run(const TRecipeValue& op)
    {
        const QString name = op.Text("op");
        if (name == QLatin1String("select")) {
            op.AllowKeys({"op", "x", "y"});
            // SelRect picks the rectangle at the point, whose index in f_Index the divisions and
            // window ops act on.
            m_wins.SelRect(op.Number("x"), op.Number("y"));
        } else if (name == QLatin1String("hline") || name == QLatin1String("vline")) {
            op.AllowKeys({"op", "x", "y"});
            const bool across = name == QLatin1String("hline");
            Divide(op, [&](double x, double y) {
                if (across)
                    m_wins.AddHLine(x, y);
                else
                    m_wins.AddVLine(x, y);
            });
        } else if (name == QLatin1String("hpjl") || name == QLatin1String("vpjl")) {
            op.AllowKeys({"op", "x", "y", "profile"});
            const TXC xc = Profile(op.At("profile"));
            const bool across = name == QLatin1String("hpjl");
            Divide(op, [&](double x, double y) {
                if (across)
                    m_wins.AddHPjl(xc, x, y);
                else
                    m_wins.AddVPjl(xc, x, y);
            });
        } else if (name == QLatin1String("window")) {
            op.AllowKeys({"op", "recipe"});
            Window(op);
        } else {
            op.At("op").Fail(QStringLiteral("unknown composite operation \"%1\"").arg(name));
        }
    }

private:
    template <typename Division>
    void Divide(const TRecipeValue& op, Division divide)
    {
        // A successful division shows as one more rectangle in f_Rect; the rectangle selected
        // before the call and the last one are the two parts checked below.
        const qsizetype before = m_wins.f_Rect.size();
        const int divided = m_wins.f_Index;
        divide(op.Number("x"), op.Number("y"));
        if (m_wins.f_Rect.size() == before)
            op.Fail(QStringLiteral("the point does not lie inside a selected rectangle"));
        // A coupling bar takes half its width from either part.
        for (const TRectF& part : {m_wins.f_Rect[divided], m_wins.f_Rect.last()}) {
            // Each part must keep a positive width and height, e.g. a 40 mm bar placed 10 mm from
            // an edge would leave that part -10 mm.
            if (!(part.ex > part.px && part.ey > part.py))
                op.Fail(QStringLiteral("the coupling bar leaves no room on one side of the division"));
        }
    }

    void Window(const TRecipeValue& op)
    {
        // A window needs a selected rectangle that holds none yet; IsFlag marks a filled one.
        if (m_wins.f_Index == -1)
            op.Fail(QStringLiteral("no rectangle is selected"));
        const TRectF rect = m_wins.GetRect(m_wins.f_Index);
        if (rect.IsFlag)
            op.Fail(QStringLiteral("rectangle %1 already holds a window").arg(m_wins.f_Index));
        // The nested recipe gets the rectangle as its place, so its width and height may be left
        // out.
        TWindoor win = BuildWindow(op.At("recipe"), rect);
        // f_Index ties the window to its rectangle.
        win.f_Index = m_wins.f_Index;
        m_wins.AddWin(std::move(win));
    }

    TWins& m_wins;
};

TWins BuildComposite(const TRecipeValue& c)
{
    c.AllowKeys({"width", "height", "pjID", "ops"});
    TWins wins;
    wins.f_endX = wins.f_width = Length(c, "width");
    wins.f_endY = wins.f_height = Length(c, "height");
    if (!(wins.f_width > 0) || !(wins.f_height > 0))
        c.Fail(QStringLiteral("width and height must be positive"));
    wins.f_pjID = c.Text("pjID", {});
    // The first rectangle spans the whole composite from the origin, so the first select has a
    // rectangle to find.
    wins.Add({false, 0, 0, wins.f_width, wins.f_height});
    TCompositeBuilder builder(wins);
    for (const TRecipeValue& op : c.Items("ops"))
        builder.Run(op);
    return wins;
}

} // namespace

TWins BuildWindowRecipe(const QByteArray& json)
{
    const TRecipeValue root = TRecipeValue::Parse(json, QStringLiteral("recipe"));
    // A composite recipe holds only the composite key; any other top-level object is itself a
    // window, wrapped into a one-window TWins.
    if (root.Has("composite")) {
        root.AllowKeys({"composite"});
        return BuildComposite(root.At("composite"));
    }
    return WrapWindoor(BuildWindow(root, std::nullopt));
}
