#include "gallery/GalleryDb.h"

#include "app/ProjectStore.h"

namespace {

const TProject kSamples[] = {
    {"GC-2024-001", "滨江花园三期", "滨江置业有限公司", "王建国", "0571-88886666", "杭州市滨江区江南大道88号",
     QDate(2024, 3, 1), QDate(2024, 6, 1)},
    {"GC-2024-002", "城南小学教学楼", "城南区教育局", "李华", "13800138000", "城南区学府路12号",
     QDate(2024, 3, 10), QDate(2024, 5, 20)},
    {"GC-2024-003", "陈先生别墅", "陈志明", "陈志明", "13912345678", "西湖区龙井路6号",
     QDate(2024, 2, 18), QDate(2024, 4, 18)},
    {"GC-2024-004", "阳光超市门面", "阳光商贸", "赵敏", "0571-56781234", "拱墅区湖墅南路301号",
     QDate(2024, 1, 5), QDate(2024, 2, 5)},
};

} // namespace

TGalleryDb::TGalleryDb()
{
    if (!m_dir.isValid())
        return;
    m_data = std::make_unique<TsysData>(m_dir.filePath(QStringLiteral("nuvekMC.mdb")));
    m_data->SetClock([] { return QDateTime(QDate(2024, 3, 18), QTime(9, 30, 0)); });
    m_data->SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_SysSet SET cmpName=:n"));
    m_data->SetCommonParam(QStringLiteral("n"), QStringLiteral("青禾门窗加工厂"));
    m_data->ExecCommon();
    for (const TProject& p : kSamples)
        InsertProject(p);
}
