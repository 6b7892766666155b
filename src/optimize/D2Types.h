#pragma once
#include <QString>
#include <QVector>

// Records of the sheet (glass) optimizer. Lengths are millimetres; a sheet's
// Length runs along x and its Width along y, the origin at the corner where
// both are smallest. Prices are per square metre.

// One stock sheet kind.
struct TD2RRaw {
    int XH = 0;
    QString Name;
    QString DbID;
    QString Demo;
    double Price = 0;
    double Length = 0;
    double Width = 0;
    int Count = 0;
    int Prio = 0; // 1: used before all other kinds
    bool operator==(const TD2RRaw&) const = default;
};

// One pane kind.
struct TD2REle {
    int XH = 0;
    QString Name;
    QString Demo;
    double Length = 0;
    double Width = 0;
    int Count = 0;
    int Rotation = 1; // 1: may be turned by 90 degrees
    bool operator==(const TD2REle&) const = default;
};

// Trim margins taken off every sheet.
struct TEdge {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
    bool operator==(const TEdge&) const = default;
};

struct TBin {
    int Length = 100;
    int Width = 100;
    bool operator==(const TBin&) const = default;
};

enum class TD2RPriority { Uti = 1, Cut = 2, Price = 3 };
// Direction of each sheet's first cut under the regular style: either, drawn
// at random; row-first; column-first.
enum class TD2RFirstCut { HV = 1, HD = 2, VD = 3 };
// Split order drawn per pane; always row-first; always column-first.
enum class TD2RLayStyle { regular = 1, HStrip = 2, VStrip = 3 };

struct TD2RPrm {
    int OptTime = 30;
    double BladeWidth = 0;
    TD2RPriority Priority = TD2RPriority::Uti;
    TD2RFirstCut FirstCut = TD2RFirstCut::HV;
    TD2RLayStyle LayStyle = TD2RLayStyle::regular;
    int WenLu = 0;   // grain setting, carried only
    TEdge Edg;
    TBin Bin;        // smallest reusable offcut, carried only
    int lingyin = 1; // carried only
    int wucha = 0;   // a turnable pane this much larger than a free rectangle still goes in
    bool operator==(const TD2RPrm&) const = default;
};

// A rectangle: corner and extents.
struct TRectR {
    double px = 0;
    double py = 0;
    double Length = 0;
    double Width = 0;
    bool operator==(const TRectR&) const = default;
};

// One placed pane; Length and Width are its extents as placed.
struct TRectEle {
    int eIndex = 0; // kind in the optimizer's pane order of the candidate
    int XH = 0;
    QString Name;
    QString Demo;
    double px = 0;
    double py = 0;
    double Length = 0;
    double Width = 0;
    bool operator==(const TRectEle&) const = default;
};

using TD2REleLay = QVector<TRectEle>;
using TRectArr = QVector<TRectR>;

// One sheet layout and the number of sheets cut with it.
struct TD2RGene {
    int RawIndex = 0; // in the optimizer's stock order (largest sheet first)
    QString RawDbID;
    QString RawName;
    double RawPrice = 0;
    double RawLength = 0;
    double RawWidth = 0;
    int RawCount = 0;
    TD2REleLay EleList;
    TRectArr RectArr; // unfilled rectangles
    double EleArea = 0;
    double maxBin = 0; // area of the largest unfilled rectangle
    bool operator==(const TD2RGene&) const = default;
};

using TD2RRawArr = QVector<TD2RRaw>;
using TD2REleArr = QVector<TD2REle>;
using TD2RSchame = QVector<TD2RGene>;
