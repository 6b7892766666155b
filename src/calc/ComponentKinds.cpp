/*
 * Defines the fixed table of component kinds and the lookups over it. Small helpers build the
 * profile lists that several kinds share (sash frames, beads, insect screen, sash mullion) and the
 * sliding kinds. ComponentKinds keeps the whole table in a function-local static, so
 * FindComponentKind and TComponentKind::List can return pointers into it that stay valid for the
 * rest of the program.
 */
#include "calc/ComponentKinds.h"

#include "calc/SchemeGrids.h"

namespace {

// Row labels `prefix` + 1…count: Numbered(4, "外框") gives 外框1 to 外框4, and with no prefix just "1"
// to "4"; a count of 0 or less gives no rows.
QStringList Numbered(int count, const QString& prefix = {})
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << prefix + QString::number(i);
    return rows;
}

const QStringList& ScreenRows()
{
    // Built once on first use and shared by every screen list.
    static const QStringList rows = {QStringLiteral("上横料"), QStringLiteral("下横料"), QStringLiteral("左竖料"),
                                     QStringLiteral("右竖料")};
    return rows;
}

TSchemeListKind SashFrames(int rows) { return {lbSashFrame, QStringLiteral("扇框"), Numbered(rows)}; }
TSchemeListKind Beads(int rows) { return {lbBead, QStringLiteral("压条"), Numbered(rows)}; }
TSchemeListKind Screen() { return {lbScreen, QStringLiteral("纱扇"), ScreenRows()}; }
TSchemeListKind SashMullion() { return {lbSashMullion, QStringLiteral("扇梃"), {QStringLiteral("扇梃")}}; }

// Kinds 7 to 10 differ only in flag, caption and pane count; each gets eight sash-frame and bead
// rows, the screen list and one glass row set per pane.
TComponentKind Sliding(int flag, const QString& caption, int panes)
{
    return {flag, caption, {1}, false, {SashFrames(8), Beads(8), Screen()}, {}, GlassGrid::PaneRowLabels(panes)};
}

} // namespace

// Linear search that returns the first list with that lbID, or nullptr when the kind has none; the
// pointer is into `lists` and lives as long as the kind.
const TSchemeListKind* TComponentKind::List(int lbID) const
{
    for (const TSchemeListKind& list : lists)
        if (list.lbID == lbID)
            return &list;
    return nullptr;
}

const QVector<TComponentKind>& ComponentKinds()
{
    // Members are given in declaration order: flag, caption, gjIDs, rowsFromOutline, lists,
    // single, glassRows. Kind 1 leaves gjIDs empty, kind 101 uses gjIDs 1 and 2, and only kinds 1
    // and 2 take their first list's rows from an outline.
    static const QVector<TComponentKind> kinds = {
        {1, QStringLiteral("外框"), {}, true, {{lbSashFrame, QStringLiteral("框料"), Numbered(4, QStringLiteral("外框"))}}, {}, {}},
        {2, QStringLiteral("固定扇"), {1}, true, {Beads(4)}, {},
         {QStringLiteral("1.1层"), QStringLiteral("1.2层"), QStringLiteral("1.3层")}},
        {3, QStringLiteral("平开扇"), {1}, false, {SashFrames(4), Beads(4), Screen()}, {}, GlassGrid::PaneRowLabels(1)},
        {4, QStringLiteral("带梃平开扇"), {1}, false, {SashFrames(4), Beads(4), SashMullion()}, QStringLiteral("门板"),
         GlassGrid::PaneRowLabels(2)},
        {5, QStringLiteral("带梃双平开扇"), {1}, false, {SashFrames(4), Beads(4), SashMullion()}, QStringLiteral("门板"),
         GlassGrid::PaneRowLabels(4)},
        {6, QStringLiteral("平开扇"), {1}, false, {SashFrames(4), Beads(4)}, {}, GlassGrid::PaneRowLabels(2)},
        Sliding(7, QStringLiteral("双推拉(固定+单推拉)"), 2),
        Sliding(8, QStringLiteral("三推拉"), 3),
        Sliding(9, QStringLiteral("四推拉"), 4),
        Sliding(10, QStringLiteral("上下推拉扇"), 2),
        {11, QStringLiteral("百页"), {1}, false, {}, QStringLiteral("百叶"), {}},
        {101, QStringLiteral("添加梃"), {1, 2}, false, {{lbSashFrame, QStringLiteral("框梃"), Numbered(1)}}, {}, {}},
        {102, QStringLiteral("拼接料"), {1}, false, {{lbSashFrame, QStringLiteral("拼接料"), Numbered(1)}}, {}, {}},
    };
    return kinds;
}

const TComponentKind* FindComponentKind(int flag)
{
    // Returns the first kind with this flag; flags in the table are distinct, so this is the only
    // one.
    for (const TComponentKind& kind : ComponentKinds())
        if (kind.flag == flag)
            return &kind;
    return nullptr;
}
