/*
 * Builds, once per test suite, a temporary database that holds the sample materials and a sample
 * project seeded with SeedSampleProject, and shares it through static members. Each test's SetUp
 * only asserts that this build succeeded.
 */
#pragma once
#include "data/DatabaseFile.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "report/SampleProject.h"
#include "support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A database of the sample materials with one sample project of a few
// window types, made once for all tests of a suite.
class ReportFixture : public ::testing::Test {
public:
    static constexpr const char* kProID = "201612010001";

    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        recorder = new MessageRecorder;
        const QString path = dir->filePath(QStringLiteral("nuvekMC.mdb"));
        error = CreateDatabaseFile(path, WithSampleData(BuiltinFrameTemplateSeeder()));
        data = new TsysData(path, recorder);
        // The project is seeded only when the file was created, so the first error is the one
        // kept.
        if (error.isEmpty())
            error = SeedSampleProject(QString::fromLatin1(kProID), 7);
    }
    static void TearDownTestSuite()
    {
        delete data;
        delete recorder;
        // The data handle is deleted before the recorder and the directory it was made with.
        delete dir;
    }
    void SetUp() override { ASSERT_TRUE(error.isEmpty()) << error.toStdString(); }

    static QString DatabasePath() { return data->DatabasePath(); }

    static inline QTemporaryDir* dir = nullptr;
    static inline MessageRecorder* recorder = nullptr;
    static inline TsysData* data = nullptr;
    // Empty on success; any text here fails every test of the suite in SetUp.
    static inline QString error;
};
