#include "gallery/Shots.h"

#include "data/UnitData.h"
#include "design/forms/UWinDesign.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QLineEdit>

namespace {

// A glass rule of the gallery's scheme 1 for 5 mm clear glass, added once.
QString GlassRule()
{
    TsysData& data = SysData();
    const QString existing = data.OpenQuery(QStringLiteral("SELECT Min(ID) FROM wdx_cl_boli WHERE tyID=1")).Value(0, 0);
    if (!existing.isEmpty())
        return existing;
    data.SetCommonSql(QStringLiteral("INSERT INTO wdx_cl_boli(ID,tyID,cateID,wVal,hVal,shuX,stus) "
                                     "VALUES(1000,1,1,-12,-12,0,'')"));
    data.ExecCommon();
    return QStringLiteral("1000");
}

// 1800 × 1500: a fixed transom above a horizontal mullion at 450 and a
// two-panel sliding sash below, on the gallery's scheme entries.
TWindoor SlidingWindow()
{
    const TXC frame{60, QStringLiteral("1000")};
    const TXC sash{55, QStringLiteral("1002")};
    const TXC bead{20, QStringLiteral("1003")};
    const TFaBolis glass{{GlassRule(), QStringLiteral("A"), QStringLiteral("1"), QString()}};
    TWindoor win;
    win.f_W = 1800;
    win.f_H = 1500;
    win.f_XlID = QStringLiteral("1");
    win.CreateWK(MakeRectRegion(0, 0, 1800, 1500), TXCS(4, frame));
    win.AddTing(0, 450, 1000000, 450, frame, 0, false);
    win.SelRegion(900, 200);
    win.AddShan({GD, 1}, {}, {}, TXCS(int(win.GetSelRegion().size()), bead), {}, win.f_Ri, {}, glass);
    win.SelRegion(900, 1000);
    win.AddShan({TL2, 0.5}, TXCS(8, sash), {}, TXCS(8, bead), {}, win.f_Ri, {}, glass);
    return win;
}

// A left click at pixel p of the drawing.
void ClickDrawing(QWidget* surface, QPoint p)
{
    const QPointF global(surface->mapToGlobal(p));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}

// The editor on the sliding window, its sliding region selected as a click
// shows it, with the region's preview.
std::unique_ptr<TfrmWinDesign> Editor()
{
    auto w = std::make_unique<TfrmWinDesign>();
    w->xlID = QStringLiteral("1");
    w->lblXlName->setText(QStringLiteral("80推拉系列"));
    w->ISEdit = true;
    w->Windoor = SlidingWindow();
    w->txtWinW->setText(QStringLiteral("1800"));
    w->txtWinH->setText(QStringLiteral("1500"));
    w->resize(1100, 680);
    w->show();
    QWidget* surface = w->findChild<QWidget*>(QStringLiteral("imgPnl"));
    ClickDrawing(surface, QPoint(surface->width() / 3, 400));
    return w;
}

} // namespace

std::unique_ptr<QWidget> ShotWinDesign() { return Editor(); }

std::unique_ptr<QWidget> ShotWinDesignGlass()
{
    auto w = Editor();
    w->findChild<QTabWidget*>()->setCurrentIndex(1);
    w->findChild<QToolButton*>(QStringLiteral("tlBlJZ"))->click();
    return w;
}
