#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The component kinds a material scheme is made for (wdx_cl_selType.flag),
// with the lists their dialogs show.

// Which list of a dialog a scheme entry belongs to (wdx_cl_sel.lbID).
enum TSchemeListId : int {
    lbSashFrame = 1,    // 扇框; the only list of the frame, mullion and coupling-bar dialogs
    lbBead = 2,         // 压条
    lbScreen = 3,       // 纱扇
    lbSingle = 4,       // single profile with a width: door panel or louver blade
    lbSashMullion = 5,  // 扇梃
};

// One profile list of a dialog: its entries' lbID, the role the profile
// picker is opened with, and the fixed row labels.
struct TSchemeListKind {
    int lbID = 0;
    QString role;
    QStringList rows;
};

struct TComponentKind {
    int flag = 0;
    QString caption;      // the dialog's caption
    // The gjID values the kind's schemes use; empty: the frame template's id.
    QVector<int> gjIDs;
    // The rows of the first list are made by the dialog from an outline (one
    // per frame side or region line); `rows` then shows a typical outline.
    bool rowsFromOutline = false;
    QVector<TSchemeListKind> lists;
    // The single-profile box (lbID 4): its caption, empty when there is none.
    QString single;
    QStringList glassRows;

    const TSchemeListKind* List(int lbID) const;
};

// Kinds 1–11, 101 and 102 in this order.
const QVector<TComponentKind>& ComponentKinds();
// Null for an unknown kind.
const TComponentKind* FindComponentKind(int flag);
