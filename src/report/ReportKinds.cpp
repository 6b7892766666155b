/*
 * Keeps the table of report kinds, each with its key, document title, caption and whether it needs
 * a window, and lookups by kind and by key. BuildReport loads the project data, fills the header
 * from that data and the table's title, and dispatches to the builder for the kind. It reports
 * whether the report was built, cancelled, or failed for lack of the project or window.
 */
#include "report/ReportKinds.h"

#include "report/ReportBuilders.h"

const QVector<TReportKindInfo>& ReportKinds()
{
    // A function-local static, built on first use and kept for the program's life. Only the two
    // single-window sheets set NeedsWindow.
    static const QVector<TReportKindInfo> kinds = {
        {TReportKind::Drawings3, QStringLiteral("drawings-3"), QStringLiteral("工程门窗大样图"),
         QStringLiteral("工程门窗大样图（一行3个图）")},
        {TReportKind::Drawings2, QStringLiteral("drawings-2"), QStringLiteral("工程门窗大样图"),
         QStringLiteral("工程门窗大样图（一行2个图）")},
        {TReportKind::ProductionV, QStringLiteral("production-v"), QStringLiteral("工程门窗生产表"),
         QStringLiteral("工程门窗生产表（材料竖向显示）")},
        {TReportKind::ProductionH, QStringLiteral("production-h"), QStringLiteral("工程门窗生产表"),
         QStringLiteral("工程门窗生产表（材料横向显示）")},
        {TReportKind::SummaryByWin, QStringLiteral("summary-window"), QStringLiteral("工程材料汇总表（按窗型）"),
         QStringLiteral("工程材料汇总表（按窗型）")},
        {TReportKind::SummaryByMat1, QStringLiteral("summary-material-1"), QStringLiteral("工程材料汇总表（按材料）"),
         QStringLiteral("工程材料汇总表（按材料）（报表格式1）")},
        {TReportKind::SummaryByMat2, QStringLiteral("summary-material-2"), QStringLiteral("工程材料汇总表（按材料）"),
         QStringLiteral("工程材料汇总表（按材料）（报表格式2）")},
        {TReportKind::ProfilePlans, QStringLiteral("profile-plans"), QStringLiteral("型材切割方案表"),
         QStringLiteral("型材切割方案表")},
        {TReportKind::GlassPlans, QStringLiteral("glass-plans"), QStringLiteral("玻璃切割方案表"),
         QStringLiteral("玻璃切割方案表")},
        {TReportKind::ProfileList, QStringLiteral("profile-list"), QStringLiteral("工程型材下料表"),
         QStringLiteral("工程型材下料表")},
        {TReportKind::GlassList, QStringLiteral("glass-list"), QStringLiteral("工程玻璃下料表"),
         QStringLiteral("工程玻璃下料表")},
        {TReportKind::HardwareList, QStringLiteral("hardware-list"), QStringLiteral("工程配件下料表"),
         QStringLiteral("工程配件下料表")},
        {TReportKind::Costing, QStringLiteral("costing"), QStringLiteral("成本核算-窗型重量表"),
         QStringLiteral("成本核算-窗型重量表")},
        {TReportKind::Window2, QStringLiteral("window-2col"), QStringLiteral("单窗报表"),
         QStringLiteral("单窗报表（材料分2列显示）"), true},
        {TReportKind::Window1, QStringLiteral("window-1col"), QStringLiteral("单窗报表"),
         QStringLiteral("单窗报表（材料分1列显示）"), true},
    };
    return kinds;
}

const TReportKindInfo& ReportKindInfo(TReportKind kind)
{
    for (const TReportKindInfo& k : ReportKinds())
        if (k.Kind == kind)
            return k;
    // A kind missing from the table falls back to the first entry, the three-per-row drawings.
    return ReportKinds().first();
}

const TReportKindInfo* FindReportKind(const QString& name)
{
    for (const TReportKindInfo& k : ReportKinds())
        if (k.Name == name)
            return &k;
    return nullptr;
}

TReportBuild BuildReport(TReportKind kind, const QString& proID, const QString& winID, TReportDoc& doc,
                         const TReportProgress& progress)
{
    const TReportKindInfo& info = ReportKindInfo(kind);
    TReportSource s;
    // The window id is passed only to kinds that need one; every other kind loads with an empty
    // id.
    if (!LoadReportSource(proID, info.NeedsWindow ? winID : QString(), s))
        return TReportBuild::NoProject;
    const TReportWin* win = s.Win(winID);
    // win may be null for kinds that do not need a window; only the two window cases dereference
    // it, and this check covers them.
    if (info.NeedsWindow && !win)
        return TReportBuild::NoWindow;
    // doc is reset only after loading succeeds, so a NoProject or NoWindow result leaves the
    // caller's doc untouched.
    doc = {};
    doc.Header = s.Header;
    doc.Header.Title = info.Title;
    // An empty progress function is replaced by one that always continues, so builders can call it
    // unchecked.
    const TReportProgress step = progress ? progress : [](int, int) { return true; };
    // Builders without a progress function cannot be cancelled, so done stays true for them.
    bool done = true;
    switch (kind) {
    // The drawing kinds differ only in images per row (3 or 2), the production kinds only in the
    // beside flag, and the material summaries only in oneTable.
    case TReportKind::Drawings3: done = BuildDrawings(s, 3, doc, step); break;
    case TReportKind::Drawings2: done = BuildDrawings(s, 2, doc, step); break;
    case TReportKind::ProductionV: done = BuildProduction(s, false, doc, step); break;
    case TReportKind::ProductionH: done = BuildProduction(s, true, doc, step); break;
    case TReportKind::SummaryByWin: BuildSummaryByWindow(s, doc); break;
    case TReportKind::SummaryByMat1: BuildSummaryByMaterial(s, false, doc); break;
    case TReportKind::SummaryByMat2: BuildSummaryByMaterial(s, true, doc); break;
    case TReportKind::ProfilePlans: done = BuildProfilePlans(s, doc, step); break;
    case TReportKind::GlassPlans: done = BuildGlassPlans(s, doc, step); break;
    case TReportKind::ProfileList: BuildProfileList(s, doc); break;
    case TReportKind::GlassList: BuildGlassList(s, doc); break;
    case TReportKind::HardwareList: BuildHardwareList(s, doc); break;
    case TReportKind::Costing: BuildCosting(s, doc); break;
    case TReportKind::Window2: BuildWindowSheet(s, *win, true, doc); break;
    case TReportKind::Window1: BuildWindowSheet(s, *win, false, doc); break;
    }
    // A builder that returned false because progress asked it to stop yields Cancelled.
    return done ? TReportBuild::Built : TReportBuild::Cancelled;
}
