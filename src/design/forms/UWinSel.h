#pragma once
#include "data/forms/FormDialog.h"
#include "design/FramDsg.h"
#include "model/Jihe.h"
#include "model/Windoor.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TCanvasPanel;
class TPrmTree;

// "窗型设计": a window of the library rebuilt at a new size. The user picks
// a library window, enters the overall size, the frame parameters of its
// frame template ("外框参数") and the mullion positions ("分格参数"); the
// form checks them and rebuilds the window. IsAdd: stored as a new window
// type of project proID; otherwise NewWind is handed back to the caller.
class TfrmWinSel : public TFormDialog {
    Q_OBJECT
public:
    explicit TfrmWinSel(QWidget* parent = nullptr);

    // Set by the caller.
    QString proID;
    bool IsAdd = false;
    int blColor = 0;

    // Results: IsOk when the form ended with a valid window.
    bool IsOk = false;
    TWindoor NewWind;

    QLineEdit* txtCode;
    QLineEdit* txtC;
    QLineEdit* txtW;
    QLineEdit* txtH;
    QLineEdit* txtMemo;
    QLabel* Label5;

    // Code, count and remark as the composite editor shows them: code and
    // count fixed, no remark.
    void FixCodeAndCount(const QString& code, const QString& count);

protected:

private:
    void FormShow() override;
    void tlSelWinKuClick();
    void SetPrms();
    void InitOldWind();
    void txtWChange();
    void OldToNew();
    void LoadPrms();
    bool ISSucc();
    bool ChangePrms();
    void DrawNewWind(bool values, bool framePositions);
    void ShowWindow(const TWindoor& win, bool values, bool framePositions);
    void tlValidateClick();
    void ToolButton2Click();
    void tlSaveClick();
    // Refuses (with its message) a form without a picked window or a frame
    // template whose arc heights do not match its arcs.
    bool CanRebuild();
    bool ReadSize(QLineEdit* edit, double& value) const;
    // Both size fields into tmpW and tmpH; true when both are at least `minimum`.
    bool ReadSizes(double minimum);

    FLines HLines;
    FLines WLines;
    TWindoor oldWind;
    QString tkID;
    TFrame frame;
    double tmpW = 0;
    double tmpH = 0;
    bool YChk = false;
    TRegion Region;
    // The picked window at the size typed, before the parameters apply,
    // and whether that already left something out.
    TWindoor m_scaled;
    bool m_scaledLost = false;
    // Something of the picked window was left out of NewWind.
    bool m_lost = false;
    bool m_picked = false;
    bool m_hasNew = false;

    QComboBox* cbPtName;
    QComboBox* cbPtID;
    QLabel* lblXlName;
    TCanvasPanel* Image2;
    TCanvasPanel* Image1;
    QTableWidget* GridView1;
    TPrmTree* treePrms;
    // What Image1 shows.
    TWindoor m_shownWin;
    bool m_shownValues = false;
    bool m_shownFrame = false;
    bool m_hasShown = false;
};
