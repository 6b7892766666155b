#pragma once
#include "data/ResultSet.h"

#include <QDate>
#include <QString>

// The editable fields of a project row (wdx_Project), texts already trimmed.
struct TProject {
    QString proCode;
    QString proName;
    QString custName;
    QString LXR;
    QString LXDH;
    QString KHDZ;
    QDate begDt;
    QDate endDt;
};

// Row `row` of a result set that has the project columns.
TProject ProjectFromRow(const TResultSet& rows, int row);

// Every project, newest start date first.
TResultSet OpenAllProjects();
// Projects whose name or customer contains `key`; an empty key matches all.
TResultSet SearchProjects(const QString& key);

// Stores `project` under a time id not yet used; returns the id, empty when
// the insert failed.
QString InsertProject(const TProject& project);
// False when no row with `proID` was updated.
bool UpdateProject(const QString& proID, const TProject& project);
// Deletes the project row and then its windows, lists and cutting plans, all
// in one transaction. False (and nothing deleted) when the project row did
// not exist or any statement failed.
bool DeleteProject(const QString& proID);
