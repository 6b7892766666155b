/*
 * Each Add call appends one block of its kind and sets only that kind's fields; the other fields
 * keep their defaults. Blocks are laid out in the order they are added.
 */
#include "report/ReportModel.h"

void TReportDoc::AddHeading(const QString& text)
{
    TReportBlock b;
    b.kind = TReportBlock::Kind::Heading;
    b.Text = text;
    Blocks.append(std::move(b));
}

void TReportDoc::AddTable(TReportTable table)
{
    TReportBlock b;
    b.kind = TReportBlock::Kind::Table;
    b.Table = std::move(table);
    Blocks.append(std::move(b));
}

void TReportDoc::AddFigures(QVector<TReportFigure> figures, int height)
{
    TReportBlock b;
    b.kind = TReportBlock::Kind::Figures;
    b.Figures = std::move(figures);
    b.Height = height;
    Blocks.append(std::move(b));
}

void TReportDoc::AddSide(TReportFigure figure, TReportTable table, int height, double share)
{
    TReportBlock b;
    b.kind = TReportBlock::Kind::Side;
    // The single drawing is stored as the first entry of Figures, where the layout and the painter
    // read it.
    b.Figures = {std::move(figure)};
    b.Table = std::move(table);
    b.Height = height;
    b.SideShare = share;
    Blocks.append(std::move(b));
}
