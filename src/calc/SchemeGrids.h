#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Widget-free models of the lists a material scheme is edited in. A view
// (item model adapter or plain widget) shows them; the scheme store reads and
// writes them. Row positions are what the store keeps, so the rows of a grid
// are fixed and ordered: cell 0 holds the row's label, the other cells text.

// One row: its cells and, in a profile list, the auxiliary profiles of the
// row's profile as child rows with the same cells.
struct TGridRow {
    QStringList Cells;
    QVector<TGridRow> Children;
    bool Expanded = false;
};

bool operator==(const TGridRow& a, const TGridRow& b);

// The common base: fixed labelled rows of `CellCount` text cells.
class TCellGrid {
public:
    static constexpr int CellCount = 8;

    TCellGrid() = default;
    explicit TCellGrid(const QStringList& labels) { SetRows(labels); }

    // Replaces every row by empty rows with these labels.
    void SetRows(const QStringList& labels);
    void AddRow(const QString& label);
    int RowCount() const { return int(m_rows.size()); }
    QStringList Labels() const;

    TGridRow& Row(int row) { return m_rows[row]; }
    const TGridRow& Row(int row) const { return m_rows.at(row); }

    // Empty for a row or cell that does not exist.
    QString Cell(int row, int cell) const;
    // Ignored for a row or cell that does not exist.
    void SetCell(int row, int cell, const QString& text);

    // Every row loses its children and every cell except the label.
    void ClearCells();

    // A row with `CellCount` cells, the label in cell 0.
    static TGridRow MakeRow(const QString& label = {});

    bool operator==(const TCellGrid& other) const { return m_rows == other.m_rows; }

private:
    QVector<TGridRow> m_rows;
};

// A profile list of a scheme (one list per role of a component).
class SchemeGrid : public TCellGrid {
public:
    enum CellIndex : int {
        Label = 0,     // "编号", fixed
        Code = 1,      // "代码": xcCode
        Name = 2,      // "名称": xcName
        Mark = 3,      // "选择": "√" chosen, "×" explicitly none, or empty
        ProfileId = 4, // hidden: the profile (wdx_scm_xc.xcID)
        Val = 5,       // "校正值": correction value, mm
        EntryId = 6,   // hidden: the stored scheme entry; empty until stored
        Status = 7,    // "状态"
    };

    using TCellGrid::TCellGrid;

    // Column captions by cell; hidden cells have an empty caption.
    static const QStringList& Captions();
    static bool IsHidden(int cell) { return cell == ProfileId || cell == EntryId; }
    // The correction value as the list shows it: "0.00;-0.00"; other text unchanged.
    static QString DisplayVal(const QString& val);
};

// The glass list of a scheme: one row per pane and layer ("A1层" …).
class GlassGrid : public TCellGrid {
public:
    enum CellIndex : int {
        Label = 0,  // "编号", fixed
        Name = 1,   // "名称": glass kind name
        Mark = 2,   // "选择": "√"
        CateId = 3, // hidden: glass kind (wdx_scm_boliCate.cateID)
        WVal = 4,   // "宽值": added to the glazed width, mm
        HVal = 5,   // "高值": added to the glazed height, mm
        RuleId = 6, // hidden: the stored glass rule (wdx_cl_boli.ID)
        Status = 7, // "状态"
    };

    using TCellGrid::TCellGrid;

    static const QStringList& Captions();
    static bool IsHidden(int cell) { return cell == CateId || cell == RuleId; }
    // "A1层" … for `panes` panes of three layers each (A–D).
    static QStringList PaneRowLabels(int panes);
    // The pane letter of a row of a pane list: rows 0–2 "A", 3–5 "B" …
    static QString PaneLetter(int row);
};

// The single profile with a width of a scheme (door panel, louver blade).
struct SingleProfileBox {
    QString txtID;   // profile id (wdx_scm_xc.xcID)
    QString txtName; // display text: code "-" name
    QString txtW;    // width, mm
    QString txtVal;  // correction value, mm

    bool operator==(const SingleProfileBox&) const = default;
};

// The scheme drop-down: visible names and their ids at the same positions.
struct SchemeList {
    QStringList cbID;
    QStringList cbName;
    int ItemIndex = -1;

    void Clear();
    // Selects a position in both lists; anything out of range selects nothing.
    void Select(int index);
    // The id at the selected position; empty without a selection.
    QString CurrentId() const;
    QString CurrentName() const;
};
