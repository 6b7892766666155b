#pragma once
#include "optimize/D1Result.h"
#include "optimize/D2Types.h"
#include "optimize/ProjectCutLists.h"

#include <optional>

// The optimizer input of one item of a project's optimization run, built the
// same way by the run forms and the command line.

// Generations of an effort setting (OptT1, OptT2): 0 -> 15, 2 -> 60, else 30.
int OptGenerations(int effort);

// The kerf typed by the user: a number, not negative; nothing otherwise.
std::optional<double> ReadKerf(const QString& text);
// The cutting tolerance: a whole number, not negative; nothing otherwise.
std::optional<int> ReadTolerance(const QString& text);

// One profile code on one stock length.
struct TProfileJob {
    QString code;
    TD1RawArr rawArr;
    TD1EleArr eleArr;
    TD1Prm prm;
    double eleLength = 0; // sum of Count x Length of the pieces
    int eleCount = 0;
};

// Unlimited bars of the stock length; one piece kind per cut length, its
// count truncated to a whole number. `maxCutCate` is kNoKindLimit for no limit.
TProfileJob MakeProfileJob(const TProfileStock& stock, const QVector<TCutSize>& sizes, double kerf, int generations,
                           int maxCutCate);
// The plan as it is stored: the optimizer's result with the totals of the
// required pieces, the uncut pieces and the reusable offcuts.
TD1Result ProfilePlanResult(const TProfileJob& job, const TD1Result& found);

// One glass category on its chosen sheets.
struct TGlassJob {
    QString cateID;
    TD2RRawArr rawArr;
    TD2REleArr eleArr;
    TD2RPrm prm;
};

// Utilisation first, either first cut, no trims, no kerf.
TD2RPrm GlassRunPrm(int generations, int tolerance);
// Unlimited sheets of each of `sheets`, numbered in list order; one pane
// kind per row of `panes`, turnable.
TGlassJob MakeGlassJob(const TGlassCategory& category, const QVector<TGlassSheet>& sheets,
                       const QVector<TGlassPane>& panes, const TD2RPrm& prm);
