// The tools of the window design editor: frame, mullions and sash groups
// placed with the mouse.
#include "calc/NumberText.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/DesignEdit.h"
#include "design/RegionPreview.h"
#include "design/forms/CanvasPanel.h"
#include "design/forms/UFramSel.h"
#include "design/forms/UFrmPrms.h"
#include "design/forms/UWinDesign.h"
#include "design/forms/WinDesignSurface.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/ComponentDialogs.h"

#include <QLineEdit>
#include <QToolButton>
#include <memory>

namespace {

enum : int {
    kSelect = 100,
    kHorizontal = 301,
    kVertical = 302,
    kSlanted = 303,
    kFixed = 251,
    kSliding2 = 252,
    kSliding3 = 253,
    kSliding4 = 254,
    kVerticalSliding = 255,
    kCasement = 256,
    kCasementPair = 260,
    kLouvre = 264,
    kCasementMullion = 901,
    kCasementPairMullion = 902,
};

bool IsMullionTool(int flag) { return flag == kHorizontal || flag == kVertical || flag == kSlanted; }

// The dialog of a sash tool and whether it is shown the region.
std::unique_ptr<TComponentDialog> SashDialog(int flag, QWidget* parent, bool* withRegion)
{
    *withRegion = true;
    switch (flag) {
    case kFixed: return std::make_unique<TfrmShGud>(parent);
    case kCasement: return std::make_unique<TfrmShanPk>(parent);
    case kCasementPair: return std::make_unique<TfrmShPkLR>(parent);
    case kSliding2: return std::make_unique<TfrmShTL2>(parent);
    case kSliding3: return std::make_unique<TfrmShTl3>(parent);
    case kSliding4: return std::make_unique<TfrmShanTL4>(parent);
    case kVerticalSliding: return std::make_unique<TfrmShTLTb>(parent);
    default: break;
    }
    *withRegion = false;
    switch (flag) {
    case kCasementMullion: return std::make_unique<TfrmShPkT>(parent);
    case kCasementPairMullion: return std::make_unique<TfrmShPk2T>(parent);
    case kLouvre: return std::make_unique<TfrmBaiYe>(parent);
    default: return nullptr;
    }
}

QString OneDecimal(double value) { return FixedPointText(value, 1); }

} // namespace

void TfrmWinDesign::SetTool(int flag)
{
    OptFlag = flag;
    for (QToolButton* b : m_tools)
        b->setChecked(b->property("tag").toInt() == flag);
    if (!IsMullionTool(flag))
        imgPnl->SetCross(std::nullopt);
}

void TfrmWinDesign::ChooseTool(int tag)
{
    SetTool(tag);
    if (Windoor.f_Ri == -1) {
        ShowInfo(QStringLiteral("请先选择区域！"));
        SetTool(kSelect);
    }
}

void TfrmWinDesign::tlFrameClick()
{
    SetTool(kSelect);
    TfrmFramSel chooser(this);
    ShowModal(chooser);
    if (!chooser.isOk)
        return;
    TfrmFrmPrms params(this);
    params.xlID = xlID;
    params.gjID = chooser.GjID;
    params.txtW->setText(QString::number(WinW));
    params.txtH->setText(QString::number(WinH));
    ShowModal(params);
    // Closed without confirming, the form holds no outline: keep the window.
    if (!params.isOk)
        return;
    const TWindoor before = Windoor;
    Region = params.Region;
    wkXml = params.wkXml;
    Windoor.f_wkID = chooser.GjID;
    Windoor.CreateWK(Region, params.Xcs);
    Commit(before);
    DrawWindoor();
    ShowSize();
}

void TfrmWinDesign::MouseDown(Qt::MouseButton button, QPoint p)
{
    if (button != Qt::LeftButton)
        return;
    IsPress = true;
    oldP = {double(p.x()), double(p.y())};
    if (OptFlag != kSelect)
        return;
    const TPointF at = imgPnl->View().ToModel(p);
    Windoor.SelRegion(at.X, at.Y);
    if (Windoor.f_Ri == -1)
        Windoor.SelTing(at.X, at.Y);
    const TRegion selected = Windoor.GetSelRegion();
    Image1->paint = [selected](TCanvas& c) { DrawRegionPreview(c, selected); };
    Image1->update();
    DrawWindoor();
}

void TfrmWinDesign::MouseMove(QPoint p)
{
    if (IsMullionTool(OptFlag))
        imgPnl->SetCross(p);
}

void TfrmWinDesign::MouseUp(Qt::MouseButton button, QPoint p)
{
    if (button != Qt::LeftButton)
        return;
    MaskEdit1->setFocus();
    if (OptFlag == kSelect) {
        IsPress = false;
        return;
    }
    const auto refuse = [this](const QString& message) {
        ShowInfo(message);
        SetTool(kSelect);
    };
    if (Windoor.f_Ri == -1)
        return refuse(QStringLiteral("请先选择区域！"));
    if (Windoor.RegHasObj())
        return refuse(QStringLiteral("当前区域已经存在对象，不能重新添加！"));
    bool added = false;
    if (IsMullionTool(OptFlag)) {
        if (!Windoor.SS.isEmpty())
            return refuse(QStringLiteral("已经添加了扇，不能继续分格！"));
        added = AddMullion(p);
    } else {
        if (OptFlag != kFixed && !IsRectangularRegion(Windoor.GetSelRegion()))
            return refuse(QStringLiteral("当前分格区不能添加该扇型！"));
        added = AddSash();
    }
    IsPress = false;
    SetTool(kSelect);
    if (!added)
        return;
    DrawWindoor();
    ShowSize();
}

bool TfrmWinDesign::AddMullion(QPoint p)
{
    const TDesignView view = imgPnl->View();
    const TWindoor before = Windoor;
    if (OptFlag == kSlanted) {
        TfrmTingAddX dlg(this);
        dlg.xlID = xlID;
        const TPointF press = view.ToModel(QPoint(int(oldP.X), int(oldP.Y)));
        dlg.txtW->setText(OneDecimal(press.X));
        dlg.txtH->setText(OneDecimal(press.Y));
        ShowModal(dlg);
        if (!dlg.IsOk)
            return false;
        const double x0 = TextNumber(dlg.txtW->text());
        const double y0 = TextNumber(dlg.txtH->text());
        const TPointF p1 = SlantedMullionPoint(x0, y0, TextNumber(dlg.txtL->text()));
        Windoor.AddTing(x0, y0, p1.X, p1.Y, dlg.xc, Windoor.f_Ri, dlg.isFt);
    } else {
        TfrmTingAdd dlg(this);
        dlg.xlID = xlID;
        const TPointF at = view.ToModel(p);
        dlg.txtL->setText(OneDecimal(OptFlag == kHorizontal ? at.Y : at.X));
        ShowModal(dlg);
        if (!dlg.IsOk)
            return false;
        const double v = TextNumber(dlg.txtL->text());
        if (OptFlag == kHorizontal)
            Windoor.AddTing(0, v, 1000000, v, dlg.xc, Windoor.f_Ri, dlg.isFt);
        else
            Windoor.AddTing(v, 0, v, 1000000, dlg.xc, Windoor.f_Ri, dlg.isFt);
    }
    Commit(before);
    return true;
}

bool TfrmWinDesign::AddSash()
{
    bool withRegion = false;
    const std::unique_ptr<TComponentDialog> dlg = SashDialog(OptFlag, this, &withRegion);
    if (!dlg)
        return false;
    dlg->xlID = xlID;
    if (withRegion)
        dlg->region = Windoor.GetSelRegion();
    ShowModal(*dlg);
    if (!dlg->IsOk)
        return false;
    const TWindoor before = Windoor;
    if (!Windoor.AddShan(dlg->ShuX, dlg->clK, dlg->clT, dlg->clYt, dlg->clMb, Windoor.f_Ri, dlg->ShaShan,
                         dlg->faBl)) {
        ShowInfo(QStringLiteral("当前分格区不能添加该扇型！"));
        return false;
    }
    Commit(before);
    return true;
}
