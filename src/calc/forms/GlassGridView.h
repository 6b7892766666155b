#pragma once
#include "calc/SchemeGrids.h"
#include "calc/SchemeRowPick.h"

#include <QTreeWidget>
#include <functional>

class QToolButton;

// The glass list of a material scheme: one row per pane and layer, the
// hidden cells hidden, "选" in the column "选择"; only "宽值" and "高值" can
// be edited. The view owns its GlassGrid.
class TGlassGridView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TGlassGridView(const char* name, QWidget* parent = nullptr);

    GlassGrid& Grid() { return m_grid; }
    const GlassGrid& Grid() const { return m_grid; }
    void Refresh();

    void SetPicker(std::function<TPickedGlass()> pick) { m_pick = std::move(pick); }
    // "选" of a row; null when the row does not exist.
    QToolButton* ChooseButton(int row) const;

private:
    void Pressed(int row);
    void CellEdited(QTreeWidgetItem* item, int column);

    GlassGrid m_grid;
    bool m_filling = false;
    std::function<TPickedGlass()> m_pick;
};
