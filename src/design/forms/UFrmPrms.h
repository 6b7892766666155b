#pragma once
#include "calc/SchemeRowPick.h"
#include "calc/forms/SchemeBar.h"
#include "design/FrameParams.h"
#include "model/DataType.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class TCanvasPanel;
class TSchemeGridView;

// "外框参数设置": a frame template with the widths, heights and arc heights
// typed in becomes the real outline of a window, with one frame profile per
// side from a frame scheme of the template. Closed without "确定(&O)" it
// hands back nothing: isOk stays false and Region and Xcs stay empty.
class TfrmFrmPrms : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFrmPrms(QWidget* parent = nullptr);

    // Inputs, set before the form is shown. The size fields hold the size of
    // the caller's window; the user cannot change them here.
    QString xlID;
    QString gjID;
    QLineEdit* txtW;
    QLineEdit* txtH;
    // Answers "选" of a frame side: the profile picker for a series and role
    // unless the caller sets another.
    TProfilePicker pickProfile;

    // Results.
    bool isOk = false;
    TRegion Region;
    TXCS Xcs;
    QString wkXml;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadTemplate();
    void LoadFa();
    void LoadCls();
    void RunCommand(TSchemeBar::Command command);
    void OkClicked();
    QVector<TFrameParamRow> EnteredRows() const;

    TFrame frame;
    TCanvasPanel* imgFrame;
    QTableWidget* sgPrms;
    TSchemeBar* barFa;
    TSchemeGridView* lstCl;
    bool m_loaded = false;
};
