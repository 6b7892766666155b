/*
 * Computes glass pane lines. A pane's glazed size is the bounding box of its outline, arc bulges
 * included, and each glass choice with the matching letter adds its rule's width and height values
 * from wdx_cl_boli. AddGlassPanes handles one outline. AddDividedPanes splits a sash at its
 * mullion and sizes the upper and lower parts separately through AddChoicePanes, or hands the
 * lower part to AddStripLines when the sash has strips. Every pane goes through AddGlassLine,
 * which formats the final sizes with the glass precision.
 */
#include "calc/GlassList.h"

#include "calc/CutList.h"
#include "calc/NumberText.h"
#include "data/UnitData.h"
#include "model/Jihe.h"

namespace CutList {

namespace {

TResultSet OpenGlassRule(const QString& ruleId)
{
    // Only row 0 of the result is read by the callers.
    return SysData().OpenQuery(QStringLiteral("SELECT wVal,hVal,stus FROM wdx_cl_boli WHERE ID=:id"),
                               {{QStringLiteral("id"), ruleId}});
}

// Panes of one letter whose values come from the choices' rules and whose
// status is the choice's own.
void AddChoicePanes(TBolis& bolis, const TSysSet& sysSet, const TFaBolis& choices, const QString& letter,
                    double width, double height, int index)
{
    // Choices of other letters are skipped. A missing rule gives values of 0, so the pane equals
    // the glazed size. The status is the choice's own, whereas AddGlassPanes takes the rule's.
    for (const TFaBoli& choice : choices) {
        if (choice.BH != letter)
            continue;
        const TGlassRuleValues v = GetGlassRuleValues(choice.ID);
        AddGlassLine(bolis, sysSet, index, GeneralNumberText(v.hVal), GeneralNumberText(v.wVal), choice.stus,
                     choice.ID, choice.cateID, GeneralNumberText(height), GeneralNumberText(width),
                     height + v.hVal, width + v.wVal);
    }
}

} // namespace

// A missing rule gives {0, 0}, and an empty or unreadable column reads as 0 through TextNumber.
TGlassRuleValues GetGlassRuleValues(const QString& ruleId)
{
    const TResultSet rs = OpenGlassRule(ruleId);
    if (rs.IsEmpty())
        return {};
    return {TextNumber(rs.Value(0, QStringLiteral("wVal"))), TextNumber(rs.Value(0, QStringLiteral("hVal")))};
}

// L is the width and W the height. A glazed 800 × 1200 with wVal -6, hVal -6 and glass precision 0
// gives L "794.0", W "1194.0", rjL "800" and rjW "1200".
void AddGlassLine(TBolis& bolis, const TSysSet& sysSet, int index, const QString& hVal, const QString& wVal,
                  const QString& stus, const QString& ruleId, const QString& cateID, const QString& heightText,
                  const QString& widthText, double height, double width)
{
    TBoli pane;
    pane.L = FormatGlassLength(sysSet, width);
    pane.W = FormatGlassLength(sysSet, height);
    pane.rjL = widthText;
    pane.rjW = heightText;
    pane.wVal = wVal;
    pane.hVal = hVal;
    pane.index = index;
    pane.flag = QStringLiteral("BL");
    pane.cateID = cateID;
    pane.ID = ruleId;
    pane.stus = stus;
    bolis.append(pane);
}

TPaneSize AddGlassPanes(TBolis& bolis, const TRegion& outline, const TSysSet& sysSet, const QString& letter,
                        const TFaBolis& choices, int index)
{
    const TRegionBounds bounds = CutList::GetRegionBounds(outline);
    // An empty outline returns 0 × 0 before any pane, which makes a following screen add nothing.
    if (!bounds.IsValid())
        return {};
    const TPaneSize size{bounds.Width, bounds.Height};
    for (const TFaBoli& choice : choices) {
        if (choice.BH != letter)
            continue;
        const TResultSet rs = OpenGlassRule(choice.ID);
        // Defaults for a missing rule: values 0, value texts "0", empty status.
        double wv = 0;
        double hv = 0;
        QString wText = QStringLiteral("0");
        QString hText = QStringLiteral("0");
        QString stus;
        if (!rs.IsEmpty()) {
            const QString w = rs.Value(0, QStringLiteral("wVal"));
            const QString h = rs.Value(0, QStringLiteral("hVal"));
            wv = TextNumber(w);
            hv = TextNumber(h);
            // A value left empty counts, and reads, as 0.
            if (!w.isEmpty())
                wText = w;
            if (!h.isEmpty())
                hText = h;
            stus = rs.Value(0, QStringLiteral("stus"));
        }
        AddGlassLine(bolis, sysSet, index, hText, wText, stus, choice.ID, choice.cateID,
                     GeneralNumberText(size.Height), GeneralNumberText(size.Width), size.Height + hv,
                     size.Width + wv);
    }
    // The size is returned even when no choice has this letter, so a screen after it is still
    // sized.
    return size;
}

void AddDividedPanes(TXCSizeArr& lines, TBolis& bolis, const TShan& sash, double avgDv, const TFaBolis& choices,
                     const QString& upper, const QString& lower, const TSysSet& sysSet, int index)
{
    const TRegionBounds bounds = CutList::GetRegionBounds(sash.Region);
    if (!bounds.IsValid())
        return;
    const double w = bounds.Width;
    // The first ST bar's profile width is the mullion width; with no ST bar the split has no
    // width.
    const double mullion = sash.ST.isEmpty() ? 0 : sash.ST[0].XC.Width;
    // The sash was split with its mullion centred at the ratio of the whole
    // glazed height; the panes reach from the mullion's edges to the
    // outline's top (an arch included) and bottom.
    const TRegions panes = SplitRegionAt(sash.Region, avgDv, mullion);
    // Each height runs from the split piece's edge at the mullion to the outer edge of the whole
    // outline. For example, with top 0 and height 1500, an upper piece ending at 720 and a lower
    // one starting at 780 give h1 = 720 and h2 = 720.
    const double h1 = ::GetRegionBounds(panes[0]).MaxY - bounds.Top;
    const double h2 = bounds.Top + bounds.Height - ::GetRegionBounds(panes[1]).MinY;
    AddChoicePanes(bolis, sysSet, choices, upper, w, h1, index);
    // With strips, the lower part gets strip lines instead of glass, and the `lower` choices are
    // not used.
    if (sash.MB.isEmpty())
        AddChoicePanes(bolis, sysSet, choices, lower, w, h2, index);
    else
        AddStripLines(lines, sash.MB, sysSet, h2, w, index);
}

} // namespace CutList
