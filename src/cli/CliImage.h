#pragma once
#include "cli/CliArgs.h"

#include <QString>

#include <functional>

class TCanvas;

// Draws on a white square image of `size` pixels and saves it as PNG.
// Throws CliError when the file cannot be written.
void SavePngDrawing(const QString& path, int size, const std::function<void(TCanvas&)>& draw);

// The --size option: the side of the square image, 400 by default, at least
// `minimum` pixels.
int ImageSizeOption(const CliArgs& args, int minimum);
