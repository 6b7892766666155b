#pragma once
#include "optimize/OptObserver.h"

#include <QObject>
#include <functional>

class TfrmCulcControler;

// Hands an optimizer's reports to its progress window on the user-interface
// thread; the reporting worker waits until each has been handled, so the
// optimizer's result may be read in `finished`.
class TOptRelay : public QObject, public IOptObserver {
public:
    TOptRelay(TfrmCulcControler& window, std::function<void()> finished);

    void GenerationStarted(int generation) override;
    void CandidateBuilt(int candidate) override;
    void GenerationDone(const QString& text) override;
    void Finished() override;

private:
    void OnUiThread(const std::function<void()>& call);

    TfrmCulcControler& m_window;
    std::function<void()> m_finished;
};
