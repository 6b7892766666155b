#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"
#include "model/Windoor.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class TCanvas;

// A composite window: an overall rectangle divided by plain lines and by
// coupling bars into rectangles, with one single window in each taken
// rectangle. The composite owns its windows; copying a composite copies them.
//
// Rectangles never overlap: a division only shrinks the selected rectangle
// (to its upper or left part, which stays selected) and appends the rest.
class TWins {
public:
    double f_endX = 0;     // extent of the drawing area, the base of the position ratios
    double f_endY = 0;
    double f_width = 0;    // overall size
    double f_height = 0;
    QVector<TRectF> f_Rect;  // in creation order; IsFlag when a window occupies it
    int f_Index = -1;        // selected rectangle, -1 none
    TBarArr f_PJL;           // coupling bars
    // In the order added; each window's f_Index names its rectangle. Never null.
    std::vector<std::unique_ptr<TWindoor>> f_wins;
    QString f_pjID;          // hardware set

    TWins() = default;
    TWins(const TWins& other);
    TWins& operator=(const TWins& other);
    TWins(TWins&&) noexcept = default;
    TWins& operator=(TWins&&) noexcept = default;
    ~TWins() = default;

    bool operator==(const TWins& other) const;

    // ---- rectangles ------------------------------------------------------

    void Add(const TRectF& _rect);
    // A copy; an empty rectangle for an invalid index.
    TRectF GetRect(int _index) const;
    // Last indices, -1 when empty.
    int RectHigh() const;
    int GetPjlHigh() const;
    int GetWinHigh() const;
    // Selects the first rectangle containing the point strictly inside,
    // taken or free; -1 when there is none.
    void SelRect(double _x, double _y);

    // Divisions of the selected rectangle at a point strictly inside it; the
    // new rectangle is the part below or right of the division. A coupling
    // bar of profile _xc is centred on the division.
    void AddHLine(double _x, double _y);
    void AddVLine(double _x, double _y);
    void AddHPjl(const TXC& _xc, double _x, double _y);
    void AddVPjl(const TXC& _xc, double _x, double _y);
    // Sizes the coupling-bar list before the design reader fills it.
    void SetPJLLen(int len);

    // Marks rectangle _index taken and clears the selection.
    void Delete(int _index);
    // Marks rectangle _index free.
    void EditRectFlag(int _index);

    // ---- windows ---------------------------------------------------------

    // Appends the window; a selected rectangle becomes taken. The caller sets
    // the window's f_Index.
    void AddWin(TWindoor _win);
    // nullptr for an invalid index.
    TWindoor* GetWin(int _index);
    const TWindoor* GetWin(int _index) const;
    // The window in the selected rectangle; nullptr when there is none.
    TWindoor* GetSelWin();
    const TWindoor* GetSelWin() const;
    // Replaces the window in the selected rectangle.
    void SetSelWin(TWindoor _win);
    // Removes the window in the selected rectangle and frees the rectangle.
    void DeleteSelWin();
    void FreeWins();

    // Size of the selected rectangle rounded to whole mm; 0 without one.
    int GetRectWidth() const;
    int GetRectHeight() const;

    // ---- position texts while a division line moves ---------------------
    // Empty unless the point lies strictly inside the selected rectangle.

    // "40.0%(600.0)": the share of f_endY at _y, and that share of _h.
    QString GetHPercent(double _x, double _y, int _h) const;
    QString GetVPercent(double _x, double _y, int _w) const;
    // "600.0": _h × _y / f_endY.
    QString GetHSize(double _x, double _y, int _h) const;
    QString GetVSize(double _x, double _y, int _w) const;

    // ---- dimension chains and drawing -------------------------------------

    // The composite's chains: the vertical one along the largest ex, broken
    // at every rectangle's py and ey; the horizontal one along the largest
    // ey, broken at every px and ex.
    FLines GetDemoVLine() const;
    FLines GetDemoHLine() const;
    // Rectangles, coupling bars, chains and windows with the origin at pixel
    // _ps, dv mm per pixel. Defined with the drawing code in src/design.
    // Pictures (thumbnails, reports) outline only empty rectangles: around an
    // arched window the outline would read as part of the window.
    void Draw(TCanvas& _canvas, TPointF _ps, double dv, bool _drawBZ, int _blColor,
              bool _outlineFilledRects = true) const;

private:
    // A rectangle is selected and the point lies strictly inside it.
    bool IsInsideSelected(double x, double y) const;
    bool IsRectIndex(int index) const;
    // Index into f_wins of the window in the selected rectangle, -1 none.
    int SelWinIndex() const;
};
