#pragma once
#include "data/DatabaseFile.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "report/SampleProject.h"

#include <QTemporaryDir>
#include <map>

// Messages of the data module have no reader in a benchmark.
class TQuietMessenger final : public IMessenger {
public:
    void ShowInfo(const QString&) override {}
    bool AskConfirm(const QString&) override { return false; }
    int ShowModal(QDialog&) override { return 0; }
};

// A database holding the sample project `proID` of `windows` window types,
// generated the first time a benchmark asks for that size and kept for the
// whole run; empty with `error` set when it cannot be made.
inline QString SampleProjectDatabase(const QString& proID, int windows, QString& error)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(windows))
        return made[windows];
    const QString path = dir.filePath(QStringLiteral("nuvek%1.mdb").arg(windows));
    error = CreateDatabaseFile(path, WithSampleData(BuiltinFrameTemplateSeeder()));
    if (!error.isEmpty())
        return {};
    TQuietMessenger quiet;
    TsysData data(path, &quiet);
    // Generating only: no waiting for the disk after each window's commit.
    data.SetCommonSql(QStringLiteral("PRAGMA synchronous=OFF"));
    data.ExecCommon();
    error = SeedSampleProject(proID, windows);
    if (!error.isEmpty())
        return {};
    return made[windows] = path;
}
