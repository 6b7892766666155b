// The dialogs of the window design editor's tools: each asks for one
// mullion or sash group and adds it to the selected region.
#include "design/forms/WinDesignTools.h"

#include "calc/NumberText.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/DesignEdit.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/ComponentDialogs.h"
#include "model/Windoor.h"

#include <QLineEdit>
#include <memory>

namespace {

// The dialog of a sash tool and whether it is shown the region.
std::unique_ptr<TComponentDialog> SashDialog(int tool, QWidget* parent, bool* withRegion)
{
    *withRegion = true;
    // The tools in this switch have dialogs that receive the selected region, and withRegion stays
    // true.
    switch (tool) {
    case kFixedGlazing: return std::make_unique<TfrmShGud>(parent);
    case kCasement: return std::make_unique<TfrmShanPk>(parent);
    case kCasementPair: return std::make_unique<TfrmShPkLR>(parent);
    case kSliding2: return std::make_unique<TfrmShTL2>(parent);
    case kSliding3: return std::make_unique<TfrmShTl3>(parent);
    case kSliding4: return std::make_unique<TfrmShanTL4>(parent);
    case kVerticalSliding: return std::make_unique<TfrmShTLTb>(parent);
    default: break;
    }
    *withRegion = false;
    // These tools get no region; any other tool returns null with withRegion false.
    switch (tool) {
    case kCasementMullion: return std::make_unique<TfrmShPkT>(parent);
    case kCasementPairMullion: return std::make_unique<TfrmShPk2T>(parent);
    case kLouvre: return std::make_unique<TfrmBaiYe>(parent);
    default: return nullptr;
    }
}

// Prefilled values show one decimal.
QString OneDecimal(double value) { return FixedPointText(value, 1); }

} // namespace

bool IsMullionTool(int tool)
{
    return tool == kHorizontalMullion || tool == kVerticalMullion || tool == kSlantedMullion;
}

bool AddMullionByDialog(TWindoor& win, int tool, const QString& xlID, TPointF press, TPointF release,
                        QWidget* parent)
{
    // For a slanted mullion the press point prefills the start, and the end is computed by
    // SlantedMullionPoint from the start and the length in txtL.
    if (tool == kSlantedMullion) {
        TfrmTingAddX dlg(parent);
        dlg.xlID = xlID;
        dlg.txtW->setText(OneDecimal(press.X));
        dlg.txtH->setText(OneDecimal(press.Y));
        // The result of ShowModal is not used; only IsOk decides.
        ShowModal(dlg);
        if (!dlg.IsOk)
            return false;
        const double x0 = TextNumber(dlg.txtW->text());
        const double y0 = TextNumber(dlg.txtH->text());
        const TPointF p1 = SlantedMullionPoint(x0, y0, TextNumber(dlg.txtL->text()));
        win.AddTing(x0, y0, p1.X, p1.Y, dlg.xc, win.f_Ri, dlg.isFt);
        return true;
    }
    TfrmTingAdd dlg(parent);
    dlg.xlID = xlID;
    // A horizontal mullion is prefilled with the release Y and a vertical one with the release X.
    dlg.txtL->setText(OneDecimal(tool == kHorizontalMullion ? release.Y : release.X));
    ShowModal(dlg);
    if (!dlg.IsOk)
        return false;
    const double v = TextNumber(dlg.txtL->text());
    // The mullion is passed as a line across the whole window at v; for example, horizontal at 600
    // gives (0,600) to (1000000,600).
    if (tool == kHorizontalMullion)
        win.AddTing(0, v, 1000000, v, dlg.xc, win.f_Ri, dlg.isFt);
    else
        win.AddTing(v, 0, v, 1000000, dlg.xc, win.f_Ri, dlg.isFt);
    return true;
}

bool AddSashByDialog(TWindoor& win, int tool, const QString& xlID, QWidget* parent)
{
    bool withRegion = false;
    // The unique_ptr frees the dialog on every return path.
    const std::unique_ptr<TComponentDialog> dlg = SashDialog(tool, parent, &withRegion);
    if (!dlg)
        return false;
    dlg->xlID = xlID;
    if (withRegion)
        dlg->region = win.GetSelRegion();
    ShowModal(*dlg);
    if (!dlg->IsOk)
        return false;
    // When AddShan refuses the group, a message is shown and false is returned.
    if (!win.AddShan(dlg->ShuX, dlg->clK, dlg->clT, dlg->clYt, dlg->clMb, win.f_Ri, dlg->ShaShan, dlg->faBl)) {
        ShowInfo(QStringLiteral("当前分格区不能添加该扇型！"));
        return false;
    }
    return true;
}
