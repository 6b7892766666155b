#pragma once
#include "optimize/ProjectRunInput.h"
#include "optimize/UnitFileOpt.h"

#include <QHash>
#include <functional>

class TD1Ga;
class TD2Rect;

// What became of the plan of one item of a run.
enum class TPlanOutcome {
    Stored, // the item's plan replaced the stored one
    Kept,   // an earlier item of the run stored a better plan for the same code
    NoPlan, // the optimizer found nothing to store
    Failed, // the database refused; the stored plan is unchanged
};

// The plans one optimization run stores for a project. A code's (category's)
// stored plan is replaced in one transaction when the run's first plan for it
// is stored, so a run that stops or fails half way keeps every plan it did
// not replace. Within a run the rule of the plan store applies: a second plan
// for the same code replaces the first only when it is better.
class TRunPlans {
public:
    enum class TKind { Profile, Glass };
    TRunPlans(TKind kind, QString proID);

    TPlanOutcome StoreProfile(const TProfileJob& job, const TD1Ga& finished);
    TPlanOutcome StoreGlass(const TGlassJob& job, const TD2Rect& finished);

    // After a run that went through all its items: the project's plans of
    // codes (categories) the run stored nothing for are deleted, as they no
    // longer match what was optimized. False when the database refused.
    bool DropUnreplaced();

private:
    TPlanOutcome Replace(const QString& key, const TPlanRow& row, const std::function<bool()>& save);
    bool DeletePlan(const QString& key);

    QString m_proID;
    QString m_table;
    QString m_keyColumn;
    QHash<QString, TPlanRow> m_stored; // what this run stored, by code (category id)
};
