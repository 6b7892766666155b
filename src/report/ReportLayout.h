#pragma once
#include "report/ReportModel.h"

// One block, or a run of a table's rows, placed on a page.
struct TPlacedBlock {
    int Block = 0;
    int Top = 0;      // page units
    int Height = 0;
    int FirstRow = 0; // tables: the rows [FirstRow, EndRow)
    int EndRow = 0;
    bool Continued = false; // a table's rows after a page break
    // Which part of the block: a side block taller than a page is placed as
    // its drawing and then its table's rows.
    enum class TPart { Whole, Rows, Drawing };
    TPart Part = TPart::Whole;
};

struct TReportPageLayout {
    QVector<TPlacedBlock> Items;
};

// Heights in page units.
int TableHeight(const TReportTable& table, int rows);
int FiguresHeight(const TReportBlock& block);
int SideHeight(const TReportBlock& block);

// The pages of the document: a table row is never split and a table that
// runs on repeats its caption and column titles; a heading stays with what
// follows it; figures and side blocks are kept whole (a side block taller
// than a page puts its table below its drawing). Always at least one page.
QVector<TReportPageLayout> LayoutReport(const TReportDoc& doc);
