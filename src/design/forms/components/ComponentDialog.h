#pragma once
#include "calc/SchemeGrids.h"
#include "calc/forms/SchemeBar.h"
#include "model/DataType.h"

#include <QDialog>
#include <QVector>
#include <optional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TCanvasPanel;
class TGlassGridView;
class TSchemeGridView;

// One tab of a material dialog: a profile list (lbID 0: none) and, where
// asked, the single-profile box below it.
struct TComponentTab {
    QString caption;
    const char* grid = nullptr;
    int lbID = 0;
    bool withBox = false;
};

// How the single profile (door panel, louver blade) is handed over. A
// chosen one needs a width above 0: the model cannot place a bar of none.
enum TSingleUse {
    suNone,
    suOptional,  // none chosen: no profile, the pane is glazed
    suRequired,  // none chosen: "请选择百叶材料！"
};

// What a member of the family shows and hands over. Rows, roles and glass
// rows come from the component kind (flag).
struct TComponentTraits {
    int flag = 0;
    QString gjID = QStringLiteral("1");
    QVector<TComponentTab> tabs;
    bool glass = true;
    // The box: its caption, start width and correction, a note under it.
    QString boxCaption;
    QString boxWidth = QStringLiteral("100");
    QString boxVal = QStringLiteral("100");
    QString boxNote;
    // The box's width as its messages name it.
    QString boxWidthName;
    bool offerSame = true;
    QStringList namePresets;
    const char* okName = "btkOK";
    QString okText = QStringLiteral("确定");
    bool needsScheme = true;
    bool reloadAfterDefault = true;
    bool confirmClear = false;

    // Results: rows read from the sash frames (0: none) and how a missing
    // one is reported ("当前第 n 个框…" or "请选择扇框材料！"), bead rows (-1:
    // all) and their role, the sash mullion, the screen, the single profile,
    // glass all on pane "A", and the arrangement unless the dialog chooses it.
    int frameRows = 0;
    bool frameNumbered = true;
    int beadRows = 0;
    QString beadRole = QStringLiteral("压条");
    bool mullion = false;
    bool screen = false;
    TSingleUse single = suNone;
    bool glassAllA = false;
    TShuX shuX{GD, 0};
    // The arrangement the illustration shows.
    TShanType illustration = GD;
};

// The base of the component material dialogs: the scheme drop-down with its
// commands, the name dialog, the profile and glass lists with their choose
// buttons, the single-profile box, the illustration and "确定", which turns
// what the lists show into the arguments of AddShan. Every profile reference
// handed over is a stored scheme entry; a pick not yet saved is saved first
// when the user agrees.
class TComponentDialog : public QDialog {
    Q_OBJECT
public:
    // Inputs.
    QString xlID;
    TRegion region;

    // Results.
    TShuX ShuX;
    TXCS clK;
    TXCS clT;
    TXCS clYt;
    TXCS clMb;
    TShSh ShaShan;
    TFaBolis faBl;
    bool IsOk = false;

    // The screen without profiles.
    static TShSh EmptyScreen();
    // The number a field holds; empty after the conversion error.
    static std::optional<double> ReadNumber(QLineEdit* edit);

protected:
    TComponentDialog(const QString& caption, TComponentTraits traits, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // Before the schemes are loaded on first show.
    virtual void Prepare() {}
    // Sets the arrangement from the dialog's controls; false (after a
    // message) when none is chosen.
    virtual bool ReadArrangement(TShuX& shuX);
    // Reads every result; false (after a message) stops "确定".
    virtual bool Collect();

    // The area beside the lists for the member's own controls.
    QVBoxLayout* Options() const { return m_options; }
    TCanvasPanel* Illustration() const { return imgShow; }
    // The illustration follows the arrangement the user chooses.
    void SetIllustration(TShanType type);
    TSchemeGridView* Grid(int lbID) const;
    const TComponentTraits& Traits() const { return m_traits; }
    QString SchemeId() const { return barFa->CurrentId(); }
    // The entry id of row `row` of a list; empty when not stored.
    QString EntryId(int lbID, int row) const;

    QLineEdit* txtID = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtVal = nullptr;

private:
    QWidget* MakeBox();
    void LoadFa();
    void LoadCls();
    void ClearAll();
    void RunCommand(TSchemeBar::Command command);
    void OkClicked();
    bool ResolveUnsaved();
    void PickSingle();
    SingleProfileBox Box() const;
    void ShowBox(const SingleProfileBox& box);
    bool ReadFrames(TXCS& out) const;
    bool ReadSingle(TXCS& out);
    TFaBolis ReadGlass() const;

    TComponentTraits m_traits;
    TSchemeBar* barFa;
    QTabWidget* pcMain;
    QVector<TSchemeGridView*> m_grids;
    TGlassGridView* lstBoli = nullptr;
    TCanvasPanel* imgShow;
    QVBoxLayout* m_options;
    bool m_loaded = false;
};
