#pragma once
#include <QString>

// Progress of an optimizer run. Every call is made on the thread that runs
// the search, which waits until the call returns (a form hands each call on to
// its user-interface thread with a blocking queued call). A call may request a
// stop on the optimizer; the search honours it at its next check.
class IOptObserver {
public:
    virtual ~IOptObserver() = default;
    // MSG_CALC_GEN_START: generation `generation` (1-based) starts.
    virtual void GenerationStarted(int generation) = 0;
    // MSG_CALC_STEP: candidate `candidate` (1..30) of the generation is built.
    virtual void CandidateBuilt(int candidate) = 0;
    // MSG_CALC_GENERATION: the best plan so far, "96.4%:7" (profiles) or
    // "96.43%:7" (glass): utilisation in percent and number of patterns.
    virtual void GenerationDone(const QString& text) = 0;
    // MSG_CALC_RESULT / MSG_CALC_DONE: the run is over and its result can be
    // read from the optimizer (from now on until the optimizer is destroyed).
    virtual void Finished() = 0;
};
