#pragma once
#include "MessageRecorder.h"
#include "data/UnitData.h"

#include <QTemporaryDir>
#include <memory>

// A fresh database in a temporary folder with a message recorder installed;
// the data module it opens is the current one for the test's lifetime.
struct TestDb {
    TestDb() : db(std::make_unique<TsysData>(dir.filePath(QStringLiteral("nuvekMC.mdb")), &messages)) {}

    // Runs a statement that must succeed.
    void exec(const QString& sql);

    QTemporaryDir dir;
    MessageRecorder messages;
    std::unique_ptr<TsysData> db;
};
