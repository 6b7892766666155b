#pragma once
#include <QDialog>

// Forms open their modal dialogs through the data module's messenger, so
// tests can drive them; without a messenger the dialog runs its own loop.
int ShowModal(QDialog& dialog);
