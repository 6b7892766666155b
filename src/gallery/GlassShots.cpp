/*
 * Builds the glass library forms for the gallery, each after AddGlassSamples has filled the glass
 * tables of the current database. The seeding checks whether any glass kind exists, so whichever
 * shot runs first adds the samples and the later shots reuse them. The sheet dialog gets preset
 * fields and a callback that only returns false, so it shows a filled form.
 */
#include "gallery/Shots.h"

#include "data/UnitData.h"
#include "library/common/LibraryDb.h"
#include "library/glass/GlassStore.h"
#include "library/glass/UBoli.h"
#include "library/glass/UBoliSel.h"

namespace {

struct SampleSheet {
    const char* length;
    const char* width;
    const char* houdu;
    const char* color;
    const char* price;
};

struct SampleKind {
    const char* name;
    QVector<SampleSheet> sheets;
};

// Glass kinds with the stock sheets a workshop buys; added once.
void AddGlassSamples()
{
    // Any existing kind stops the seeding, so the samples go in at most once per database and are
    // never doubled.
    if (!OpenGlassKinds().IsEmpty())
        return;
    // The last two kinds have no sheets, so the library also shows kinds without stock.
    const SampleKind kinds[] = {
        {"5mm白玻", {{"2440", "1830", "5mm白玻", "白色", "32"}, {"3300", "2140", "5mm白玻", "白色", "36"}}},
        {"5+9A+5中空", {{"2440", "1830", "5+9A+5中空", "白色", "95"}}},
        {"6mm钢化蓝玻", {{"2440", "1830", "6mm钢化蓝玻", "海洋蓝", "68"}, {"3660", "2440", "6mm钢化蓝玻", "海洋蓝", "72"}}},
        {"5mm磨砂玻璃", {}},
        {"4mm压花门花", {}},
    };
    for (const SampleKind& k : kinds) {
        InsertGlassKind({{"cateName", QString::fromUtf8(k.name)}});
        // Takes the largest cateID as the kind just inserted, and ties its sheets to it through
        // CateID.
        const QString id = SysData().OpenQuery("SELECT Max(cateID) AS ID FROM wdx_scm_boliCate").FieldByName("ID");
        for (const SampleSheet& s : k.sheets)
            InsertGlassSheet({{"length", s.length}, {"width", s.width}, {"houdu", QString::fromUtf8(s.houdu)},
                              {"color", QString::fromUtf8(s.color)}, {"price", s.price}, {"CateID", id}});
    }
}

} // namespace

std::unique_ptr<QWidget> ShotBoli()
{
    AddGlassSamples();
    return std::make_unique<TfrmBoli>();
}

std::unique_ptr<QWidget> ShotBoliSheet()
{
    AddGlassSamples();
    auto w = std::make_unique<TRecordDialog>(QStringLiteral("新增玻璃"), GlassSheetFields(), [](const TRecord&) {
        return false;
    });
    w->SetValues({{"houdu", QStringLiteral("5mm白玻")}, {"length", "2440"}, {"width", "1830"}});
    return w;
}

std::unique_ptr<QWidget> ShotBoliSel()
{
    AddGlassSamples();
    return std::make_unique<TfrmBoliSel>();
}
