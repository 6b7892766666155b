#pragma once
#include "calc/SchemeGrids.h"

#include <QString>
#include <functional>

// What the profile picker hands back: the chosen profile and its two
// check boxes ("有材料", "材料全部相同"). Not confirmed: IsOk false.
struct TPickedProfile {
    bool IsOk = false;
    QString DbID;
    QString Code;
    QString Name;
    bool HasMaterial = true;
    bool AllSame = false;
};

// Opens the profile picker for a series (`xlID`) and role (`cateID`).
using TProfilePicker = std::function<TPickedProfile(const QString& xlID, const QString& cateID)>;

// The choose buttons of a profile list.
enum TPickButton : int {
    pbChoose = 0, // "选"
    pbSame = 1,   // "同"
};

// The buttons of row `row`: "同" copies code, name, mark and profile id of
// the row above (nothing on the first row); "选" asks `pick` and puts the
// profile on the row (and on every row below when all are the same), or
// marks the row "×" without a profile. Entry ids and correction values stay.
// Afterwards every row's children are the auxiliary profiles of its profile;
// a child whose profile the row already had keeps its entry id, correction
// value and status, the others are new (no entry id). False when nothing
// changed.
bool PickProfileRow(SchemeGrid& grid, int row, int button, const std::function<TPickedProfile()>& pick);

// Replaces the children of a row by the auxiliary profiles the library lists
// for `profileId`: code, name, "√" and id; none for an empty id.
void FillAuxProfileRows(const QString& profileId, TGridRow& row);

// True when a row shows another profile than the stored scheme `stored`
// (the same list as loaded from the store) holds for it: a pick or a "×"
// that was not saved yet, which the scheme's entry ids do not carry.
bool HasUnsavedPicks(const SchemeGrid& shown, const SchemeGrid& stored);

// What the glass picker hands back: a glass kind and its check box
// ("有玻璃材料"). Not confirmed: IsOk false.
struct TPickedGlass {
    bool IsOk = false;
    QString CateID;
    QString CateName;
    bool HasGlass = true;
};

// "选" of glass row `row`: the kind with "√" and the width and height values
// restarted at 0, or an emptied row without glass. The rule id stays.
// False when nothing changed.
bool PickGlassRow(GlassGrid& grid, int row, const TPickedGlass& picked);
