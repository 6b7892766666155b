#pragma once
#include "calc/SchemeGrids.h"

#include <QString>

// The store of material schemes: scheme rows (wdx_cl_selType), their profile
// entries (wdx_cl_sel) and glass rules (wdx_cl_boli), read into and written
// from the lists of a dialog. No state of its own; every operation works on
// the current data module. Ids and values are bound as parameters.
//
// A scheme is the default of its (gjID, flag, xlID) when its def is 100.
// Creating, marking and deleting schemes keep exactly one default in every
// group that has schemes: each runs in one transaction, so a failure leaves
// the group as it was.
class TClOpt {
public:
    // The schemes of a kind and series, the default first; selects index 0.
    void LoadSelFa(SchemeList& list, const QString& _gjID, const QString& _flag, const QString& _xlID);
    // Puts the stored main entries of a list on the rows given by their
    // position, each with its auxiliary entries as children. Entries beyond
    // the last row are not placed.
    void LoadFaCls(const QString& tyID, const QString& lbID, SchemeGrid& _tree);

    // A new scheme that becomes the default of its group; its id, or empty
    // (and nothing changed) when it could not be stored.
    QString AddFa(const QString& _tyNm, const QString& _gjID, const QString& _flag, const QString& _xlID);
    // Stores every row that has a profile, with its children, for a new
    // scheme. A row whose entry cannot be stored adds no auxiliary entries.
    void AddFaCls(const SchemeGrid& _tree, const QString& ID, const QString& lbID);
    // AddFa and AddFaCls in one transaction: the id, or empty with nothing stored.
    QString SaveFa(const SchemeGrid& _tree, const QString& _tyNm, const QString& _gjID, const QString& _flag,
                   const QString& _xlID, const QString& lbID);
    // Writes the edits of a list of a stored scheme: updates stored rows,
    // deletes rows whose profile was removed (with their auxiliary entries)
    // and adds rows filled since. A stored row's auxiliary entries become
    // exactly its children, with their correction values.
    void SaveFaVal(const SchemeGrid& _tree, const QString& _faID, const QString& lbID);
    // True when the scheme, which must belong to the group, became its default.
    bool SetFaDef(const QString& tyID, const QString& _gjID, const QString& _flag, const QString& _xlID);
    // Deletes the scheme with its entries and glass rules; when it was the
    // default, the oldest remaining scheme of its group takes over.
    bool DelFa(const QString& tyID);
    void ClearCls(SchemeGrid& _tree);

    // The single profile (door panel, louver blade) of a scheme.
    void LoadGeTM(SingleProfileBox& box, const QString& _tyID, const QString& _lbID);
    void SaveTM(const SingleProfileBox& box, const QString& _tyID, const QString& _lbID);
    // Replaces the stored single profile in one transaction; an empty box removes it.
    void SaveTMVal(const SingleProfileBox& box, const QString& _tyID, const QString& _lbID);
    void ClearTM(SingleProfileBox& box);

    void BoliLoad(GlassGrid& _tree, const QString& tyID);
    void BoliAdd(const GlassGrid& _tree, const QString& tyID);
    void BoliEdit(const GlassGrid& _tree, const QString& tyID);
    void BoliDel(const QString& tyID);
};
