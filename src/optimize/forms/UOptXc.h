#pragma once
#include "optimize/ProjectCutLists.h"
#include "optimize/forms/UOptRun.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidget;

// "型材优化": cutting plans of the project's profile codes. Each ticked row
// (a code on one stock length) is optimised in list order; a code on two
// stock lengths keeps the better of its plans.
class TfrmOptXC : public TOptRunForm {
    Q_OBJECT
public:
    explicit TfrmOptXC(const QString& proID, QWidget* parent = nullptr);

    void lstXcListChange();
    void btnOkClick();

protected:
    void RunAll() override { btnOkClick(); }

private:
    void FillXcList();

    QVector<TProfileStock> m_stocks; // the rows of lstXcList
    QVector<TCutSize> m_sizes;       // the rows of lstSize

    QTreeWidget* lstXcList;
    QGroupBox* grpSize;
    QTreeWidget* lstSize;
    QLineEdit* txtBladeWidth;
    QComboBox* cbSizeCate;
};
