#pragma once
#include "model/DataType.h"

#include <QTabWidget>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The two pages beside the editor's drawing: the profile cut list
// ("型材尺寸", lstSize) and the glass list ("玻璃尺寸", lstBlSize) of the
// window. In correction mode the computed and correction values show, the
// user edits the actual values, and "保存参数" stores the differences in the
// material scheme, all rows of a list in one transaction.
class TWinSizeLists : public QTabWidget {
    Q_OBJECT
public:
    explicit TWinSizeLists(QWidget* parent = nullptr);

    void Show(const TXCSizeArr& lines, const TBolis& panes);

    bool IsDown = false;   // correction mode of the profile list
    bool IsDown2 = false;  // of the glass list

    QTreeWidget* lstSize;
    QTreeWidget* lstBlSize;

private:
    QWidget* MakeProfilePage();
    QWidget* MakeGlassPage();
    void ToggleProfiles();
    void ToggleGlass();
    void SaveProfiles();
    void SaveGlass();

    QToolButton* ToolButton13;
    QToolButton* ToolButton14;
    QToolButton* tlBlJZ;
    QToolButton* tlBlCS;
};
