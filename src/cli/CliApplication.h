#pragma once
#include <QCoreApplication>

#include <memory>

// The application object of nuvek-cli. Commands that draw images need a GUI
// application for fonts; it runs on the offscreen platform, since the tool
// never shows a window, and keeps its runtime folder warning off stderr so a
// failing command still prints exactly one line. Every other command gets
// a plain core application.
std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char** argv);
