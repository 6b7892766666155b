#pragma once
#include "data/forms/FormDialog.h"
#include "model/DataType.h"
#include "model/UWins.h"
#include "model/Windoor.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class TCanvasPanel;

// What the single-window design editor needs to design the window of one
// part of a composite: the series, the part's size, and the window when an
// existing one is changed.
struct TWinDesignRequest {
    QString supplierID;
    QString seriesID;
    QString seriesName;
    int width = 0;
    int height = 0;
    int blColor = 0;
    std::optional<TWindoor> window;
};

// Opens the design editor for a request; the designed window, or none when
// the editor was closed without accepting.
using TWinDesigner = std::function<std::optional<TWindoor>(const TWinDesignRequest&)>;

// "添加工程窗型": one window type of the project put together from parts. The
// overall rectangle is divided by lines and coupling bars; each part gets a
// window designed in the editor or rebuilt from the library. Saved as a new
// window type of proID, or over winID in edit mode.
class TfrmWinAdd : public TFormDialog {
    Q_OBJECT
public:
    enum TOpt { optSelect = 100, optHLine, optVLine, optHPjl, optVPjl };

    explicit TfrmWinAdd(QWidget* parent = nullptr);

    // Set by the caller.
    QString proID;
    int blColor = 0;
    bool isEdit = false;
    QString winID;
    TWins Wins;
    // Designs the window of a part: the window design editor, or a stand-in
    // in tests.
    TWinDesigner designWin;

    // Result.
    bool isOk = false;

    // Closing with the close box or Esc asks before unsaved work is dropped.
    void reject() override;

    TPointF f_StarPoint{10, 10};
    int f_OptFlag = optSelect;
    int w = 1500;
    int h = 1500;
    double dv = 1;

    QComboBox* cbCompName;
    QComboBox* cbCompID;
    QComboBox* cbXlName;
    QComboBox* cbXlID;
    QComboBox* cbPtName;
    QComboBox* cbPtID;
    QLineEdit* txtWinCode;
    QLineEdit* txtWinCount;
    QLineEdit* txtW;
    QLineEdit* txtH;
    QLineEdit* txtMemo;
    QAction* tlNew;
    QAction* tlWinEdit;

    // Selects the stored supplier, series and hardware set in edit mode.
    void SelectSupplier(const QString& supID, const QString& name);
    void SelectSeries(const QString& xlID, const QString& name);
    void SelectHardwareSet(const QString& fjID);

protected:

private:
    void FormShow() override;
    void Init();
    void ComputeScale();
    void DrawWins();
    void RefreshSizes();
    void SupplierChanged(int index);
    void MousePressed(Qt::MouseButton button, QPoint at);
    void MouseMoved(QPoint at);
    void tlDesignWinClick();
    void tlWinEditClick();
    void tlWinSelClick();
    void tlDelWinClick();
    void tlNewClick();
    void tlSaveClick();
    void SizeChanged();
    // Edit mode: a new size in the fields rebuilds the composite at that
    // size, asking first when a part would lose a mullion or sash; declined,
    // the fields return to the composite's size. False when declined.
    bool ResizeToFields();
    void Zoom(double factor);
    bool CheckPlace();
    // The window of the parametric form for the selected part: as it is when
    // it has the part's size, otherwise rebuilt at that size if the user
    // agrees; none when refused.
    std::optional<TWindoor> FitToPart(const TWindoor& win);
    QStringList FieldTexts() const;
    // The composite or its fields differ from what was handed in; a new
    // composite has a window.
    bool HasChanges() const;
    // Asks the editor for a window; none when it is not wired or was cancelled.
    std::optional<TWindoor> Design(std::optional<TWindoor> window);
    double SizeFromDialog(const QString& text);

    TCanvasPanel* imgPnl;
    QScrollArea* scrollBox;
    QTableWidget* sgSize;
    // The division line following the mouse: its pixel and its text.
    QPoint m_mouse;
    bool m_showGuide = false;
    // A resize is asking the user; leaving the field then must not ask again.
    bool m_resizing = false;
    // What edit mode started from.
    TWins m_stored;
    QStringList m_storedFields;
};
