#pragma once
#include "model/Jihe.h"

#include <QString>
#include <QVector>

// Records shared by the window model, the design document, the cut lists,
// the drawing and the editors. They hold no behaviour; copying a record
// copies its strings and arrays.

// How the corners of a frame, sash or bead ring are joined.
enum TInsertType : int {
    D45 = 0,     // 45度接: both bars end on the bisector
    D90SYH = 1,  // 竖压横: the vertical bar runs through
    D90HYS = 2,  // 横压竖: the horizontal bar runs through
};

// The cut of one bar end.
enum TJoinType : int {
    J45 = 0,  // mitred
    JYK = 1,  // square end of the bar that runs through
    JCK = 2,  // square end of the bar that butts against it
};

// The arrangement of a sash group.
enum TShanType : int {
    GD = 0,      // 固定扇
    PK2 = 1,     // 双平开扇
    LPK = 2,     // 左平开
    RPK = 3,     // 右平开
    TPK = 4,     // 上悬窗
    BPK = 5,     // 下悬窗
    LTPK = 6,    // 左上悬窗
    RTPK = 7,    // 右下悬窗
    ZPK = 8,     // 中悬窗
    TL2 = 9,     // 双推拉
    TL3 = 10,    // 三推拉, 不等分
    TL4 = 11,    // 四推拉
    TBTL = 12,   // 上下推拉扇
    BYH = 13,    // 横百叶
    BYS = 14,    // 竖百叶
    PKLT = 15,   // 带梃平开扇, 左开扇
    PKRT = 16,   // 带梃平开扇, 右开扇
    PK2T = 17,   // 带梃双平开扇
    TL3DF = 18,  // 三推拉, 三等分
};

// A profile reference. The default value is the empty reference: no profile
// chosen.
struct TXC {
    double Width = 1;     // visible width, the offset between a bar's two edges
    // The material-scheme entry that chose the profile (wdx_cl_sel.ID), for
    // louver blades and door panels the single-profile entry; "-1" none.
    QString ID = QStringLiteral("-1");
    bool operator==(const TXC&) const = default;
};
using TXCS = QVector<TXC>;

// A profile reference with the default width of a material role
// ("框料", "框梃", "扇框", "扇梃", "压条", "纱扇"; 40 for any other text).
TXC MakeXC(const QString& id, const QString& role);

struct TCutType {
    TJoinType LJoin = J45;  // end at the bar's P1
    TJoinType RJoin = J45;  // end at the bar's P2
    bool operator==(const TCutType&) const = default;
};

struct TBar {
    int RIndex = -1;  // region of a mullion; 1 for frame bars, -1 for sash and bead bars
    TXC XC;
    TLine L1;  // reference (outer) edge
    TLine L2;  // opposite (inner) edge
    TCutType CutType;
    bool isFT = false;  // false mullion or coupling bar: does not divide the region
    bool operator==(const TBar&) const = default;
};
using TBarArr = QVector<TBar>;

// Louver blades or a door panel filling one rectangle.
struct TMB {
    TPointF P1;  // top-left
    TPointF P2;  // bottom-right
    TXC XC;      // XC.Width is the blade pitch
    int Count = 0;
    int LayType = 1;  // 1 horizontal blades, 2 vertical blades
    bool operator==(const TMB&) const = default;
};
using TMBS = QVector<TMB>;

// Insect-screen profiles of a region.
struct TShSh {
    TXC HLT;  // top
    TXC HLB;  // bottom
    TXC VLL;  // left
    TXC VLR;  // right
    bool operator==(const TShSh&) const = default;
};

// One glass choice of a region.
struct TFaBoli {
    QString ID;      // glass rule of the material scheme
    QString BH;      // pane letter "A".."D"
    QString cateID;  // glass kind
    QString stus;
    bool operator==(const TFaBoli&) const = default;
};
using TFaBolis = QVector<TFaBoli>;

// One sash, or the fixed glazing, of a region.
struct TShan {
    TBarArr SK;       // sash frame bars, one per side
    TBarArr ST;       // mullions inside the sash
    TBarArr YT;       // glazing beads
    TMBS MB;          // louver fills
    QString OpenDir;  // "L", "R", "M", "T", "B", "P" or "" (fixed, louver)
    TRegion Region;   // the glazed or filled outline
    bool operator==(const TShan&) const = default;
};
using TShans = QVector<TShan>;

struct TShuX {
    TShanType ShanType = GD;
    double AvgDv = 0.5;  // share of the width (two sashes) or height (sash mullion)
    bool operator==(const TShuX&) const = default;
};

// The sash group filling one region.
struct WdxShan {
    int RIndex = -1;
    TShans Shans;
    TShSh ShaShan;
    TShuX ShuX;
    TFaBolis FaBl;
    bool operator==(const WdxShan&) const = default;
};
using WdxShans = QVector<WdxShan>;

struct TPrm {
    QString Name;
    double Value = 0;
    bool operator==(const TPrm&) const = default;
};
using TPrms = QVector<TPrm>;

struct TSelObj {
    int ID = 0;
    int Index = 0;
    bool operator==(const TSelObj&) const = default;
};

// One profile cut line.
struct TXCSize {
    QString xcCode;
    QString xcName;
    QString dbID;      // scheme entry
    QString length;    // cut length: rjLength plus the correction value
    QString rjLength;  // computed length
    QString stus;
    double agl1 = 0;  // cutting angles at the two ends, degrees
    double agl2 = 0;
    QString flag;     // role tag of the bar
    int index = 0;    // position of the bar in its list
    double count = 0;
    double val = 0;   // correction value
    bool operator==(const TXCSize&) const = default;
};
using TXCSizes = QVector<TXCSize>;

// A main profile with the auxiliary profiles cut with it.
struct TXCSzArr {
    TXCSize ZC;
    TXCSizes FC;
    bool operator==(const TXCSzArr&) const = default;
};
using TXCSizeArr = QVector<TXCSzArr>;

// One glass pane line.
struct TBoli {
    QString L;    // theoretical length and width
    QString W;
    QString rjL;  // actual length and width
    QString rjW;
    QString wVal; // corrections
    QString hVal;
    int index = 0;
    QString flag;
    QString cateID;
    QString cateName;
    QString ID;
    QString stus;
    bool operator==(const TBoli&) const = default;
};
using TBolis = QVector<TBoli>;
