/*
 * Runs each optimizer through the event protocol its observer sees. For every generation there is
 * a start, one step per candidate and a progress line, and the run closes with one finished event.
 * Each test builds a worker from a Subject and attaches a RecordingObserver or a subclass. It then
 * runs the worker inline with Run, or on a thread with Start, Stop and Wait, and compares the
 * recorded events and the delivered plan's size. The threaded tests hand a first-generation event
 * back to the test thread through a promise, so Stop is called only once the worker is under way.
 */
#include "OptTestSupport.h"

#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace {

using ::PrintTo;

// Each optimizer on a problem whose best plan fills half of one bar or sheet.
struct Subject {
    const char* name;
    // Builds the half-filling problem for the given number of generations: one 3000 piece on a
    // 6000 bar, or one 1000 x 1000 pane on a 2000 x 1000 sheet.
    std::function<std::unique_ptr<TOptWorker>(int generations)> make;
    // Linear leaves out the pieces, Sheet leaves out the sheets.
    std::function<std::unique_ptr<TOptWorker>()> makeEmpty;
    QString progress; // the text of every generation
    std::function<int(const TOptWorker&)> patterns; // of the delivered plan, -1 for none
    // One generation of candidates that each take a second or more: bars or
    // sheets that each hold tens of thousands of pieces.
    std::function<std::unique_ptr<TOptWorker>()> makeHuge;
};

std::unique_ptr<TOptWorker> HugeLinear()
{
    // 5000 piece kinds 0.001 apart, starting at 10, with 1000 of each. The 1,000,000 bar holds
    // tens of thousands of them.
    TD1EleArr pieces;
    for (int k = 0; k < 5000; ++k)
        pieces << Piece(10 + k * 0.001, 1000);
    return std::make_unique<TD1Ga>(TD1RawArr{Bar(1000000)}, pieces, LinearPrm(0, 1));
}

std::unique_ptr<TOptWorker> HugeSheet()
{
    TD2REleArr panes;
    // 1000 pane kinds 0.01 apart in length, with 1000 of each, on one 10000 x 10000 sheet.
    for (int k = 0; k < 1000; ++k)
        panes << Pane(100 + k * 0.01, 100, 1000);
    return std::make_unique<TD2Rect>(TD2RRawArr{Sheet(10000, 10000)}, panes, SheetPrm(1));
}

const Subject kSubjects[] = {
    {"Linear",
     [](int generations) { return std::make_unique<TD1Ga>(TD1RawArr{Bar(6000)}, TD1EleArr{Piece(3000, 1)}, LinearPrm(0, generations)); },
     []() { return std::make_unique<TD1Ga>(TD1RawArr{Bar(6000)}, TD1EleArr{}, LinearPrm(0)); },
     QStringLiteral("50.0%:1"),
     [](const TOptWorker& w) {
         // A missing result gives -1, which keeps it apart from an empty plan's 0.
         const TD1Result* r = static_cast<const TD1Ga&>(w).Result();
         return r ? int(r->GeneArr.size()) : -1;
     },
     HugeLinear},
    {"Sheet",
     [](int generations) { return std::make_unique<TD2Rect>(TD2RRawArr{Sheet(2000, 1000)}, TD2REleArr{Pane(1000, 1000, 1)}, SheetPrm(generations)); },
     []() { return std::make_unique<TD2Rect>(TD2RRawArr{}, TD2REleArr{Pane(1000, 1000, 1)}, SheetPrm()); },
     QStringLiteral("50.00%:1"),
     [](const TOptWorker& w) { return int(static_cast<const TD2Rect&>(w).BestSchame().size()); },
     HugeSheet},
};

// Expected events of one generation: "start N", then "step 1" up to "step candidates", then "gen "
// followed by the progress text.
QStringList Generation(int generation, int candidates, const QString& progress)
{
    QStringList events{QStringLiteral("start %1").arg(generation)};
    for (int k = 1; k <= candidates; ++k)
        events << QStringLiteral("step %1").arg(k);
    return events << QStringLiteral("gen ") + progress;
}

class RunProtocol : public testing::TestWithParam<Subject> {};

TEST_P(RunProtocol, ReportsEveryGenerationAndCandidateInOrder)
{
    // Two generations of 30 candidates each give 2 x 32 events, plus "finished".
    const auto worker = GetParam().make(2);
    RecordingObserver observer;
    worker->SetObserver(&observer);
    worker->SetSeed(3);
    worker->Run();
    const QStringList expected = Generation(1, 30, GetParam().progress) + Generation(2, 30, GetParam().progress)
                                 + QStringList{QStringLiteral("finished")};
    EXPECT_EQ(observer.events, expected);
    EXPECT_EQ(GetParam().patterns(*worker), 1);
}

TEST_P(RunProtocol, StopBeforeTheFirstGenerationDeliversAnEmptyPlan)
{
    const auto worker = GetParam().make(5);
    // The run is stopped as "start 1" is recorded, so no candidate is built. The worker still
    // finishes and delivers a plan with no patterns: 0, not -1.
    RecordingObserver observer(worker.get(), QStringLiteral("start 1"));
    worker->SetObserver(&observer);
    worker->Run();
    EXPECT_EQ(observer.events, (QStringList{"start 1", "finished"}));
    EXPECT_EQ(GetParam().patterns(*worker), 0);
}

TEST_P(RunProtocol, StopInAGenerationLetsItSelectAndReport)
{
    const auto worker = GetParam().make(5);
    // Stopping at the fifth candidate cuts generation 1 short, but it still selects and reports.
    // Generation 2 starts and ends at once.
    RecordingObserver observer(worker.get(), QStringLiteral("step 5"));
    worker->SetObserver(&observer);
    worker->Run();
    const QStringList expected = Generation(1, 5, GetParam().progress) + QStringList{"start 2", "finished"};
    EXPECT_EQ(observer.events, expected);
    EXPECT_EQ(GetParam().patterns(*worker), 1);
}

TEST_P(RunProtocol, EmptyListReportsOnlyTheEnd)
{
    const auto worker = GetParam().makeEmpty();
    RecordingObserver observer;
    worker->SetObserver(&observer);
    worker->Run();
    EXPECT_EQ(observer.events, QStringList{"finished"});
    // EXPECT_LE accepts both -1 for no result and 0 for an empty plan.
    EXPECT_LE(GetParam().patterns(*worker), 0);
}

// Lets the test thread know when the worker has finished its first generation.
class FirstGenerationSignal : public RecordingObserver {
public:
    void GenerationDone(const QString& text) override
    {
        RecordingObserver::GenerationDone(text);
        // GenerationDone runs on the worker thread once per generation. The exchange lets only the
        // first call fulfil the promise, since a second set_value would throw.
        if (!m_signalled.exchange(true))
            m_done.set_value();
    }
    std::future<void> Done() { return m_done.get_future(); }

private:
    std::atomic<bool> m_signalled{false};
    std::promise<void> m_done;
};

TEST_P(RunProtocol, WorkerThreadStopsOnRequestFromAnotherThreadAndStillDelivers)
{
    // kMaxGenerations generations would run long, so the stop after the first generation has to
    // cut the run short.
    const auto worker = GetParam().make(kMaxGenerations);
    FirstGenerationSignal observer;
    std::future<void> firstGeneration = observer.Done();
    worker->SetObserver(&observer);
    worker->Start();
    firstGeneration.wait();
    worker->Stop();
    worker->Wait();
    EXPECT_EQ(observer.events.last(), QStringLiteral("finished"));
    // A full generation records 32 events (start, 30 steps, gen). Fewer than kMaxGenerations x 32
    // shows the run ended early.
    EXPECT_LT(observer.events.size(), kMaxGenerations * 32);
    EXPECT_EQ(GetParam().patterns(*worker), 1);
}

// Lets the test thread know when the worker has started its first generation.
class FirstGenerationStart : public RecordingObserver {
public:
    void GenerationStarted(int generation) override
    {
        RecordingObserver::GenerationStarted(generation);
        // Fulfilled at the first start. The test expects no second start, because the run is
        // stopped inside generation 1.
        m_started.set_value();
    }
    std::future<void> Started() { return m_started.get_future(); }

private:
    std::promise<void> m_started;
};

TEST_P(RunProtocol, StopDuringAHugeCandidateDropsItAndEndsTheRun)
{
    const auto worker = GetParam().makeHuge();
    // The huge input must be accepted, or there is no generation to stop inside.
    ASSERT_EQ(worker->InputError(), QString());
    FirstGenerationStart observer;
    std::future<void> started = observer.Started();
    worker->SetObserver(&observer);
    worker->Start();
    started.wait();
    worker->Stop();
    worker->Wait();
    // No candidate was handed on: the one under way was cut short, not
    // finished. Whether the generation still reports depends on whether the
    // stop came before the builders looked at the flag, as when stopped
    // before the start.
    ASSERT_GE(observer.events.size(), 2);
    EXPECT_EQ(observer.events.first(), QStringLiteral("start 1"));
    EXPECT_EQ(observer.events.last(), QStringLiteral("finished"));
    EXPECT_LE(observer.events.size(), 3);
    for (const QString& event : observer.events)
        EXPECT_FALSE(event.startsWith(QStringLiteral("step "))) << event.toStdString();
    EXPECT_EQ(GetParam().patterns(*worker), 0);
}

TEST_P(RunProtocol, StopBeforeStartIsNotLost)
{
    // Stop called before Start still takes effect: the run opens generation 1 and finishes without
    // a candidate.
    const auto worker = GetParam().make(kMaxGenerations);
    RecordingObserver observer;
    worker->SetObserver(&observer);
    worker->Stop();
    worker->Start();
    worker->Wait();
    EXPECT_EQ(observer.events, (QStringList{"start 1", "finished"}));
}

INSTANTIATE_TEST_SUITE_P(Optimizers, RunProtocol, testing::ValuesIn(kSubjects),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
