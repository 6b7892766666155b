#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QTreeWidget;

// "选择材料": picks a profile of a series for a component dialog.
class TfrmClSel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmClSel(QWidget* parent = nullptr);

    // Set by the caller before the picker is shown.
    QString xlID;
    QString cateID;

    // Read by the caller after it closed.
    bool IsOk = false;
    QString DbID;
    QString Code;
    QString Name;
    bool HasMaterial() const; // "有材料"
    bool AllSame() const;     // "材料全部相同"

    enum { colCate, colCode, colName, colFormula, colCount };

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadProfiles();
    // Selects `index` in the three aligned lists and shows its auxiliary profiles.
    void Choose(int index);
    void Accept();
    void OpenLibrary();

    QCheckBox* chkHas;
    QCheckBox* chkSame;
    QComboBox* cbCode;
    QComboBox* cbName;
    QComboBox* cbID;
    QTreeWidget* tlAux;
    bool m_loaded = false;
};
