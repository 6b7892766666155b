#pragma once
#include "report/ReportKinds.h"
#include "report/ReportSource.h"

// One builder per report; each adds its blocks to `doc`, whose header is
// already filled, and returns false when `progress` asked it to stop.
bool BuildDrawings(const TReportSource& s, int perRow, TReportDoc& doc, const TReportProgress& progress);
bool BuildProduction(const TReportSource& s, bool beside, TReportDoc& doc, const TReportProgress& progress);
void BuildWindowSheet(const TReportSource& s, const TReportWin& win, bool twoColumns, TReportDoc& doc);
void BuildSummaryByWindow(const TReportSource& s, TReportDoc& doc);
void BuildSummaryByMaterial(const TReportSource& s, bool oneTable, TReportDoc& doc);
void BuildProfileList(const TReportSource& s, TReportDoc& doc);
void BuildGlassList(const TReportSource& s, TReportDoc& doc);
void BuildHardwareList(const TReportSource& s, TReportDoc& doc);
void BuildCosting(const TReportSource& s, TReportDoc& doc);
bool BuildProfilePlans(const TReportSource& s, TReportDoc& doc, const TReportProgress& progress);
bool BuildGlassPlans(const TReportSource& s, TReportDoc& doc, const TReportProgress& progress);
