/*
 * Builds the profile library forms for the gallery over two suppliers, four series and eight
 * profiles. EnsureProfileSamples adds these only while the supplier table is empty. Every sample
 * profile is inserted into the series kSeries. Each auxiliary profile points to its main profile's
 * new id through parID. The forms then open on the fixed id 1000 for the series or profile they
 * show.
 */
#include "gallery/Shots.h"

#include "data/CommonCommand.h"
#include "data/UnitData.h"
#include "data/LibraryStore.h"
#include "data/ProfileStore.h"
#include "library/common/RecordDialog.h"
#include "library/profile/UChangJia.h"
#include "library/profile/UClSel.h"
#include "library/profile/UMtrlXc.h"
#include "library/profile/UXcEdit.h"
#include "library/profile/UXlSel.h"

#include <QTreeWidget>

namespace {

// The series id that all sample profiles go into and that the forms open on.
const QString kSeries = QStringLiteral("1000");

struct TSample {
    const char* code;
    const char* name;
    const char* length;
    const char* mizh;
    const char* price;
    const char* bihou;
    const char* color;
    const char* cate;
    int main; // index of the main profile in the table, -1 for a main profile
    const char* zcMin;
    const char* fcSl;
};

// main only indexes earlier rows, because ids grows as rows are inserted. JT-01 and YX-01 hang
// under KF60-01 (row 0), and LJ-01 hangs under TF60-02 (row 3).
const TSample kProfiles[] = {
    {"KF60-01", "框料", "6000", "1.35", "23.5", "1.4", "银白", "A", -1, "0", "1"},
    {"JT-01", "胶条", "5800", "0.05", "8", "0", "黑", "", 0, "0", "2"},
    {"YX-01", "压线", "5800", "0.12", "21", "1", "银白", "", 0, "1500", "1"},
    {"TF60-02", "梃", "6000", "1.52", "23.5", "1.4", "银白", "A", -1, "0", "1"},
    {"LJ-01", "连接件", "6000", "0.2", "18", "2", "", "", 3, "1200", "2"},
    {"SK60-03", "扇框", "6000", "1.18", "24", "1.4", "香槟金", "B", -1, "0", "1"},
    {"YT60-04", "压条", "6000", "0.32", "22", "1.2", "香槟金", "B", -1, "0", "1"},
    {"SS60-05", "纱扇", "6000", "0.45", "22", "1", "银白", "C", -1, "0", "1"},
};

// Two suppliers with their series and a series of profiles, added once.
void EnsureProfileSamples()
{
    // Any existing supplier stops the seeding, so suppliers, series and profiles are added at most
    // once.
    if (!SysData().OpenQuery(QStringLiteral("SELECT supID FROM wdx_scm_sup")).IsEmpty())
        return;
    InsertSupplier(QStringLiteral("坚美铝材"));
    InsertSupplier(QStringLiteral("兴发铝业"));
    InsertSeries(QStringLiteral("60平开系列"), QStringLiteral("1000"));
    InsertSeries(QStringLiteral("70推拉系列"), QStringLiteral("1000"));
    InsertSeries(QStringLiteral("88推拉系列"), QStringLiteral("1000"));
    InsertSeries(QStringLiteral("55隔热系列"), QStringLiteral("1001"));
    QStringList ids;
    for (const TSample& s : kProfiles) {
        TProfile p;
        p.xcCode = QString::fromUtf8(s.code);
        p.xcName = QString::fromUtf8(s.name);
        p.length = QString::fromUtf8(s.length);
        p.mizh = QString::fromUtf8(s.mizh);
        p.price = QString::fromUtf8(s.price);
        p.bihou = QString::fromUtf8(s.bihou);
        p.color = QString::fromUtf8(s.color);
        // Main profiles get parID 0. The others take the id InsertProfile returned for their main
        // row; for example, LJ-01 with main 3 takes ids[3], the id of TF60-02.
        p.parID = s.main < 0 ? QStringLiteral("0") : ids[s.main];
        p.zcMin = QString::fromUtf8(s.zcMin);
        p.fcSl = QString::fromUtf8(s.fcSl);
        ids << InsertProfile(p, kSeries);
        // The category is written by a separate update on the id just returned, right after the
        // insert; an empty cate is stored as an empty string.
        ExecCommonWith(QStringLiteral("UPDATE wdx_scm_xc SET xcCate=:c WHERE xcID=:id"),
                       {{"c", QString::fromUtf8(s.cate)}, {"id", ids.last()}});
    }
}

} // namespace

std::unique_ptr<QWidget> ShotMtrlXc()
{
    EnsureProfileSamples();
    auto form = std::make_unique<TfrmMtrlXc>();
    auto* series = form->findChild<QTreeWidget*>(QStringLiteral("tvSer"));
    // Selects the first series and makes the second row of the profile list current.
    series->topLevelItem(0)->setSelected(true);
    auto* list = form->findChild<QTreeWidget*>(QStringLiteral("tlXc"));
    list->setCurrentItem(list->topLevelItem(1));
    return form;
}

std::unique_ptr<QWidget> ShotChangJia()
{
    EnsureProfileSamples();
    return std::make_unique<TfrmChangJia>();
}

std::unique_ptr<QWidget> ShotXcAddAux()
{
    EnsureProfileSamples();
    // The auxiliary add dialog gets an otherwise blank profile with parID 1000 and a caption
    // naming its main profile.
    TProfile aux;
    aux.parID = QStringLiteral("1000");
    return std::make_unique<TfrmXcEdit>(TXcEditMode::AddAux, kSeries, aux, QStringLiteral("KF60-01/框料"));
}

std::unique_ptr<QWidget> ShotXcEditMain()
{
    EnsureProfileSamples();
    return std::make_unique<TfrmXcEdit>(TXcEditMode::EditMain, kSeries, *LoadProfile(QStringLiteral("1000")));
}

std::unique_ptr<QWidget> ShotXlSel()
{
    EnsureProfileSamples();
    return std::make_unique<TfrmXlSel>(QStringLiteral("1000"), kSeries);
}

std::unique_ptr<QWidget> ShotSetPrice()
{
    // Needs no samples, and the callback answers true for any text.
    return SeriesPriceDialog([](const QString&) { return true; });
}

std::unique_ptr<QWidget> ShotClSel()
{
    EnsureProfileSamples();
    auto picker = std::make_unique<TfrmClSel>();
    // Points the picker at the sample series through its xlID field after construction.
    picker->xlID = kSeries;
    return picker;
}
