#pragma once
#include "calc/SchemeGrids.h"
#include "calc/SchemeRowPick.h"

#include <QTreeWidget>
#include <functional>

class QToolButton;

// A profile list of a material scheme as a tree: one top row per fixed row
// of the grid, the auxiliary profiles as its children, the hidden cells
// hidden. The column "选择" carries the buttons "选" and, where offered,
// "同" on every main row; only "校正值" can be edited. The view owns its
// SchemeGrid; the scheme store reads and writes it through Grid().
class TSchemeGridView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TSchemeGridView(const char* name, bool offerSame = true, QWidget* parent = nullptr);

    SchemeGrid& Grid() { return m_grid; }
    const SchemeGrid& Grid() const { return m_grid; }
    // Shows the grid again after it was changed through Grid().
    void Refresh();

    // Answers "选": the picker opened for this list's series and role.
    void SetPicker(std::function<TPickedProfile()> pick) { m_pick = std::move(pick); }
    // The button of a main row (pbChoose "选", pbSame "同"); null when absent.
    QToolButton* ChooseButton(int row, int button) const;

private:
    void Pressed(int row, int button);
    void CellEdited(QTreeWidgetItem* item, int column);

    SchemeGrid m_grid;
    bool m_offerSame;
    bool m_filling = false;
    std::function<TPickedProfile()> m_pick;
};
