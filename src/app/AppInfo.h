#pragma once
#include <QString>

// Product title: the application name and the main window's caption.
extern const QString kAppTitle;

// Settings shared by the program and the screenshot gallery: the title and
// a font that has the Chinese glyphs of every caption.
void SetupApplication();
