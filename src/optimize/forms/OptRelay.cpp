/*
 * Turns each optimizer report into a call on the progress window, made through OnUiThread.
 * Generation starts are ignored, and Finished runs the caller's closing function.
 */
#include "optimize/forms/OptRelay.h"

#include "optimize/forms/UnitCulcControler.h"

#include <QThread>

TOptRelay::TOptRelay(TfrmCulcControler& window, std::function<void()> finished)
    : m_window(window), m_finished(std::move(finished))
{
}

void TOptRelay::GenerationStarted(int)
{
}

void TOptRelay::CandidateBuilt(int candidate)
{
    OnUiThread([this, candidate] { m_window.ReciveProcess2(candidate); });
}

void TOptRelay::GenerationDone(const QString& text)
{
    OnUiThread([this, text] { m_window.ReciveProcess(text); });
}

void TOptRelay::Finished()
{
    OnUiThread(m_finished);
}

void TOptRelay::OnUiThread(const std::function<void()>& call)
{
    // The call is made directly when already on the relay's thread, because a blocking queued call
    // to the caller's own thread would never be delivered.
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}
