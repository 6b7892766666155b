#pragma once
#include "model/UWins.h"

#include <QByteArray>

// Builds a window type from a JSON recipe with the model's own operations,
// in the order the design editors would call them, and refuses what the
// editors refuse. Millimetres throughout; sizes, outline coordinates and
// profile widths within ±kMaxDesignSize (WinDocCheck.h); every profile is
// {"id": "…", "width": W}. A sash's "screen" lists four profiles, a side
// without one as {"id": "-1", "width": 0} as the component dialogs store
// it; without "screen" no side has one. "avgDv" (0.5 by default) lies
// strictly between 0 and 1 for the arrangements that use it (PK2, TL2,
// PKLT, PKRT, PK2T), from 0 to 1 for the others.
//
// A single window (wrapped into a composite of one):
//   {"width", "height", "series", "template",
//    "joints": {"frame", "mullion", "sash", "bead"}   insert names, D45 by default
//    "outline": [{"x1","y1","x2","y2","h","has"}, …]  default: the width × height rectangle
//    "frame": [profile, …]                            one per side with a bar, or one for all
//    "ops": [{"op": "mullion", "x1","y1","x2","y2","profile","region","false"},
//            {"op": "sash", "region","type","avgDv","clK","clT","clYt","clMb","screen","glass"},
//            {"op": "select", "x","y"}, {"op": "delete-sash"}, {"op": "delete-mullion"},
//            {"op": "move-mullion", "dx","dy"}, {"op": "rebuild"}]}
// A composite:
//   {"composite": {"width","height","pjID",
//    "ops": [{"op": "select"|"hline"|"vline", "x","y"}, {"op": "hpjl"|"vpjl", "x","y","profile"},
//            {"op": "window", "recipe": {single window; width and height default to the
//                                        selected rectangle's}}]}}
// Throws CliError naming the place in the recipe of the first fault.
TWins BuildWindowRecipe(const QByteArray& json);
