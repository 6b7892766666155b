#pragma once
#include "calc/SchemeGrids.h"

#include <QWidget>

class QAction;
class QComboBox;
class QPushButton;

// The scheme drop-down of a material dialog ("选料方案：", the names in
// cbFaName and their ids in the hidden twin cbFaID at the same positions)
// with the command menu behind "操作": "保存方案", "新增方案", "设为默认",
// "删除方案", "清空材料".
class TSchemeBar : public QWidget {
    Q_OBJECT
public:
    explicit TSchemeBar(QWidget* parent = nullptr);

    // Shows the lists with their selection.
    void Show(const SchemeList& list);
    // The id of the chosen scheme; empty without one.
    QString CurrentId() const;
    // "删除方案": deletes the chosen scheme once the user confirms; true when
    // it is gone.
    bool DeleteCurrentScheme() const;

    enum Command { SaveFa, AddFa, SetDef, DelFa, ClearCls };
    QAction* Action(Command command) const { return m_actions[command]; }

signals:
    // The user chose another scheme in the names list.
    void SchemeChosen();
    void CommandTriggered(TSchemeBar::Command command);

private:
    QComboBox* cbFaName;
    QComboBox* cbFaID;
    QPushButton* btnOpt;
    QAction* m_actions[5] = {};
    bool m_filling = false;
};
