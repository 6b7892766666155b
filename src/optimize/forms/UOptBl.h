#pragma once
#include "optimize/ProjectCutLists.h"
#include "optimize/forms/UOptRun.h"

#include <QHash>
#include <QSet>

class QComboBox;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// "玻璃切割优化": cutting plans of the project's glass categories, one after
// the other, each on the stock sheets ticked for it. The ticks of every
// category are remembered while the form is open; a category without a
// ticked sheet is skipped.
class TfrmOptBl : public TOptRunForm {
    Q_OBJECT
public:
    explicit TfrmOptBl(const QString& proID, QWidget* parent = nullptr);

    void cbCateNameChange();
    void A1Click(); // tick every sheet of the category shown
    void N2Click(); // clear the tick of every sheet of the category shown
    void btnOKClick();

protected:
    void RunAll() override { btnOKClick(); }

private:
    void FillCategories();
    void SetAllTicks(Qt::CheckState state);
    void RememberTick(QTreeWidgetItem* item);
    QVector<TGlassSheet> TickedSheets() const;
    QString CurrentCateID() const;

    QVector<TGlassCategory> m_categories;
    QVector<TGlassSheet> m_sheets; // the rows of lstBlYp
    QVector<TGlassPane> m_panes;   // the rows of lstBlList
    QHash<QString, QSet<QString>> m_unticked; // sheet ids by category id

    QComboBox* cbCateName;
    QComboBox* cbCateID;
    QTreeWidget* lstBlYp;
    QMenu* pmYp;
    QTreeWidget* lstBlList;
    QLineEdit* txtGC;
};
