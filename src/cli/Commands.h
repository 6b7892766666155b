#pragma once
#include <QStringList>

// Each command takes the arguments after its name and returns the exit code;
// it throws CliError for bad input.
int CmdInit(const QStringList& args);
int CmdAesEncrypt(const QStringList& args);
int CmdAesDecrypt(const QStringList& args);
int CmdHexEncrypt(const QStringList& args);
int CmdHexDecrypt(const QStringList& args);
int CmdLinearOpt(const QStringList& args);
int CmdSheetOpt(const QStringList& args);
int CmdBuildWindow(const QStringList& args);
int CmdRender(const QStringList& args);
int CmdTemplate(const QStringList& args);
int CmdRenderTemplate(const QStringList& args);
int CmdResizeWindow(const QStringList& args);
int CmdProfiles(const QStringList& args);
int CmdCalc(const QStringList& args);
int CmdBackup(const QStringList& args);
int CmdRestore(const QStringList& args);
int CmdOptimizeProject(const QStringList& args);
int CmdSaveWindow(const QStringList& args);
int CmdLibraryAdd(const QStringList& args);
int CmdReport(const QStringList& args);
// The report kinds as the usage lists them: "a|b|...".
QString ReportKindNames();
// One line per report kind: its name and the report's name in the main
// window's menu, so that a user finds the report they know.
QString ReportKindTable();
