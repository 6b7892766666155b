/*
 * Places the main window's actions, looked up by name in TMainActions, into the menu bar, the top
 * toolbar and the two page toolbars. One QAction can appear in several places, e.g. actWjFj in the
 * 材料 menu and on the top toolbar, so an icon or tooltip set on it here shows wherever it appears.
 * Toolbar icons come from the current style through ToolIcon, which adds a faded grey picture for
 * the disabled state. The windows toolbar also puts the three view-size actions into an exclusive
 * group inside a drop-down menu.
 */
#include "app/UMainMenus.h"

#include "app/UMainCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <initializer_list>

namespace {

// One toolbar button: the action's name and the style icon it gets.
struct TButton {
    const char* action;
    QStyle::StandardPixmap icon;
};

// The style's icon with a faded grey picture for the disabled state: the
// style's own disabled form keeps dark line icons at full strength.
QIcon ToolIcon(QStyle::StandardPixmap which)
{
    const QIcon source = QApplication::style()->standardIcon(which);
    QIcon icon;
    // Several sizes are rendered so the icon can supply a fitting one; a size the style cannot
    // render gives a null pixmap and is skipped.
    for (const int size : {16, 22, 24, 32, 48}) {
        const QPixmap normal = source.pixmap(QSize(size, size));
        if (normal.isNull())
            continue;
        icon.addPixmap(normal, QIcon::Normal);
        // Converted to 32-bit ARGB so each scan line can be walked as QRgb values.
        QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                const int g = qGray(line[x]);
                // Each colour becomes its grey value and opacity drops to two fifths. For example,
                // an opaque pixel's alpha of 255 becomes 102, and a fully transparent pixel stays
                // 0.
                line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 5);
            }
        }
        icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    }
    return icon;
}

void AddActions(QWidget* menu, const TMainActions& actions, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        menu->addAction(actions.Action(QString::fromLatin1(name)));
}

QMenu* SubMenu(QMenu* parent, const QString& title, const TMainActions& actions,
               std::initializer_list<const char*> names)
{
    QMenu* menu = parent->addMenu(title);
    AddActions(menu, actions, names);
    return menu;
}

void AddButtons(QToolBar* bar, const TMainActions& actions, std::initializer_list<TButton> buttons)
{
    for (const TButton& button : buttons) {
        QAction* action = actions.Action(QString::fromLatin1(button.action));
        // The icon is set on the shared action, so the menu entries of that action show it too.
        action->setIcon(ToolIcon(button.icon));
        bar->addAction(action);
    }
}

QToolBar* PageToolBar(const char* name)
{
    // Unparented: the caller receives the toolbar and gives it a parent.
    auto* bar = new QToolBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bar;
}

// A tool button that only opens its menu.
void AddDropDown(QToolBar* bar, const char* name, const QString& text, QStyle::StandardPixmap icon, QMenu* menu)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(ToolIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // InstantPopup makes a click anywhere on the button open the menu; the button runs no action
    // of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    // addWidget makes the toolbar the button's parent.
    bar->addWidget(button);
}

} // namespace

void BuildMainMenus(QMenuBar* bar, const TMainActions& actions)
{
    AddActions(bar->addMenu(QStringLiteral("工程(&P)")), actions, {"actNewPro", "actOpenPro"});
    AddActions(bar->addMenu(QStringLiteral("材料(&M)")), actions, {"actXcMenu", "actBoliMenu", "actWjFj"});

    // Separators group the reports: drawings, production and summary tables first, then cutting
    // plans, then cutting lists, then costing.
    QMenu* reports = bar->addMenu(QStringLiteral("工程报表(&R)"));
    SubMenu(reports, QStringLiteral("工程门窗大样图"), actions, {"actRptDraw3", "actRptDraw2"});
    SubMenu(reports, QStringLiteral("工程门窗生产表"), actions, {"actRptProdV", "actRptProdH"});
    AddActions(reports, actions, {"actRptSumByWin"});
    SubMenu(reports, QStringLiteral("工程材料汇总表（按材料）"), actions, {"actRptSumByMat1", "actRptSumByMat2"});
    reports->addSeparator();
    AddActions(reports, actions, {"actRptXcCut", "actRptBlCut"});
    reports->addSeparator();
    AddActions(reports, actions, {"actRptXcList", "actRptBlList", "actRptPjList"});
    reports->addSeparator();
    AddActions(reports, actions, {"actRptWeight"});

    AddActions(bar->addMenu(QStringLiteral("设置(&S)")), actions, {"actSettingsMenu"});
    AddActions(bar->addMenu(QStringLiteral("数据(&D)")), actions, {"actRestore", "actBackup"});
    AddActions(bar->addMenu(QStringLiteral("帮助(&A)")), actions, {"actGuide", "actAbout"});
}

void FillMainToolBar(QToolBar* bar, const TMainActions& actions)
{
    AddButtons(bar, actions, {{"actOptXc", QStyle::SP_MediaPlay}, {"actOptBl", QStyle::SP_MediaSeekForward}});
    bar->addSeparator();
    AddButtons(bar, actions,
               {{"actXcTool", QStyle::SP_FileDialogListView},
                {"actBoliTool", QStyle::SP_FileDialogContentsView},
                {"actWjFj", QStyle::SP_DriveHDIcon},
                {"actWinKu", QStyle::SP_DirIcon}});
    bar->addSeparator();
    AddButtons(bar, actions, {{"actSettingsTool", QStyle::SP_ComputerIcon}});
}

QToolBar* BuildProjectToolBar(const TMainActions& actions)
{
    QToolBar* bar = PageToolBar("tbProject");
    AddButtons(bar, actions, {{"actNewPro", QStyle::SP_FileIcon}, {"actOpenPro", QStyle::SP_DialogOpenButton}});
    return bar;
}

QToolBar* BuildWindowsToolBar(const TMainActions& actions)
{
    QToolBar* bar = PageToolBar("tbWins");
    // This tooltip is set on the shared action, so it replaces the caption 设计窗型 wherever
    // actDesignWin shows a tooltip.
    actions.Action(QStringLiteral("actDesignWin"))->setToolTip(QStringLiteral("添加窗型"));
    AddButtons(bar, actions,
               {{"actDesignWin", QStyle::SP_FileDialogNewFolder},
                {"actSingleWin", QStyle::SP_FileIcon},
                {"actEditWin", QStyle::SP_FileDialogDetailedView},
                {"actDelWin", QStyle::SP_TrashIcon}});
    bar->addSeparator();

    // Both drop-down menus are children of the toolbar and are deleted with it.
    auto* reports = new QMenu(bar);
    reports->setObjectName(QStringLiteral("mnuWinReport"));
    AddActions(reports, actions, {"actWinRpt2", "actWinRpt1"});
    AddDropDown(bar, "btnWinReport", QStringLiteral("单窗报表"), QStyle::SP_FileDialogInfoView, reports);

    auto* styles = new QMenu(bar);
    styles->setObjectName(QStringLiteral("mnuViewStyle"));
    // A QActionGroup is exclusive by default, so ticking one size unticks the other two.
    auto* group = new QActionGroup(bar);
    for (const char* name : {"actViewLarge", "actViewMedium", "actViewSmall"}) {
        QAction* action = actions.Action(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        styles->addAction(action);
    }
    // setChecked emits toggled, not triggered, so the large size is ticked without running
    // LoadWindowList.
    actions.Action(QStringLiteral("actViewLarge"))->setChecked(true);
    AddDropDown(bar, "btnViewStyle", QStringLiteral("显示风格"), QStyle::SP_FileDialogListView, styles);
    return bar;
}
