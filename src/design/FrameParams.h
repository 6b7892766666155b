#pragma once
#include "design/FramDsg.h"

#include <QString>
#include <QVector>
#include <optional>

// Turning a frame template into a real outline: the user enters each width
// step "W1" …, each height step "H1" … and each arc height, and every
// template coordinate takes the running total of its parameter.

// One row of the parameter grid: its name and the value text as entered.
struct TFrameParamRow {
    QString Name;
    QString Value;
    bool operator==(const TFrameParamRow&) const = default;
};

// "W1" … "Wn", then "H1" … "Hm", then every arc parameter, each with "0".
QVector<TFrameParamRow> FrameParamRows(const TFrame& frame);

// The entered parameters: "W0"/"H0" at 0 followed by the running totals of
// the width and height rows, and the arc heights in grid order.
struct TFrameSizes {
    TPrms prmW;
    TPrms prmH;
    TPrms prmA;
};

// None when a value is not a number or is the text "0", or when the width
// rows do not add up to `width` or the height rows to `height` exactly.
std::optional<TFrameSizes> ReadFrameSizes(const QVector<TFrameParamRow>& rows, const QString& width,
                                          const QString& height);

// The template's lines in millimetres: every end coordinate becomes the
// running total of the entered parameter named like the template parameter
// it equals (0 for "W0"/"H0" or no match); arcs take the next arc height in
// turn and are rebuilt on their new ends.
TRegion FrameOutline(const TFrame& frame, const TFrameSizes& sizes);
