#pragma once
#include <QLocale>
#include <QString>

// Product title: the application name and the main window's caption.
extern const QString kAppTitle;

// The locale of the interface, whatever the machine's: dates and numbers
// read as a Chinese user expects them.
QLocale UiLocale();

// Loads Qt's Chinese texts for its standard dialogs and buttons, from a
// translations folder beside the program or Qt's own; false when neither has them.
bool InstallQtTranslation();

// Settings shared by the program and the screenshot gallery: the title, the
// interface locale and a font that has the Chinese glyphs of every caption.
void SetupApplication();
