#pragma once
#include <QString>
#include <QStringList>

class TsysData;

// The command line of the application: "--db PATH" puts the database
// somewhere else than nuvekMC.mdb beside the executable.
struct TAppOptions {
    QString dbPath;
    QString error; // a bad command line, for the terminal
};

TAppOptions ParseAppOptions(const QStringList& arguments);

// Shows why the database cannot be used (locked, damaged, not this
// system's file); true when it can.
bool DatabaseUsable(TsysData& data);
