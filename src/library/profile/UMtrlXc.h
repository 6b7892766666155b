#pragma once
#include "data/ProfileStore.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TRecordDialog;

// Row colours of the profile list.
inline const QColor kMainWithAuxColor = QColor(Qt::red);
inline const QColor kAuxColor = QColor(Qt::darkGreen);
inline const QColor kPlainColor = QColor(Qt::black);

// "设置单价": one price per kilogram for every profile of a series; `store`
// takes the price and tells whether the dialog may close.
std::unique_ptr<TRecordDialog> SeriesPriceDialog(std::function<bool(const QString&)> store,
                                                 QWidget* parent = nullptr);

// "系列材料": suppliers, their series and each series' main and auxiliary
// profiles, with the commands that edit them.
class TfrmMtrlXc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMtrlXc(QWidget* parent = nullptr);

    // Columns of the profile list.
    enum { colCode, colName, colLength, colMizh, colPrice, colBihou, colColor, colCate, colID, colParam, colCount };

    void LoadChangJia();
    void LoadSer();
    // Shows the profiles of the selected series (empty list without one).
    void LoadProfiles();

private:
    QString SupplierId() const;
    QString SeriesId() const;
    QString SeriesName() const;
    // The first selected row of the profile list; nullptr when none.
    QTreeWidgetItem* SelectedRow() const;
    static TProfile RowProfile(const QTreeWidgetItem* row);
    // True when nothing uses the profiles, or the user goes on anyway.
    static bool ConfirmUnused(const TProfileUses& uses);

    void AddSupplierInfo();
    void AddSeries();
    void EditSeries();
    void DeleteSeries();
    void AddMainProfile();
    void AddAuxProfile();
    void EditProfile();
    void DeleteProfile();
    void CopyProfile();
    void SetPrice();
    void SetColor();
    void GenerateOtherSeries();
    void DeleteAllProfiles();
    void ExportProfiles();
    void ImportProfiles();

    QComboBox* cbSupName;
    QComboBox* cbSupID;
    QTreeWidget* tvSer;
    QTabWidget* pcXc;
    QTreeWidget* tlXc;
    QLabel* lblStatus;
    QMenu* mnuXc;
};
