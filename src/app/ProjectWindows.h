#pragma once
#include "data/ResultSet.h"

#include <QString>

// The window types stored for a project (wdx_dsgn_ProWins).

// Every window of the project, in the order the database returns them.
TResultSet OpenProjectWindows(const QString& proID);

// "C1-1500×1200×3": code, width, height and count as stored.
QString WindowCaption(const TResultSet& rows, int row);

// Deletes the window row and its cut-list, glass and hardware rows in one
// transaction. False (and nothing deleted) when the window row did not
// exist or any statement failed.
bool DeleteProjectWindow(const QString& winID);
