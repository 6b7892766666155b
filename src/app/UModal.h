#pragma once
#include <QDialog>
#include <functional>

// Forms open their modal dialogs through ShowModal. The program runs them
// with exec(); tests install a runner that drives the dialog through its
// widgets without a nested event loop.
using TModalRunner = std::function<int(QDialog&)>;

// Shows `dialog` modally and returns its result code.
int ShowModal(QDialog& dialog);

// Installs `runner` (an empty one restores exec()) and returns the previous one.
TModalRunner SetModalRunner(TModalRunner runner);
