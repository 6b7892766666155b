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

// None when a value is not a number or is the text "0".
std::optional<TFrameSizes> ReadFrameSizes(const QVector<TFrameParamRow>& rows);

// The template's lines in millimetres: every end coordinate becomes the
// running total of the entered parameter named like the template parameter
// it equals (0 for "W0"/"H0" or no match); arcs take the next arc height in
// turn and are rebuilt on their new ends. An arc that rises beyond the
// parameters (a segmental top over its spring line) moves the whole outline
// so that it starts at 0, 0.
TRegion FrameOutline(const TFrame& frame, const TFrameSizes& sizes);

// The outline a window of `width` × `height` gets from the entered rows.
// None when the rows cannot be read or when the outline, arcs included, is
// not exactly that size: a frame always has its window's size.
std::optional<TRegion> SizedFrameOutline(const TFrame& frame, const QVector<TFrameParamRow>& rows,
                                         const QString& width, const QString& height);
