#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class TCanvas;

// What every page of a report repeats at its top.
struct TReportHeader {
    QString Title;
    QString Company;
    QString Contact;
    QString ProCode;
    QString ProName;
    QString CustName;
    QString Date;
};

enum class TCellAlign { Left, Right, Centre };

struct TReportColumn {
    QString Title;
    TCellAlign Align = TCellAlign::Left;
};

// A table whose rows may run over several pages; each page repeats the
// caption and the column titles. Total rows are printed bold.
struct TReportTable {
    QString Caption;
    QVector<TReportColumn> Columns;
    QVector<QStringList> Rows;
    QVector<bool> Totals; // per row; missing entries are plain rows

    void AddRow(const QStringList& cells, bool total = false)
    {
        Rows.append(cells);
        Totals.resize(Rows.size());
        Totals.last() = total;
    }
    bool IsTotal(int row) const { return row < Totals.size() && Totals[row]; }
};

// Draws into the box it is given, whatever its size.
using TDrawFn = std::function<void(TCanvas&, QRect)>;

// A drawing with caption lines below it.
struct TReportFigure {
    TDrawFn Draw;
    QStringList Caption;
};

// A piece of the page flow. Tables split between rows; every other block is
// kept whole on one page.
struct TReportBlock {
    enum class Kind { Heading, Table, Figures, Side };
    Kind kind = Kind::Table;
    QString Text;                   // Heading
    TReportTable Table;             // Table, and Side's right part
    QVector<TReportFigure> Figures; // Figures: one row of equal cells; Side: the left drawing
    int Height = 0;                 // Figures and Side: the drawing's height in page units
    double SideShare = 0.5;         // Side: the drawing's share of the width
};

struct TReportDoc {
    TReportHeader Header;
    QVector<TReportBlock> Blocks;

    void AddHeading(const QString& text);
    void AddTable(TReportTable table);
    void AddFigures(QVector<TReportFigure> figures, int height);
    void AddSide(TReportFigure figure, TReportTable table, int height, double share);
};
