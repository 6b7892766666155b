#pragma once
#include "data/forms/FormDialog.h"
#include "data/ResultSet.h"

#include <QDialog>

class QAction;
class QComboBox;
class QListWidget;
class QTableWidget;

// "窗型库": the window library of one series at a time, one page of at most
// 100 thumbnails; entries are renamed, deleted and picked here. WinXml holds
// the deciphered design of the picked entry, empty when none was picked.
class TfrmWinKu : public TFormDialog {
    Q_OBJECT
public:
    static constexpr int kPageSize = 100;

    explicit TfrmWinKu(QWidget* parent = nullptr);

    // Set by the caller: glass colour of the thumbnails.
    int blColor = 0;
    // Browsing only: "选择该窗型" is hidden; a double-click still picks.
    void HideSelectButton();

    // Results.
    QString tkID;
    QString WinXml;

    int curPage = 1;
    int totalPage = 0;
    int totalCount = 0;

protected:

private:
    void FormShow() override;
    void SupplierChanged(int index);
    void SeriesChanged();
    void LoadProWins(const QString& cateID);
    void ShowWins();
    void PagePrevious();
    void PageNext();
    void RenameWin();
    void DeleteWin();
    void PickWin();
    QString CurrentSeries() const;
    QString SelectedId() const;

    QComboBox* cbCompName;
    QComboBox* cbCompID;
    QTableWidget* DBGrid1;
    QListWidget* lstWins;
    QAction* tlPre;
    QAction* tlNext;
    QAction* tlSelWin;
    TResultSet m_series;
    TResultSet dt;
    int m_showSerial = 0;
};
