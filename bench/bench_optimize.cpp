// Candidates per second of the cutting optimizers on generated workshop-like
// instances, one candidate at a time on one core and in whole 60-generation
// runs on all cores; and single generations over thousands of distinct sizes.
#include "optimize/D1Ga.h"
#include "optimize/UnitD2Rect.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>
#include <thread>

namespace {

// `total` pieces over `kinds` kinds, every kind at least once.
std::vector<int> Counts(std::mt19937& rng, int kinds, int total)
{
    // Every kind starts at one, and the remaining `total - kinds` pieces go to uniformly drawn
    // kinds. For 8 kinds and 60 pieces, 52 pieces are spread. When `total` is below `kinds` the
    // loop does not run and the sum is `kinds`.
    std::vector<int> counts(size_t(kinds), 1);
    std::uniform_int_distribution<int> kind(0, kinds - 1);
    for (int i = kinds; i < total; ++i)
        ++counts[size_t(kind(rng))];
    return counts;
}

struct LinearInstance {
    TD1RawArr raw;
    TD1EleArr ele;
    TD1Prm prm;
};

// Profile pieces of 300 to 2400 mm on 6000 mm bars, kerf 5.
LinearInstance Linear(int kinds, int pieces)
{
    // The seed depends only on `kinds`, so every run times the same instance.
    std::mt19937 rng(20240611u + unsigned(kinds));
    std::uniform_int_distribution<int> length(300, 2400);
    LinearInstance in;
    // One bar kind of 6000 mm in unlimited supply.
    in.raw = {{1, "XC", {}, 6000, kUnlimitedCount, "XC"}};
    const std::vector<int> counts = Counts(rng, kinds, pieces);
    for (int k = 0; k < kinds; ++k)
        in.ele.append({k + 1, "XC", {}, double(length(rng)), counts[size_t(k)]});
    in.prm.BladeWidth = 5;
    in.prm.OptTime = 60;
    return in;
}

// `range(0)` must be 0, 1 or 2, as registered. The three instances are built on the first call and
// reused by every benchmark.
const LinearInstance& LinearSize(int size)
{
    static const LinearInstance instances[] = {Linear(8, 60), Linear(25, 300), Linear(60, 1200)};
    return instances[size];
}

// `kinds` distinct lengths between 300 and 2400 mm, two pieces a kind on average.
LinearInstance DistinctLengths(int kinds)
{
    // A shuffled permutation of 0..kinds-1 gives each kind its own length, `300 + 2100 * step /
    // kinds`. With 5000 kinds, step 2500 gives 1350 mm. The lengths stay below 2400.
    std::mt19937 rng(20240613u + unsigned(kinds));
    LinearInstance in;
    in.raw = {{1, "XC", {}, 6000, kUnlimitedCount, "XC"}};
    std::vector<int> step(static_cast<size_t>(kinds));
    std::iota(step.begin(), step.end(), 0);
    std::shuffle(step.begin(), step.end(), rng);
    const std::vector<int> counts = Counts(rng, kinds, 2 * kinds);
    for (int k = 0; k < kinds; ++k)
        in.ele.append({k + 1, "XC", {}, 300 + 2100.0 * step[size_t(k)] / kinds, counts[size_t(k)]});
    in.prm.BladeWidth = 5;
    // Unlike the 60 of `Linear`, so one run is the single generation the benchmark measures.
    in.prm.OptTime = 1;
    return in;
}

struct SheetInstance {
    TD2RRawArr raw;
    TD2REleArr ele;
    TD2RPrm prm;
};

// 40 pane kinds, 300 panes on 2440 x 3660 and 2134 x 3300 sheets.
SheetInstance Glass()
{
    std::mt19937 rng(20240612u);
    std::uniform_int_distribution<int> length(300, 1500);
    std::uniform_int_distribution<int> width(300, 2000);
    SheetInstance in;
    TD2RRaw big;
    big.XH = 1;
    big.Name = "5mm";
    big.Price = 1;
    big.Length = 2440;
    big.Width = 3660;
    big.Count = kUnlimitedCount;
    // Copies the large sheet and changes only its number and size, so both sheets share name,
    // price and supply.
    TD2RRaw small = big;
    small.XH = 2;
    small.Length = 2134;
    small.Width = 3300;
    in.raw = {big, small};
    // 300 panes over 40 kinds, each kind drawn 300–1500 by 300–2000.
    const std::vector<int> counts = Counts(rng, 40, 300);
    for (int k = 0; k < 40; ++k)
        in.ele.append({k + 1, "C", {}, double(length(rng)), double(width(rng)), counts[size_t(k)], 1});
    in.prm.OptTime = 60;
    return in;
}

const SheetInstance& GlassInstance()
{
    static const SheetInstance instance = Glass();
    return instance;
}

// `kinds` distinct panes, two a kind on average, on 2440 x 3660 sheets.
SheetInstance DistinctPanes(int kinds)
{
    // Pane lengths step evenly by kind, `300 + 1200 * k / kinds`: with 2000 kinds, k = 1000 gives
    // 900. Only the widths are random.
    std::mt19937 rng(20240614u + unsigned(kinds));
    SheetInstance in;
    TD2RRaw sheet;
    sheet.XH = 1;
    sheet.Name = "5mm";
    sheet.Price = 1;
    sheet.Length = 2440;
    sheet.Width = 3660;
    sheet.Count = kUnlimitedCount;
    in.raw = {sheet};
    std::uniform_int_distribution<int> width(300, 2000);
    const std::vector<int> counts = Counts(rng, kinds, 2 * kinds);
    for (int k = 0; k < kinds; ++k)
        in.ele.append({k + 1, "C", {}, 300 + 1200.0 * k / kinds, double(width(rng)), counts[size_t(k)], 1});
    in.prm.OptTime = 1;
    return in;
}

void BM_LinearCandidate(benchmark::State& state)
{
    const LinearInstance& in = LinearSize(int(state.range(0)));
    // The problem is built once; the loop times candidate building alone.
    const TD1Problem problem(in.raw, in.ele, in.prm);
    TD1Candidate candidate;
    quint32 seed = 1;
    for (auto _ : state) {
        // A new seed each iteration, so each candidate differs. The rate counter turns iterations
        // into candidates per second.
        candidate.Build(problem, seed++);
        benchmark::DoNotOptimize(candidate.Uti());
    }
    state.counters["candidates/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinearCandidate)->Arg(0)->Arg(1)->Arg(2)->ArgName("small_medium_large");

void BM_LinearRun60(benchmark::State& state)
{
    const LinearInstance& in = LinearSize(int(state.range(0)));
    double uti = 0;
    for (auto _ : state) {
        // The optimizer is built inside the loop, so its setup is timed. Seed 7 makes every
        // iteration repeat the same search.
        TD1Ga ga(in.raw, in.ele, in.prm);
        ga.SetSeed(7);
        ga.Run();
        uti = ga.BestUti();
    }
    // Each run is counted as 60 × 30 candidates.
    state.counters["candidates/s"] =
        benchmark::Counter(double(state.iterations()) * 60 * 30, benchmark::Counter::kIsRate);
    state.counters["uti%"] = uti * 100;
}
BENCHMARK(BM_LinearRun60)->Arg(0)->Arg(1)->Arg(2)->ArgName("small_medium_large")->Unit(benchmark::kMillisecond)->UseRealTime();

// A thread that keeps one core busy while it lives, as another program would.
class BusyCore {
public:
    // Members start in declaration order, so the flag and counter exist before the thread,
    // declared last, begins to read them.
    BusyCore()
        : m_thread([this]() {
              while (!m_stop.load(std::memory_order_relaxed))
                  benchmark::DoNotOptimize(m_spins++);
          })
    {
    }
    ~BusyCore()
    {
        // The loop sees the flag on a later check; the join waits for it to end before the members
        // go.
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    quint64 m_spins = 0;
    std::thread m_thread;
};

// The large run on 1 or 2 threads beside a busy core: two threads must not
// take longer than one.
void BM_LinearRun60BesideBusyCore(benchmark::State& state)
{
    const LinearInstance& in = LinearSize(2);
    // The busy thread lives for the whole benchmark, measured iterations included.
    const BusyCore busy;
    for (auto _ : state) {
        TD1Ga ga(in.raw, in.ele, in.prm);
        ga.SetSeed(7);
        ga.SetThreads(int(state.range(0)));
        ga.Run();
        benchmark::DoNotOptimize(ga.BestUti());
    }
}
BENCHMARK(BM_LinearRun60BesideBusyCore)->Arg(1)->Arg(2)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LinearGenerationDistinct(benchmark::State& state)
{
    // Built per argument outside the timed loop, and held by value since these instances are not
    // cached.
    const LinearInstance in = DistinctLengths(int(state.range(0)));
    for (auto _ : state) {
        TD1Ga ga(in.raw, in.ele, in.prm);
        ga.SetSeed(7);
        ga.Run();
        benchmark::DoNotOptimize(ga.BestUti());
    }
}
BENCHMARK(BM_LinearGenerationDistinct)->Arg(5000)->Arg(10000)->Arg(20000)->ArgName("lengths")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SheetCandidate(benchmark::State& state)
{
    const SheetInstance& in = GlassInstance();
    const TD2Problem problem(in.raw, in.ele, in.prm);
    // Panes in their stored order.
    std::vector<int> order(size_t(in.ele.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    TD2Candidate candidate;
    quint32 seed = 1;
    for (auto _ : state) {
        candidate.Build(problem, order, seed++);
        benchmark::DoNotOptimize(candidate.Layouts().size());
    }
    state.counters["candidates/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SheetCandidate);

void BM_SheetRun60(benchmark::State& state)
{
    const SheetInstance& in = GlassInstance();
    double uti = 0;
    for (auto _ : state) {
        TD2Rect rect(in.raw, in.ele, in.prm);
        rect.SetSeed(7);
        rect.Run();
        uti = rect.Best().BestUti;
    }
    state.counters["candidates/s"] =
        benchmark::Counter(double(state.iterations()) * 60 * 30, benchmark::Counter::kIsRate);
    state.counters["uti%"] = uti * 100;
}
BENCHMARK(BM_SheetRun60)->Unit(benchmark::kMillisecond)->UseRealTime();

// One candidate on one thread, its panes by area, largest first, as a
// generation mostly orders them: what a generation of distinct panes costs
// each builder, without the other core's load in the figure.
void BM_SheetCandidateDistinct(benchmark::State& state)
{
    const SheetInstance in = DistinctPanes(int(state.range(0)));
    const TD2Problem problem(in.raw, in.ele, in.prm);
    std::vector<int> order(size_t(in.ele.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto area = [&](int k) { return in.ele[k].Length * in.ele[k].Width; };
    // Largest area first. `stable_sort` keeps index order among equal areas, so every run builds
    // from the same order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return area(a) > area(b); });
    TD2Candidate candidate;
    quint32 seed = 1;
    for (auto _ : state) {
        candidate.Build(problem, order, seed++);
        benchmark::DoNotOptimize(candidate.Layouts().size());
    }
}
// Without `UseRealTime` the figure is the processor time of the benchmark thread.
BENCHMARK(BM_SheetCandidateDistinct)->Arg(2000)->Arg(4000)->Arg(8000)->ArgName("panes")->Unit(benchmark::kMillisecond);

void BM_SheetGenerationDistinct(benchmark::State& state)
{
    const SheetInstance in = DistinctPanes(int(state.range(0)));
    for (auto _ : state) {
        TD2Rect rect(in.raw, in.ele, in.prm);
        rect.SetSeed(7);
        rect.Run();
        benchmark::DoNotOptimize(rect.Best().BestUti);
    }
}
BENCHMARK(BM_SheetGenerationDistinct)->Arg(2000)->Arg(4000)->Arg(8000)->ArgName("panes")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The plain Google Benchmark main, with no Qt application, as nothing here draws.
BENCHMARK_MAIN();
