/*
 * Builds the hardware forms of the gallery over sample items, sets and set lines that
 * AddHardwareSamples adds on first use. Items go in first, then three sets, then the lines of the
 * first two sets. The lines find their items by position in the item list and their sets by row of
 * OpenHardwareSets. The quantity dialog and the set viewer open on the first set. The item dialog
 * shows preset fields with a callback that only returns false.
 */
#include "gallery/Shots.h"

#include "data/HardwareComponents.h"
#include "data/UnitData.h"
#include "library/common/LibraryDb.h"
#include "library/hardware/HardwareStore.h"
#include "library/hardware/UWjFj.h"
#include "library/hardware/UWjFjCk.h"
#include "library/hardware/UWjYladd.h"
#include "library/hardware/UWuJin.h"

namespace {

struct SampleItem {
    const char* name;
    const char* type;
    const char* unit;
    const char* price;
    const char* remark;
};

struct SampleLine {
    int item; // position in the item list
    // One of the hc component constants that the line is stored under.
    int component;
    // Quantity as text, passed to StoreSetLine as given.
    const char* count;
};

// Hardware items and two sets with lines; added once.
void AddHardwareSamples()
{
    // Any existing item stops the seeding, so items, sets and lines are added at most once.
    if (!OpenHardwareItems().IsEmpty())
        return;
    const SampleItem items[] = {
        {"推拉窗滑轮", "双轮 铜轴承", "个", "6.5", "90系列推拉"},
        {"月牙锁", "锌合金 L型", "把", "8", ""},
        {"平开执手", "铝合金 7字型", "把", "15", "内平开"},
        {"合页", "不锈钢 4寸", "片", "4.2", ""},
        {"风撑", "304 不锈钢 12寸", "副", "12", "外平开用"},
        {"角码", "铝 38型", "个", "0.8", "框角连接"},
    };
    for (const SampleItem& i : items)
        InsertHardwareItem({{"pjName", QString::fromUtf8(i.name)}, {"pjType", QString::fromUtf8(i.type)},
                            {"danwei", QString::fromUtf8(i.unit)}, {"price", i.price},
                            {"bz", QString::fromUtf8(i.remark)}});
    InsertHardwareSet({{"fjName", QStringLiteral("推拉窗标准配套")}});
    InsertHardwareSet({{"fjName", QStringLiteral("平开窗标准配套")}});
    InsertHardwareSet({{"fjName", QStringLiteral("经济型配套")}});
    // Reads the ids back in the order OpenHardwareItems returns them. SampleLine.item indexes this
    // list, so the lines assume that order follows the items array above.
    const QStringList itemIds = [] {
        QStringList ids;
        const TResultSet rs = OpenHardwareItems();
        for (int r = 0; r < rs.RecordCount(); ++r)
            ids << rs.Value(r, "pjID");
        return ids;
    }();
    // Rows 0 and 1 of this result get the sliding and casement lines. Whichever set comes third
    // gets no lines.
    const TResultSet sets = OpenHardwareSets();
    // Example: {5, hcFrameBar, "2"} stores two of itemIds[5], the 角码 row, under hcFrameBar for the
    // set in row 0.
    const SampleLine sliding[] = {{5, hcFrameBar, "2"}, {0, hcSliding2, "2"}, {1, hcSliding2, "1"},
                                  {0, hcSliding3, "2"}, {1, hcSliding3, "1"}};
    const SampleLine casement[] = {{5, hcFrameBar, "2"}, {2, hcSideCasement, "1"}, {3, hcSideCasement, "2"},
                                   {4, hcSideCasement, "2"}, {3, hcDoubleCasement, "4"}};
    for (const SampleLine& l : sliding)
        StoreSetLine(sets.Value(0, "fjID"), itemIds[l.item], l.component, l.count);
    for (const SampleLine& l : casement)
        StoreSetLine(sets.Value(1, "fjID"), itemIds[l.item], l.component, l.count);
}

// Uses the same row 0 that received the sliding lines, so the forms given this id open on a set
// that has lines.
QString FirstSetId()
{
    return OpenHardwareSets().Value(0, "fjID");
}

} // namespace

std::unique_ptr<QWidget> ShotWjFj()
{
    AddHardwareSamples();
    return std::make_unique<TfrmWjFj>();
}

std::unique_ptr<QWidget> ShotWuJin()
{
    AddHardwareSamples();
    return std::make_unique<TfrmWuJin>();
}

std::unique_ptr<QWidget> ShotWuJinAdd()
{
    AddHardwareSamples();
    auto w = std::make_unique<TRecordDialog>(QStringLiteral("新增五金"), HardwareItemFields(), [](const TRecord&) {
        return false;
    });
    w->SetValues({{"pjName", QStringLiteral("防盗锁")}, {"pjType", QStringLiteral("不锈钢 双舌")},
                  {"danwei", QStringLiteral("把")}});
    return w;
}

std::unique_ptr<QWidget> ShotWjYladd()
{
    AddHardwareSamples();
    return std::make_unique<TfrmWjYladd>(FirstSetId());
}

std::unique_ptr<QWidget> ShotWjFjCk()
{
    AddHardwareSamples();
    return std::make_unique<TfrmWjFjCk>(FirstSetId());
}
