#pragma once
#include <QStringList>

// Each command takes the arguments after its name and returns the exit code;
// it throws CliError for bad input.
int CmdInit(const QStringList& args);
