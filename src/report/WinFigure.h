#pragma once
#include "report/ReportModel.h"

#include <memory>

class TWins;

// The stored design of a window type; null when it cannot be deciphered or read.
std::shared_ptr<const TWins> LoadReportDesign(const QString& winPath, const QString& designKey);
// The design key of this installation; empty when the key file is unreadable.
QString ReportDesignKey();

// Draws the design with its dimension chains as large as fits the box and
// centred in it; a design that cannot be read is drawn as a note.
TDrawFn WindowDrawing(std::shared_ptr<const TWins> design, int blColor);
// The stored design drawn as WindowDrawing does, deciphered when it is first
// drawn: laying out the pages needs no design, and a preview draws only the
// pages it shows.
TDrawFn StoredWindowDrawing(const QString& winPath, const QString& designKey, int blColor);
