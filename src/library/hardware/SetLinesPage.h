#pragma once
#include "data/ResultSet.h"
#include "library/common/RecordGrid.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;

// The lines of one hardware set with "新增" (through the quantity dialog)
// and "删除"; shared by the set editor and the set viewer, which list the
// lines with different columns.
class TSetLinesPage : public QWidget {
    Q_OBJECT
public:
    using Opener = std::function<TResultSet(const QString& fjID)>;

    TSetLinesPage(const QVector<TGridColumn>& columns, Opener open, QWidget* parent = nullptr);

    // Shows the lines of set `fjID`; none while it is empty.
    void SetSet(const QString& fjID);
    void Reload();
    bool HasLines() const { return grdLines->HasCurrent(); }
    // The row of buttons above the grid, for a form's own commands.
    QHBoxLayout* ButtonRow() const { return m_buttons; }

private:
    void Show(int current);
    void AddLines();
    void DeleteLine();

    Opener m_open;
    QString m_fjID;
    QHBoxLayout* m_buttons;
    TRecordGrid* grdLines;
};
