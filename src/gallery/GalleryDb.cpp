#include "gallery/GalleryDb.h"

#include "app/ProjectStore.h"
#include "gallery/GalleryWindows.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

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

void Exec(TsysData& db, const QString& sql, const QVariantMap& params = {})
{
    db.SetCommonSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        db.SetCommonParam(it.key(), it.value().toString());
    db.ExecCommon();
}

// The window types of `proID`, each with one glass line of about its glazed size.
void InsertWindows(TsysData& db, const QString& proID)
{
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    for (const TGalleryWindow& w : GalleryWindows()) {
        const QString winID = db.GetFreeTimeId(QStringLiteral("wdx_dsgn_ProWins"), QStringLiteral("winID"),
                                               QStringLiteral("0"));
        Exec(db,
             QStringLiteral("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,winCode,Width,Height,winCount,BeiZhu) "
                            "VALUES(:winID,:proID,:winPath,:winCode,:Width,:Height,:winCount,:BeiZhu)"),
             {{"winID", winID}, {"proID", proID}, {"winPath", SaveWinsXml(w.design, keys)},
              {"winCode", w.code}, {"Width", w.design.f_width}, {"Height", w.design.f_height},
              {"winCount", w.count}, {"BeiZhu", w.remark}});
        Exec(db,
             QStringLiteral("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,flag) "
                            "VALUES(:proID,:winID,1,:length,:width,:blCount,'BL')"),
             {{"proID", proID}, {"winID", winID}, {"length", w.design.f_width - 140},
              {"width", w.design.f_height - 140}, {"blCount", w.count}});
    }
}

} // namespace

TGalleryDb::TGalleryDb()
{
    if (!m_dir.isValid())
        return;
    m_data = std::make_unique<TsysData>(m_dir.filePath(QStringLiteral("nuvekMC.mdb")));
    m_data->SetClock([] { return QDateTime(QDate(2024, 3, 18), QTime(9, 30, 0)); });
    Exec(*m_data, QStringLiteral("UPDATE wdx_dsgn_SysSet SET cmpName=:n"), {{"n", QStringLiteral("青禾门窗加工厂")}});
    Exec(*m_data, QStringLiteral("UPDATE wdx_dsgn_ProFei SET JGF=35,AZF=20,YSF=5,GLF=8"));
    for (const TProject& p : kSamples)
        InsertProject(p);
    // The newest project is the one the main window shots open.
    InsertWindows(*m_data, OpenAllProjects().Value(0, QStringLiteral("proID")));
}
