// The main window's commands on window types: the composite editor in new
// and edit mode, the parametric selection and the window library.
#include "app/UnitMain.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "design/forms/TemplateKeys.h"
#include "design/forms/UWinAdd.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"
#include "storage/AesCipher.h"
#include "storage/CipherError.h"
#include "storage/DocumentError.h"
#include "storage/WinOpen.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

void TfrmMain::DesignWindow()
{
    // The dialog has this window as its parent but is owned by the unique_ptr, which deletes it
    // when the method returns.
    const auto dlg = std::make_unique<TfrmWinAdd>(this);
    // New mode: tlWinEdit is disabled, and isOk afterwards tells whether the window list needs
    // reloading.
    dlg->isEdit = false;
    dlg->tlWinEdit->setEnabled(false);
    dlg->proID = m_proID;
    dlg->blColor = m_settings.blYs;
    ShowModal(*dlg);
    if (dlg->isOk)
        LoadWindowList();
}

void TfrmMain::SingleWindow()
{
    TfrmWinSel dlg(this);
    dlg.IsAdd = true;
    dlg.proID = m_proID;
    ShowModal(dlg);
    if (dlg.IsOk)
        LoadWindowList();
}

void TfrmMain::EditWindow()
{
    // Joins the selected window row with its supplier row; when nothing matches, the method
    // returns without a message.
    const TResultSet row = SysData().OpenQuery(
        QStringLiteral("SELECT wdx_dsgn_ProWins.*,wdx_scm_sup.* FROM wdx_dsgn_ProWins,wdx_scm_sup "
                       "WHERE wdx_dsgn_ProWins.chJID=wdx_scm_sup.supID AND winID=:winID"),
        {{QStringLiteral("winID"), SelectedWinID()}});
    if (row.IsEmpty())
        return;
    const auto field = [&row](const char* name) { return row.Value(0, QString::fromLatin1(name)); };
    const auto keys = TemplateFormKeys();
    // Without the template keys the stored design cannot be decrypted, so editing stops here.
    if (!keys)
        return;
    TWins wins;
    try {
        // winPath holds the encrypted design as hex. It is decrypted with the design key and then
        // parsed; a cipher or document error is shown and ends the edit before the dialog opens.
        wins = LoadWinsXml(AesDecryptHex(field("winPath"), keys->designKey));
    } catch (const CipherError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    } catch (const DocumentError& e) {
        ShowInfo(QString::fromStdString(e.what()));
        return;
    }

    const auto dlg = std::make_unique<TfrmWinAdd>(this);
    dlg->isEdit = true;
    dlg->blColor = m_settings.blYs;
    dlg->txtWinCode->setText(field("winCode"));
    dlg->txtW->setText(field("Width"));
    dlg->txtH->setText(field("Height"));
    dlg->tlNew->setEnabled(false);
    dlg->txtWinCount->setText(field("winCount"));
    // Supplier and series are preset and their combo boxes disabled, so an edit keeps the window's
    // supplier and series.
    dlg->SelectSupplier(field("chjID"), field("shortName"));
    dlg->cbCompName->setEnabled(false);
    dlg->SelectSeries(field("xlID"), field("xlName"));
    dlg->cbXlName->setEnabled(false);
    dlg->proID = m_proID;
    dlg->winID = SelectedWinID();
    dlg->txtMemo->setText(field("BeiZhu"));
    // Saving keeps the hardware set in the design; the column is there for
    // rows written elsewhere.
    const QString pjID = field("PJID").isEmpty() ? wins.f_pjID : field("PJID");
    dlg->Wins = std::move(wins);
    dlg->SelectHardwareSet(pjID);
    ShowModal(*dlg);
    if (dlg->isOk)
        LoadWindowList();
}

void TfrmMain::OpenWindowLibrary()
{
    TfrmWinKu dlg(this);
    dlg.HideSelectButton();
    dlg.blColor = m_settings.blYs;
    ShowModal(dlg);
}
