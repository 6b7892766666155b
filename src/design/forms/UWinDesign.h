#pragma once
#include "data/forms/FormDialog.h"
#include "design/EditHistory.h"
#include "model/Windoor.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class TCanvasPanel;
class TWinDesignSurface;
class TWinSizeLists;

// "窗型设计": one single window is designed here: its frame from a frame
// template, mullions dividing it into regions, and a fixed pane, sashes or
// louvres in each region; the cut list and glass list follow every change.
//
// Caller contract:
//   TfrmWinDesign form;
//   form.ChjID = supplier; form.xlID = series; form.blColor = glass colour;
//   form.lblXlName->setText(series name);
//   form.txtWinW->setText("1500"); form.txtWinH->setText("1200");
//   (the composite editor makes both read-only)
//   to edit a window: form.ISEdit = true; form.Windoor = window;
//   ShowModal(form);
//   if (form.IsOk) take form.Windoor (its region selection is cleared).
// Nothing is stored for the caller; "存入图库" stores into the window library
// itself and also ends with IsOk.
class TfrmWinDesign : public TFormDialog {
    Q_OBJECT
public:
    explicit TfrmWinDesign(QWidget* parent = nullptr);
    ~TfrmWinDesign() override;

    // Inputs.
    QString ChjID;
    QString xlID;
    int blColor = 0;
    bool ISEdit = false;
    QLabel* lblXlName;
    QLineEdit* txtWinW;
    QLineEdit* txtWinH;

    // The window being designed; the result when IsOk.
    TWindoor Windoor;
    bool IsOk = false;

    // State of the editor.
    int OptFlag = 100;    // 100 select, otherwise the tag of the active tool (TDesignTool)
    TPointF oldP;         // pixel of the last left-button press
    bool IsPress = false;
    TRegion Region;       // frame outline of the last frame chosen
    QString wkXml;        // frame template text of the window's frame
    int WinW = 0;
    int WinH = 0;
    int selShanIndex = -1;
    // Millimetres per pixel and the pixel of the window's origin, as drawn.
    double dv() const;
    int posX() const;
    int posY() const;

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }

    // Closing with the close box asks before a changed design is dropped.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout.
    QWidget* MakeHeader();
    QWidget* MakeCommandBar();
    QWidget* MakeToolBar();
    QWidget* MakeDrawing();
    QToolButton* Tool(const char* name, const QString& caption, int tag);

    // Window life.
    void FormShow() override;
    void InitWins();
    bool ReadSizes();
    void SetChJieFS();
    void SetJoinType(TWindoor& win) const;
    void ShowJoinTypes(const TWindoor& win);
    void KSYHClick();
    void LoadWkXml();
    void DrawWindoor();
    void PlacePreview();
    void ShowSize();

    // Changes go through here so that they can be undone.
    void Commit(const TWindoor& before);
    void Undo();
    void Redo();
    void Restore(const TWindoor& win);
    void UpdateUndoButtons();

    // Tools and mouse.
    void SetTool(int flag);
    void ChooseTool(int tag);
    void tlFrameClick();
    void MouseDown(Qt::MouseButton button, QPoint p);
    void MouseMove(QPoint p);
    void MouseUp(Qt::MouseButton button, QPoint p);

    // Commands.
    void tlNewClick();
    void tlSaveClick();
    void tlSaveTkClick();
    // The design differs from the window handed in, or, for a new window,
    // from the empty start.
    bool HasChanges() const;
    void ToolButton4Click();
    void MoveTing(int dx, int dy);

    TEditHistory<TWindoor> m_history;
    TWindoor m_stored;  // the window handed in for editing

    QComboBox* cbKCJ;
    QComboBox* cbTCJ;
    QComboBox* cbSCJ;
    QComboBox* cbYTCJ;
    QLineEdit* MaskEdit1;
    QToolButton* tlUndo;
    QToolButton* tlRedo;
    QVector<QToolButton*> m_tools;
    QScrollArea* m_scroll;
    TWinDesignSurface* imgPnl;
    TCanvasPanel* Image1;
    TWinSizeLists* m_lists;
};
