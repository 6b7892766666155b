/*
 * Fills a temporary database so that every screenshot shows the same data. The constructor first
 * fixes the clock, the company name and the fee rates. It then inserts the sample projects, a
 * small profile and glass library, and last the window types with their glass and cut lines. The
 * projects must exist before InsertWindows runs, because its target project is the first row of
 * OpenAllProjects. The window designs come from GalleryWindows and are stored as XML encoded with
 * the cipher keys.
 */
#include "gallery/GalleryDb.h"

#include "app/ProjectStore.h"
#include "gallery/GalleryWindows.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

#include <utility>

namespace {

// Four projects, inserted in array order by InsertProject.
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

// Every parameter is bound as its string form, so ints and doubles reach SQL as text.
void Exec(TsysData& db, const QString& sql, const QVariantMap& params = {})
{
    db.SetCommonSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        db.SetCommonParam(it.key(), it.value().toString());
    db.ExecCommon();
}

// Profiles reached through scheme entries (the frame code on two stock
// lengths) and two glass categories with stock sheets.
void InsertLibrary(TsysData& db)
{
    // Two entries share code KF-60 and differ only in stock length, 6000 and 6500.
    const struct {
        int id;
        const char* code;
        const char* name;
        int length;
    } profiles[] = {{1000, "KF-60", "框料", 6000}, {1001, "KF-60", "框料", 6500}, {1002, "SK-55", "扇框", 5800},
                    {1003, "YT-20", "压条", 6000}};
    for (const auto& p : profiles) {
        Exec(db, QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,parID) VALUES(:id,:code,:name,:length,0)"),
             {{"id", p.id}, {"code", p.code}, {"name", QString::fromUtf8(p.name)}, {"length", p.length}});
        // Each profile gets a selection row whose ID and clID both equal the profile id, with
        // parID -1 and lbID 1.
        Exec(db, QStringLiteral("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID) VALUES(:id,1,:id,0,0,-1,1)"),
             {{"id", p.id}});
    }
    Exec(db, QStringLiteral("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(1,'5mm白玻'),(2,'5+9A+5中空玻璃')"));
    Exec(db, QStringLiteral("INSERT INTO wdx_scm_boli(length,width,houdu,CateID) VALUES"
                            "(3300,2140,'5',1),(2440,1830,'5',1),(2440,3660,'19',2)"));
}

// The cut lines of one window type: frame bars on entry 1000 (the first
// type also on 1001), sash bars and beads.
void InsertCutList(TsysData& db, const QString& proID, const QString& winID, const TGalleryWindow& w, bool first)
{
    // Lengths are derived from the design's outer size. For a 1500 × 1500 window, the sash lines
    // are 1500/2-20 = 730 and 1500-90 = 1410, and both bead lines are 1360.
    const double W = w.design.f_width;
    const double H = w.design.f_height;
    const struct {
        int entry;
        const char* code;
        double length;
        int pieces;
    } lines[] = {{first ? 1001 : 1000, "KF-60", W, 2}, {1000, "KF-60", H, 2}, {1002, "SK-55", W / 2 - 20, 4},
                 {1002, "SK-55", H - 90, 4}, {1003, "YT-20", W - 140, 2}, {1003, "YT-20", H - 140, 2}};
    for (const auto& l : lines)
        Exec(db,
             QStringLiteral("INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,clCode,clName,length,clCount,Angl1,Angl2) "
                            "VALUES(:proID,:winID,:clID,:clCode,'',:length,:clCount,'45°','45°')"),
             {{"proID", proID}, {"winID", winID}, {"clID", l.entry}, {"clCode", l.code}, {"length", l.length},
              {"clCount", l.pieces * w.count}});
}

// The window types of `proID`, each with one glass line of about its glazed size.
void InsertWindows(TsysData& db, const QString& proID)
{
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    // std::exchange in the cut-list call passes true for the first window only and leaves first
    // false for the rest.
    bool first = true;
    for (const TGalleryWindow& w : GalleryWindows()) {
        // Each window type gets its own winID from GetFreeTimeId before both of its inserts, which
        // share that id.
        const QString winID = db.GetFreeTimeId(QStringLiteral("wdx_dsgn_ProWins"), QStringLiteral("winID"),
                                               QStringLiteral("0"));
        Exec(db,
             QStringLiteral("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,winCode,Width,Height,winCount,BeiZhu) "
                            "VALUES(:winID,:proID,:winPath,:winCode,:Width,:Height,:winCount,:BeiZhu)"),
             {{"winID", winID}, {"proID", proID}, {"winPath", SaveWinsXml(w.design, keys)},
              {"winCode", w.code}, {"Width", w.design.f_width}, {"Height", w.design.f_height},
              {"winCount", w.count}, {"BeiZhu", w.remark}});
        // Each window type gets one glass line, 140 smaller than the window in each direction.
        Exec(db,
             QStringLiteral("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,flag) "
                            "VALUES(:proID,:winID,1,:length,:width,:blCount,'BL')"),
             {{"proID", proID}, {"winID", winID}, {"length", w.design.f_width - 140},
              {"width", w.design.f_height - 140}, {"blCount", w.count}});
        InsertCutList(db, proID, winID, w, std::exchange(first, false));
    }
}

} // namespace

TGalleryDb::TGalleryDb()
{
    // If the temporary directory could not be made, m_data stays null and IsValid reports false.
    if (!m_dir.isValid())
        return;
    m_data = std::make_unique<TsysData>(m_dir.filePath(QStringLiteral("nuvekMC.mdb")));
    // The fixed clock keeps time-based ids and dates the same on every run.
    m_data->SetClock([] { return QDateTime(QDate(2024, 3, 18), QTime(9, 30, 0)); });
    Exec(*m_data, QStringLiteral("UPDATE wdx_dsgn_SysSet SET cmpName=:n"), {{"n", QStringLiteral("青禾门窗加工厂")}});
    Exec(*m_data, QStringLiteral("UPDATE wdx_dsgn_ProFei SET JGF=35,AZF=20,YSF=5,GLF=8"));
    for (const TProject& p : kSamples)
        InsertProject(p);
    // Runs after the projects are inserted, so InsertWindows can find the newest project.
    InsertLibrary(*m_data);
    // The newest project is the one the main window shots open.
    InsertWindows(*m_data, OpenAllProjects().Value(0, QStringLiteral("proID")));
}
