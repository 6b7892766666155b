#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

class SchemeGrid;
class TCanvas;
struct CipherKeys;

// The outline of a frame template: straight lines and arcs without sizes,
// in drawing order, in the pixels of the designer or preview it lives on,
// and the size parameters derived from it. Lines with IsHas are frame sides
// that get a profile; the others only close the outline and are drawn
// dashed.
class TFrame {
public:
    TFrame() = default;
    explicit TFrame(TRegion lines);

    void AddLine(TPointF P1, TPointF P2, const TArc& arc, bool IsHas);
    void AddLine(const TLine& line);
    // Removes the last line; nothing when there is none.
    void Undo();
    int LinesCount() const;

    // The first line end (line by line, P1 before P2) closer than 8 to the
    // point; NoPoint when there is none. Snaps a new line to the outline.
    TPointF GetNearPoint(double X, double Y) const;
    // The first line end (same order) with exactly this X or this Y; NoPoint
    // when there is none. Guides horizontal and vertical lines.
    TPointF GetFarPoint(double X, double Y) const;

    // hasNote: end marks, closing lines and the size parameters in blue;
    // hasXh: the numbers of the frame sides in red.
    void Draw(TCanvas& canvas, bool hasNote, bool hasXh) const;

    // Empties the profile list of a frame scheme and gives it one row per
    // frame side: "框" n for a straight side, "弧" n for an arc, n from 1.
    void SetClTb(SchemeGrid& grid) const;
    // Stores the outline as a new template of shape group `_cateID` (1–4)
    // named `_cateName`; shows "图库组件保存成功！" and returns true once it
    // is stored.
    bool SaveToDb(const QString& _cateID, const QString& _cateName, const CipherKeys& keys) const;

    // Heights "H0", "H1", … one per distinct Y ascending; widths "W0", … one
    // per distinct X ascending; arcs "弧高1", … one per arc, its height.
    const TPrms& HPrms() const { return PrmH; }
    const TPrms& WPrms() const { return PrmW; }
    const TPrms& APrms() const { return PrmA; }
    const TRegion& Region() const { return fLines; }

private:
    void RebuildPrms();

    TRegion fLines;
    TPrms PrmH;
    TPrms PrmW;
    TPrms PrmA;
};
