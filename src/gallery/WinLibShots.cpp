/*
 * Builds the window library, window selection, composite window and window-name forms for the
 * gallery. WinLibSeries ensures that a supplier, a series, a hardware set and the gallery windows
 * exist, with the windows stored in that series' library. ShotWinSel drives the selection form
 * through its own actions. It swaps SysData's messenger for TPickWindow, so the library dialog
 * that opens is answered without a user, then restores the previous messenger.
 */
#include "gallery/Shots.h"

#include "calc/WinStore.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "design/FrameTemplate.h"
#include "design/forms/UWinAdd.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinNameEdit.h"
#include "design/forms/UWinSel.h"
#include "gallery/GalleryWindows.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Runs one statement through SysData's common command, passing every parameter as text via
// toString.
void Exec(const QString& sql, const QVariantMap& params)
{
    TsysData& data = SysData();
    data.SetCommonSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        data.SetCommonParam(it.key(), it.value().toString());
    data.ExecCommon();
}

// The first series of the first supplier, with the sample windows of the
// gallery in its window library (on the rectangular frame template) and a
// hardware set; added once.
QString WinLibSeries()
{
    TsysData& data = SysData();
    // A supplier is only added when none exists, so a supplier seeded by the profile shots is
    // reused.
    if (data.OpenQuery(QStringLiteral("SELECT supID FROM wdx_scm_sup")).IsEmpty())
        Exec(QStringLiteral("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,'坚美铝材')"), {});
    const QString supplier = OpenSupplierList().Value(0, QStringLiteral("supID"));
    // Takes row 0 of the first supplier's series; when the supplier has none, a new series is
    // inserted with the next cateID.
    QString series = OpenSeriesOfSupplier(supplier).Value(0, QStringLiteral("cateID"));
    if (series.isEmpty()) {
        series = data.GetNextId(QStringLiteral("wdx_scm_xclb"), QStringLiteral("cateID"));
        Exec(QStringLiteral("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(:id,'60平开系列','1',:s)"),
             {{"id", series}, {"s", supplier}});
    }
    if (data.OpenQuery(QStringLiteral("SELECT fjID FROM wdx_dsgn_wujPtCate")).IsEmpty())
        Exec(QStringLiteral("INSERT INTO wdx_dsgn_wujPtCate(fjName) VALUES('标准平开五金')"), {});
    // The library counts as seeded once the series has any window, so the sample windows are
    // inserted at most once.
    if (!data.OpenQuery(QStringLiteral("SELECT tkID FROM wdx_dsgn_TkWins WHERE cateID=:c"), {{"c", series}}).IsEmpty())
        return series;
    // The same keys encrypt both the frame template and each window's XML.
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    const QString rectangle = EncryptFrameTemplate(FrameTemplateXml(TFrame(MakeRectRegion(30, 30, 150, 150))), keys);
    for (const TGalleryWindow& sample : GalleryWindows())
        for (const auto& part : sample.design.f_wins) {
            TWindoor win = *part;
            win.f_XlID = series;
            InsertLibraryWin(SaveWinsXml(WrapWindoor(win), keys), rectangle, sample.remark, series);
        }
    return series;
}

// Answers the window library by picking its second entry, a window with a mullion.
class TPickWindow : public IMessenger {
public:
    void ShowInfo(const QString&) override {}
    // Answers yes to any confirmation.
    bool AskConfirm(const QString&) override { return true; }
    // Shows the dialog without a modal loop, makes row 1 current and triggers the pick action,
    // then returns the dialog's result. A missing child only skips its step.
    int ShowModal(QDialog& dialog) override
    {
        dialog.show();
        if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstWins")))
            list->setCurrentRow(1);
        if (auto* pick = dialog.findChild<QAction*>(QStringLiteral("tlSelWin")))
            pick->trigger();
        return dialog.result();
    }
};

} // namespace

std::unique_ptr<QWidget> ShotWinKu()
{
    WinLibSeries();
    auto w = std::make_unique<TfrmWinKu>();
    w->show();
    w->findChild<QListWidget*>(QStringLiteral("lstWins"))->setCurrentRow(1);
    return w;
}

std::unique_ptr<QWidget> ShotWinSel()
{
    WinLibSeries();
    auto w = std::make_unique<TfrmWinSel>();
    w->IsAdd = true;
    w->txtCode->setText(QStringLiteral("TC2"));
    w->show();
    TPickWindow picker;
    // The swap must surround the tlSelWinKu trigger, because the library dialog that action opens
    // goes through the messenger's ShowModal.
    IMessenger* previous = SysData().Messenger();
    SysData().SetMessenger(&picker);
    w->findChild<QAction*>(QStringLiteral("tlSelWinKu"))->trigger();
    // The width is entered after the window is picked, then tlValidate runs with it.
    w->txtW->setText(QStringLiteral("1800"));
    w->findChild<QAction*>(QStringLiteral("tlValidate"))->trigger();
    SysData().SetMessenger(previous);
    return w;
}

std::unique_ptr<QWidget> ShotWinAdd()
{
    WinLibSeries();
    // Takes the last gallery window and fills the form from its code, count, size and remark.
    const TGalleryWindow sample = GalleryWindows().last();
    auto w = std::make_unique<TfrmWinAdd>();
    w->isEdit = true;
    w->txtWinCode->setText(sample.code);
    w->txtWinCount->setText(QString::number(sample.count));
    w->txtW->setText(QString::number(sample.design.f_width));
    w->txtH->setText(QString::number(sample.design.f_height));
    w->txtMemo->setText(sample.remark);
    w->Wins = sample.design;
    // SelRect runs on the form's own copy of the design, leaving the sample unchanged.
    w->Wins.SelRect(600, 750);
    return w;
}

std::unique_ptr<QWidget> ShotCXNameRename()
{
    // The Rename() or NewName() tag selects the dialog's use; SetName only fills the name field.
    auto w = std::make_unique<TfrmCXNameEdit>(TfrmCXNameEdit::Rename());
    w->SetName(QStringLiteral("推拉窗1800×1500"));
    return w;
}

std::unique_ptr<QWidget> ShotCXNameNew()
{
    auto w = std::make_unique<TfrmCXNameEdit>(TfrmCXNameEdit::NewName());
    w->SetName(QStringLiteral("平开窗带亮子"));
    return w;
}
