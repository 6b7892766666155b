#pragma once
#include "data/BLL.h"
#include "model/DataType.h"

#include <QString>

// The glass panes of a window, one TBoli per pane and glass layer. Each
// glass choice of a sash group names a glass rule of its material scheme
// (wdx_cl_boli.ID), whose width and height values are added to the glazed
// opening; a negative value deducts.
namespace CutList {

struct TPaneSize {
    double Width = 0;
    double Height = 0;
};

// The width and height values of a glass rule; 0 and 0 when it is missing.
struct TGlassRuleValues {
    double wVal = 0;
    double hVal = 0;
};
TGlassRuleValues GetGlassRuleValues(const QString& ruleId);

// One pane line: L and W are the sizes with the values added, formatted by
// the glass precision; rjL and rjW the glazed sizes before them.
void AddGlassLine(TBolis& bolis, const TSysSet& sysSet, int index, const QString& hVal, const QString& wVal,
                  const QString& stus, const QString& ruleId, const QString& cateID, const QString& heightText,
                  const QString& widthText, double height, double width);

// The panes of the choices with pane letter `letter` over a glazed outline.
// Returns the outline's size, 0 × 0 when it is empty (then no pane).
TPaneSize AddGlassPanes(TBolis& bolis, const TRegion& outline, const TSysSet& sysSet, const QString& letter,
                        const TFaBolis& choices, int index);

// A sash divided by its inner mullion, centred at ratio `avgDv` of the glazed
// height as the sash was built: the upper pane glazed with the `upper` choices, the
// lower one with the `lower` choices, or filled with the sash's strips when
// it has any (their lines go to `lines`). A sash whose outline is empty
// contributes nothing.
void AddDividedPanes(TXCSizeArr& lines, TBolis& bolis, const TShan& sash, double avgDv, const TFaBolis& choices,
                     const QString& upper, const QString& lower, const TSysSet& sysSet, int index);

} // namespace CutList
