#include "app/UModal.h"

namespace {

TModalRunner g_runner;

} // namespace

int ShowModal(QDialog& dialog)
{
    return g_runner ? g_runner(dialog) : dialog.exec();
}

TModalRunner SetModalRunner(TModalRunner runner)
{
    std::swap(g_runner, runner);
    return runner;
}
