#pragma once

class QMenuBar;
class QToolBar;
class TMainActions;

// Where the commands of the main window appear.

// Menus "工程(&P)", "材料(&M)", "工程报表(&R)", "设置(&S)", "数据(&D)", "帮助(&A)".
void BuildMainMenus(QMenuBar* bar, const TMainActions& actions);
// The top toolbar: optimisation, libraries and settings.
void FillMainToolBar(QToolBar* bar, const TMainActions& actions);
// The toolbar of the page "工程信息": "新建工程", "打开工程".
QToolBar* BuildProjectToolBar(const TMainActions& actions);
// The toolbar of the page "工程窗型": window commands, the drop-downs
// "单窗报表" and "显示风格" (whose three sizes it makes exclusive, the
// large one ticked).
QToolBar* BuildWindowsToolBar(const TMainActions& actions);
