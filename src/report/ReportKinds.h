#pragma once
#include "report/ReportModel.h"

#include <QString>
#include <QVector>
#include <functional>

enum class TReportKind {
    Drawings3, Drawings2, ProductionV, ProductionH, SummaryByWin, SummaryByMat1, SummaryByMat2,
    ProfilePlans, GlassPlans, ProfileList, GlassList, HardwareList, Costing, Window2, Window1,
};

struct TReportKindInfo {
    TReportKind Kind;
    QString Name;  // the command line's name
    QString Title; // printed at the top of every page
    QString MenuName; // the entry of the main window's menu, with its submenu
    bool NeedsWindow = false;
};

// Every report, in menu order.
const QVector<TReportKindInfo>& ReportKinds();
const TReportKindInfo& ReportKindInfo(TReportKind kind);
// Null for an unknown name.
const TReportKindInfo* FindReportKind(const QString& name);

// Told how many of the report's steps are done; returns false to stop.
using TReportProgress = std::function<bool(int done, int total)>;

enum class TReportBuild { Built, NoProject, NoWindow, Cancelled };

// Builds the report of project `proID` (and window type `winID` for the
// single-window reports) through the current data module.
TReportBuild BuildReport(TReportKind kind, const QString& proID, const QString& winID, TReportDoc& doc,
                         const TReportProgress& progress = {});
