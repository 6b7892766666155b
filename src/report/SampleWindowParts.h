#pragma once
#include "model/Windoor.h"

#include <QString>

// Building windows of the sample materials (design/SampleData.h) through the
// current data module: each part takes the entries of its series' default
// scheme, as the design editors hand a scheme's entries to the model.

// The default scheme of component kind `flag` for frame template `gjID` in
// series `xlID`; empty when there is none.
QString SampleScheme(const QString& xlID, int flag, const QString& gjID = QStringLiteral("1"));

// Sets the size, series and frame template of `win` and builds its frame on
// `outline` with the default frame scheme of that template. False when the
// scheme is missing or has fewer profiles than the outline has sides.
bool FrameSampleWindow(TWindoor& win, const QString& xlID, const QString& gjID, const TRegion& outline, double w,
                       double h);

// The region containing the point; -1 when there is none.
int SampleRegionAt(TWindoor& win, double x, double y);

// A mullion of the series' default mullion scheme through (x1, y1) and
// (x2, y2) across region `region`. False without such a scheme.
bool AddSampleMullion(TWindoor& win, const QString& xlID, TPointF a, TPointF b, int region);

// Fills `region` with the arrangement `type` (fixed glazing, casement or
// sliding sashes) of the series' default scheme of that kind.
bool AddSampleGroup(TWindoor& win, TShanType type, int region, const QString& xlID);

// The coupling bar of the series' default coupling scheme; entry "-1" when
// there is none.
TXC SampleCoupling(const QString& xlID);
