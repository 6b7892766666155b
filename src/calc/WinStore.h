#pragma once
#include "data/ResultSet.h"
#include "model/UWins.h"

#include <QString>
#include <QStringList>

// Storing windows: in the window library (wdx_dsgn_TkWins) and as window
// types of a project (wdx_dsgn_ProWins) with their cut-list, glass and
// hardware rows (WinResults.h).

// The values of a project window row, all as text.
struct TProjectWinRow {
    QString proID;
    QString winPath;  // the enciphered design document
    QString chjID;    // supplier of the series
    QString xlID;     // series
    QString xlName;
    QString winCode;
    QString winCount; // a whole number
    QString Width;
    QString Height;
    QString BeiZhu;
};

// Adds a library window; returns the tkID the database gave it, empty when
// nothing was stored.
QString InsertLibraryWin(const QString& tkPath, const QString& wkPath, const QString& tkName, const QString& cateID);

// Adds the window type with a new winID (the time id with `idTail`, moved on
// to the next free second when that id is taken) and writes the results of
// `wins`. Row and results are stored together or not at all; returns the
// winID, empty when nothing was stored.
QString InsertProjectWin(TWins& wins, const TProjectWinRow& row, const QString& idTail);

// Saves the window type `winID` of project row.proID again: its old result
// rows are replaced, the document, code, count, size and remark updated.
// Series and supplier stay as stored. One transaction: false, and the
// previous rows kept, when the window does not exist in that project or any
// statement fails.
bool UpdateProjectWin(TWins& wins, const TProjectWinRow& row, const QString& winID);

// Every window type of the project.
TResultSet OpenProjectWins(const QString& proID);

// The codes of the project's window types, all but that of `exceptWinID`
// (the window being saved again).
QStringList ProjectWinCodes(const QString& proID, const QString& exceptWinID = {});

// The code proposed for a new window type: "C" with one more than the
// highest "C<n>" among `codes` ("C1" when there is none). Codes compare
// trimmed and without regard to case, as the database compares them.
QString NextWinCode(const QStringList& codes);

// Whether `code` is among `codes`, compared the same way.
bool HasWinCode(const QStringList& codes, const QString& code);
