#pragma once
#include "optimize/D1Result.h"
#include "optimize/D2Types.h"

#include <QString>

// Cutting-plan documents: the parameters, stock list, piece list and chosen
// solution of a finished optimization as XML text, stored with the project.

// The profile plan: one element per line, each line ending in CR LF.
QString ProfilePlanText(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm, const TD1Result& rst);
// Appends the stored stock and piece kinds (numbered 1, 2, ... by position)
// and fills `prm` and `rst`. False, with nothing changed, when the text is
// not a profile plan.
bool ReadProfilePlan(const QString& text, TD1RawArr& rawArr, TD1EleArr& eleArr, TD1Prm& prm, TD1Result& rst);

// The glass plan: one text without line breaks. RI and EI are the
// optimizer's own indexes; every placed pane carries its own names and sizes.
QString GlassPlanText(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                      const TD2RSchame& schame);
bool ReadGlassPlan(const QString& text, TD2RRawArr& rawArr, TD2REleArr& eleArr, TD2RPrm& prm, TD2RSchame& schame);

// The values kept beside a stored plan to rank it: utilisation in percent
// and number of patterns (layouts).
struct TPlanRow {
    double uli = 0;
    int cutC = 0;
};
TPlanRow ProfilePlanRow(const TD1Result& rst);
// Pane area over sheet area in percent, two decimals.
TPlanRow GlassPlanRow(const TD2RSchame& schame);
// A new plan replaces a stored one with lower utilisation, or with the same
// utilisation and more patterns.
bool ReplacesStoredPlan(const TPlanRow& stored, const TPlanRow& fresh);

// Stores and reads the plans of a project (tables wdx_dsgn_ProXcCut and
// wdx_dsgn_ProBlCut) through the current data module.
class TD2File {
public:
    // Stores the plan for project `_proID` and profile code `_clID` unless the
    // stored one is at least as good. True when the plan was written.
    static bool SaveToFileD1(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm,
                             const TD1Result& rst, const QString& _proID, const QString& _clID);
    // The same for glass category `_blCateID` (a number).
    static bool SaveToFile(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                           const TD2RSchame& Schame, const QString& _proID, const QString& _blCateID);
    // Reads the plan of row `_cutID` (`_pyID`); false, with nothing changed,
    // when there is no such row or it holds no readable plan.
    static bool OpenFileD1(TD1RawArr& rawArr, TD1EleArr& eleArr, TD1Prm& prm, TD1Result& rst, const QString& _cutID);
    static bool OpenFile(TD2RRawArr& rawArr, TD2REleArr& eleArr, TD2RPrm& prm, TD2RSchame& Schame,
                         const QString& _pyID);
};
