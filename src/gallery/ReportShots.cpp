#include "gallery/Shots.h"
#include "report/ReportKinds.h"
#include "report/ReportRender.h"
#include "report/SampleProject.h"
#include "report/forms/ReportPreview.h"

#include "data/UnitData.h"

#include <QDir>
#include <cstdio>

namespace {

const QString kReportProject = QStringLiteral("201612180001");

// The sample project of the reports, stored once in the gallery database.
bool ReportProject()
{
    static const bool seeded = SeedSampleProject(kReportProject, 8).isEmpty();
    return seeded;
}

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
    ReportProject();
    TReportDoc doc;
    BuildReport(TReportKind::ProductionH, kReportProject, {}, doc);
    return std::make_unique<TfrmReportPreview>(std::move(doc));
}

int SaveReportPages(const QDir& out)
{
    if (!ReportProject()) {
        std::fprintf(stderr, "cannot store the sample project of the reports\n");
        return 1;
    }
    int failed = 0;
    for (const TReportKindInfo& k : ReportKinds()) {
        TReportDoc doc;
        if (BuildReport(k.Kind, kReportProject, FirstWindow(), doc) != TReportBuild::Built) {
            ++failed;
            continue;
        }
        const QString file = out.filePath(QStringLiteral("report-%1.png").arg(k.Name));
        if (RenderReportImage(doc, LayoutReport(doc), 0, 1.5).save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failed;
        }
    }
    return failed;
}
