#pragma once
#include "data/ResultSet.h"

#include <QString>

// Reading and maintaining the window library (wdx_dsgn_TkWins) for its
// browser; storing new entries is InsertLibraryWin (WinStore.h).

// tkName, tkPath, cateID and tkID of every entry of the series, in the order
// they were stored.
TResultSet OpenLibraryWins(const QString& cateID);

// The enciphered design of an entry; empty when the entry does not exist.
QString LibraryWinDesign(const QString& tkID);

// wkPath (the frame template) and the series name cateName of an entry.
TResultSet OpenLibraryWinTemplate(const QString& tkID);

// False when nothing was changed.
bool RenameLibraryWin(const QString& tkID, const QString& tkName);
bool DeleteLibraryWin(const QString& tkID);
