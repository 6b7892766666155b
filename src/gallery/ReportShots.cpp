/*
 * Builds the report preview shot and writes page images of every report kind, both over a separate
 * database that holds a sample project. TReportDb creates that database in a temporary folder and
 * seeds the project. ReportProject keeps it in a function-local static, so it is built on the
 * first call and lives until the program ends. Each entry point calls ReportProject first, because
 * FirstWindow and BuildReport read through SysData.
 */
#include "gallery/Shots.h"
#include "report/ReportKinds.h"
#include "report/ReportRender.h"
#include "report/SampleProject.h"
#include "report/forms/ReportPreview.h"

#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"

#include <QTemporaryDir>

#include <QDir>
#include <cstdio>

namespace {

// The project id seeded into the report database and passed to every report build.
const QString kReportProject = QStringLiteral("201612180001");

// The reports need the sample materials, which the gallery database lacks:
// a database of their own with the sample project, current from the first
// report shot on (they come last).
struct TReportDb {
    // dir is declared before data and members are built in declaration order, so the temporary
    // folder exists when data opens its file inside it.
    TReportDb()
        : data(dir.filePath(QStringLiteral("reports.mdb")), nullptr, WithSampleData(BuiltinFrameTemplateSeeder()))
    {
        // An empty error means the sample project was stored.
        error = SeedSampleProject(kReportProject, 8);
    }
    QTemporaryDir dir;
    TsysData data;
    QString error;
};

// The error text, empty when the project is there.
QString ReportProject()
{
    // Built on first use only; later calls return the same error text without seeding again.
    static const TReportDb db;
    return db.error;
}

// The smallest winID of the report project, passed to each report build in SaveReportPages.
QString FirstWindow()
{
    return SysData()
        .OpenQuery(QStringLiteral("SELECT Min(winID) FROM wdx_dsgn_ProWins WHERE proID=:id"),
                   {{QStringLiteral("id"), kReportProject}})
        .Value(0, 0);
}

} // namespace

std::unique_ptr<QWidget> ShotReportPreview()
{
    // Called for its side effect of making the report database current; the error text is not used
    // here.
    ReportProject();
    TReportDoc doc;
    BuildReport(TReportKind::ProductionH, kReportProject, {}, doc);
    return std::make_unique<TfrmReportPreview>(std::move(doc));
}

int SaveReportPages(const QDir& out)
{
    // Returns 1 before writing any page when seeding failed.
    if (!ReportProject().isEmpty()) {
        std::fprintf(stderr, "cannot store the sample project of the reports: %s\n", qPrintable(ReportProject()));
        return 1;
    }
    int failed = 0;
    for (const TReportKindInfo& k : ReportKinds()) {
        TReportDoc doc;
        // A kind that does not build counts as one failure and writes no file.
        if (BuildReport(k.Kind, kReportProject, FirstWindow(), doc) != TReportBuild::Built) {
            ++failed;
            continue;
        }
        const QString file = out.filePath(QStringLiteral("report-%1.png").arg(k.Name));
        // Renders page 0 of the laid-out report at a scale of 1.5 and saves it as PNG.
        if (RenderReportImage(doc, LayoutReport(doc), 0, 1.5).save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failed;
        }
    }
    return failed;
}
