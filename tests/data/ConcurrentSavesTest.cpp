#include "data/ProfileCsv.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Programs saving into one database at the same time queue for the write
// lock instead of refusing each other's saves.
namespace {

const char* const kDbVariable = "NUVEK_TEST_SAVER_DB";
const char* const kTagVariable = "NUVEK_TEST_SAVER_TAG";
constexpr int kPrograms = 4;
constexpr int kSavesEach = 50;

// Runs only in the child processes the test below starts: each save reads
// the series and the next id, then inserts a profile, as every import does.
TEST(ConcurrentSaves, DISABLED_Saver)
{
    const QString path = qEnvironmentVariable(kDbVariable);
    ASSERT_FALSE(path.isEmpty()) << "started by FourProgramsSavingAtOnceStoreEverySave";
    const QString tag = qEnvironmentVariable(kTagVariable);
    MessageRecorder messages;
    // Opened as the command line opens it: waiting for others' saves.
    TsysData db(path, &messages, {}, TDbAccess::ReadWrite, TsysData::kWriteLockWaitMs);
    ASSERT_EQ(db.LastFault(), TDbFault::None) << db.LastError().toStdString();
    for (int i = 0; i < kSavesEach; ++i) {
        const TProfileImport result = ImportProfilesCsv("8", QStringLiteral("代码,名称\n%1-%2,框\n").arg(tag).arg(i));
        EXPECT_EQ(result.imported, 1) << result.errors.join('\n').toStdString();
    }
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('\n').toStdString();
}

TEST(ConcurrentSaves, FourProgramsSavingAtOnceStoreEverySave)
{
    TestDb t;
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int p = 0; p < kPrograms; ++p) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kDbVariable, t.db->DatabasePath());
        env.insert(kTagVariable, QStringLiteral("P%1").arg(p));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {"--gtest_also_run_disabled_tests", "--gtest_filter=ConcurrentSaves.DISABLED_Saver"});
        savers.push_back(std::move(process));
    }
    for (auto& saver : savers) {
        ASSERT_TRUE(saver->waitForFinished(120000));
        EXPECT_EQ(saver->exitCode(), 0) << saver->readAll().toStdString();
    }
    const TResultSet rows =
        t.db->OpenQuery("SELECT Count(*),Count(DISTINCT xcID),Count(DISTINCT xcCode) FROM wdx_scm_xc WHERE xlID=8");
    const QString all = QString::number(kPrograms * kSavesEach);
    EXPECT_EQ(rows.Rows(), (QVector<QStringList>{{all, all, all}}));
}

} // namespace
