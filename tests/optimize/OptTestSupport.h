#pragma once
#include "optimize/D1Ga.h"
#include "optimize/OptCheck.h"
#include "optimize/UnitD2Rect.h"

#include <QStringList>
#include <ostream>

// The cases of parameter tables print as their name instead of their bytes.
// A file brings it into its case structs' namespace with `using ::PrintTo;`.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Records the progress calls of a run as lines: "start 1", "step 30",
// "gen 96.4%:7", "finished"; stops the run when a given line is recorded.
class RecordingObserver : public IOptObserver {
public:
    explicit RecordingObserver(TOptWorker* worker = nullptr, QString stopAt = {})
        : m_worker(worker), m_stopAt(std::move(stopAt))
    {
    }

    void GenerationStarted(int generation) override { Record(QStringLiteral("start %1").arg(generation)); }
    void CandidateBuilt(int candidate) override { Record(QStringLiteral("step %1").arg(candidate)); }
    void GenerationDone(const QString& text) override { Record(QStringLiteral("gen ") + text); }
    void Finished() override { Record(QStringLiteral("finished")); }

    QStringList events;

private:
    void Record(const QString& event)
    {
        events << event;
        if (m_worker && event == m_stopAt)
            m_worker->Stop();
    }

    TOptWorker* m_worker;
    QString m_stopAt;
};

inline TD1Raw Bar(double length, int count = kUnlimitedCount)
{
    return {1, QStringLiteral("XC-1"), {}, length, count, QStringLiteral("XC-1")};
}

inline TD1Ele Piece(double length, int count, const QString& name = QStringLiteral("XC-1"))
{
    return {1, name, {}, length, count};
}

inline TD1Prm LinearPrm(double kerf, int generations = 5, int maxCutCate = kNoKindLimit)
{
    TD1Prm prm;
    prm.BladeWidth = kerf;
    prm.OptTime = generations;
    prm.MaxCutCate = maxCutCate;
    return prm;
}

inline TD2RRaw Sheet(double length, double width, int count = kUnlimitedCount, int prio = 0, double price = 1)
{
    TD2RRaw raw;
    raw.Name = QStringLiteral("5mm");
    raw.DbID = QStringLiteral("7");
    raw.Length = length;
    raw.Width = width;
    raw.Count = count;
    raw.Prio = prio;
    raw.Price = price;
    return raw;
}

inline TD2REle Pane(double length, double width, int count, int rotation = 1)
{
    return {1, QStringLiteral("C1"), {}, length, width, count, rotation};
}

inline TD2RPrm SheetPrm(int generations = 5)
{
    TD2RPrm prm;
    prm.OptTime = generations;
    return prm;
}

// A finished linear run with a fixed seed.
struct LinearRun {
    LinearRun(const TD1RawArr& raw, const TD1EleArr& ele, const TD1Prm& prm, quint32 seed = 1, int threads = 0)
        : ga(raw, ele, prm)
    {
        ga.SetSeed(seed);
        ga.SetThreads(threads);
        ga.Run();
    }
    TD1Ga ga;
};

// A finished sheet run with a fixed seed.
struct SheetRun {
    SheetRun(const TD2RRawArr& raw, const TD2REleArr& ele, const TD2RPrm& prm, quint32 seed = 1, int threads = 0)
        : rect(raw, ele, prm)
    {
        rect.SetSeed(seed);
        rect.SetThreads(threads);
        rect.Run();
    }
    TD2Rect rect;
};

// Pieces of each kind cut by a plan.
QVector<qint64> CutPerKind(const TD1Schame& schame, int kinds);
