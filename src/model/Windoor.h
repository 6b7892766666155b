#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include <QString>

class TCanvas;
struct TSysSet;

// One window or door: an outer frame on a closed outline, mullions dividing
// the frame's clear opening into glazing regions, and sash groups filling
// regions. The window owns all its bars, regions and groups; copying a
// window copies all of them.
//
// Region indices stored in mullions (TS[i].RIndex) and groups (SS[j].RIndex)
// refer to f_Regions as it stood when the bar or group was added. A region is
// never changed in place: a mullion removes the region it divides and appends
// its two parts, so re-adding frame, mullions and groups in their stored
// order (UpdateWaik) gives the same indices again.
//
// Operations with an invalid index, and mullions that do not cross their
// region, change nothing.
class TWindoor {
public:
    int f_Index = 0;         // rectangle of the composite the window sits in
    int f_Ti = -1;           // selected mullion (index into TS), -1 none
    int f_Ri = -1;           // selected region (index into f_Regions), -1 none
    TRegions f_Regions;      // glazing regions
    TRegion f_OldReg;        // frame outline; lines with IsHas carry a frame bar
    double f_W = 0;          // overall width
    double f_H = 0;          // overall height
    QString f_XlID;          // profile series
    TInsertType f_KIns = D45;   // corner joint of the frame
    TInsertType f_TIns = D45;   // mullion ends: D45 mitred, any other value square
    TInsertType f_SIns = D45;   // sash frames and the beads inside sashes
    TInsertType f_YTIns = D45;  // beads of fixed glazing
    QString f_wkID;          // frame-shape template of the outline
    TSelObj curObj;
    TXCSizeArr XCSizes;      // profile cut list
    TBolis Bolis;            // glass list
    TBarArr WK;              // frame bars, in the order of their outline lines
    TBarArr TS;              // mullions, in the order they were added
    WdxShans SS;             // sash groups

    bool operator==(const TWindoor&) const = default;

    // ---- frame, mullions and sash groups ----------------------------------

    // Builds the frame on the outline, one profile per line with IsHas, and
    // the first region; discards mullions and groups. Nothing happens when
    // there are fewer profiles than such lines.
    void CreateWK(const TRegion& _reg, const TXCS& _XCS);
    // Rebuilds frame, regions, mullions and groups from the stored outline,
    // bars and groups, e.g. after a joint style changed or a mullion was
    // moved or deleted.
    void UpdateWaik();
    // The design reader restores a window with these, without rebuilding.
    void AddWK(const TBar& _ting);
    void TingAdd2(const TBar& _ting);
    void InsertShan(const WdxShan& _wdxShan);
    void AddFengeQU(const TRegion& _fq);

    // A mullion of profile _xc across region _rIndex whose centre line runs
    // through (_X1, _Y1) and (_X2, _Y2); its ends are the region's boundary.
    // A false mullion (_isFt) leaves the region whole.
    void AddTing(double _X1, double _Y1, double _X2, double _Y2, const TXC& _xc, int _rIndex,
                 bool _isFt);
    // Builds and appends the sash group of region _rIndex. False, and
    // nothing appended, for a region that does not exist or a refused blade
    // fill (too narrow or too many blades).
    bool AddShan(const TShuX& _ShuX, const TXCS& _clK, const TXCS& _clT, const TXCS& _clYt,
                 const TXCS& _clMb, int _rIndex, const TShSh& _shash, const TFaBolis& _faBl);

    // ---- access ----------------------------------------------------------

    // Copies; an empty record for an invalid index.
    WdxShan GetShan(int _index) const;
    TRegion GetFenGe(int _index) const;
    TRegion GetSelRegion() const;
    // Index of the last region, -1 when there is none.
    int GetFGHigh() const;
    bool IsExistWk() const;
    static TCutType CreateCutType();

    // ---- selection and deletion -----------------------------------------

    // Selects the first region containing the point and clears the mullion
    // selection.
    void SelRegion(double _X, double _Y);
    // The first end point of the selected region's lines within 20 mm of the
    // point; (0, 0) when there is none, NoPoint without a selected region.
    TPointF SelRegionPoint(double _X, double _Y) const;
    // Selects the first mullion whose outline contains the point.
    void SelTing(double _X, double _Y);
    // The last group of the selected region, -1 when there is none.
    int SelShanIndex() const;
    bool RegHasObj() const;
    void DeleteSelShan();
    // Removes the selected mullion and clears the selection; the regions
    // follow with UpdateWaik.
    void DeleteSelTing();

    // ---- position texts --------------------------------------------------

    // "400.0(33.33%)" for 400 mm of a 1200 mm wide window; empty outside the
    // window.
    QString GetWPercent(double _X) const;
    QString GetHPercent(double _Y) const;

    // ---- dimension chains and drawing -------------------------------------

    // Consecutive segments of one chain: the vertical chain along x = f_W,
    // the horizontal one along y = f_H. The first pair breaks at the centres
    // of horizontal (vertical) mullions and ends at f_H (f_W); the second
    // pair breaks at the frame bars' start points and the mullion centres.
    FLines GetDemoVLine() const;
    FLines GetDemoHLine() const;
    FLines GetDemoVLine2() const;
    FLines GetDemoHLine2() const;
    // Elevation drawing with the origin at pixel (_posX, _posY), dv mm per
    // pixel; glass light blue for _blColor 0, white otherwise. Defined with
    // the drawing code in src/design.
    void Draw(TCanvas& _canvas, int _posX, int _posY, double dv, bool _drawBZ, bool _hasWkPrm,
              bool _bzIsNum, int _blColor) const;

    // ---- material lists ----------------------------------------------------
    // Defined with the calculations in src/calc.

    // Replaces XCSizes and Bolis: the lines of the frame bars, the mullions
    // and every sash group in its visiting order, and the glass panes. The
    // first form reads the precisions from the settings.
    void CalXcSizes();
    void CalXcSizes(const TSysSet& sysSet);
    // Appends the line of one bar with the length text _leng, role code _flag
    // and index _index, with its auxiliary lines; a bar without a profile
    // gives none. Mullions ("T") are cut at 45° or 90° by f_TIns, every other
    // bar at the angles of its ends.
    void CalXcSize(const TBar& bar, const QString& _leng, const QString& _flag, int _index);
    // CalXcSize with the bar's cut length formatted by the profile precision.
    void Cal2(const TBar& bar, const TSysSet& sysSet, const QString& _flag, int _index);

private:
    // Joins the unjoined bars of WK and builds the first region from the
    // clear opening of the same bars mitred.
    void BuildFrameAndOpening();
    bool IsRegionIndex(int index) const;
    bool IsPointInRegion(int index, TPointF P) const;
    void RemoveRegion(int index);
    void SplitRegionByMullion(int index, const TLine& L1, const TLine& L2);
    // Add the stored mullions and groups again, in their order.
    void ReAddMullions();
    void ReAddSashes();
};
