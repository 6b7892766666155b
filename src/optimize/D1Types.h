#pragma once
#include <QString>
#include <QVector>

// Records of the linear (profile) optimizer. Lengths are millimetres; piece
// and stock references inside a plan are 0-based indexes into the caller's
// arrays, never the serial numbers XH.

// The run forms' count for an unlimited supply of stock.
inline constexpr int kUnlimitedCount = 99999999;
// MaxCutCate value that stands for no limit of piece kinds per bar.
inline constexpr int kNoKindLimit = 1000;

// One stock bar kind.
struct TD1Raw {
    int XH = 0;
    QString Name;
    QString Demo;
    double Length = 0;
    int Count = 0;
    QString DbID;
    bool operator==(const TD1Raw&) const = default;
};

// One piece kind.
struct TD1Ele {
    int XH = 0;
    QString Name;
    QString Demo;
    double Length = 0;
    int Count = 0;
    bool operator==(const TD1Ele&) const = default;
};

// Carried with the parameters; the search always ranks by utilisation.
enum class TD1Priority { D1Uti, D1Cut };

struct TD1Prm {
    double BladeWidth = 0; // kerf, consumed once per piece
    int OptTime = 30;      // generations
    TD1Priority Priority = TD1Priority::D1Uti;
    int BinSize = 100;     // shortest offcut listed as reusable
    int MaxCutCate = kNoKindLimit;
    bool operator==(const TD1Prm&) const = default;
};

// One piece placed in a pattern.
struct TD1Pot {
    int eIndex = 0;
    double Length = 0;
    bool operator==(const TD1Pot&) const = default;
};
using TPotArr = QVector<TD1Pot>;

// One cutting pattern and the number of bars cut with it.
struct TD1Gene {
    int rawIndex = 0;
    double rawLength = 0;
    QString RawName;
    QString RawDbID;
    double UseLength = 0; // sum of (piece length + kerf)
    int UseCount = 0;
    TPotArr PotArr;
    bool operator==(const TD1Gene&) const = default;
};

using TD1RawArr = QVector<TD1Raw>;
using TD1EleArr = QVector<TD1Ele>;
using TD1Schame = QVector<TD1Gene>;

// Bars used of one stock kind.
struct TD1RawUse {
    int XH = 0;
    QString Name;
    QString Demo;
    double Length = 0;
    int UseCount = 0;
    bool operator==(const TD1RawUse&) const = default;
};

// One line of reusable offcuts.
struct TBinSize {
    int rawIndex = 0;
    QString RawName;
    double Length = 0;
    QString DbID;
    int Count = 0;
    bool operator==(const TBinSize&) const = default;
};
using TBinArr = QVector<TBinSize>;
using TRealArr = QVector<QVector<double>>;
