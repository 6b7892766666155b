/*
 * Seeds a new database with a sample project. TWorkspaceWriter::Run resolves two series and two
 * frame templates, then builds six window designs in memory. It then stores the project and its
 * windows, runs the profile and glass optimizers on them, and adds the single-window designs to
 * the library. Every failure is raised as a TSeedError or std::exception, which
 * SeedSampleWorkspace turns into the returned error text; success gives an empty string.
 * WithSampleProject chains all of this after another seeder on the creation connection.
 */
#include "report/SampleProjectSeed.h"

#include "calc/WinStore.h"
#include "data/BLL.h"
#include "design/SampleData.h"
#include "optimize/D1Ga.h"
#include "optimize/ProjectRunInput.h"
#include "optimize/RunPlans.h"
#include "optimize/UnitD2Rect.h"
#include "report/SampleWindowParts.h"
#include "storage/DocNumber.h"
#include "storage/WinSave.h"

#include <exception>
#include <functional>

namespace {

// Raised while seeding and turned into the seeder's error text.
struct TSeedError {
    QString text;
};

// The optimizer runs of a new database: repeatable and short, so creating
// it stays quick; the user optimizes again with the settings' effort.
constexpr quint32 kPlanSeed = 1;
constexpr int kPlanGenerations = 5;

// First cell of the query, read through the result's Value accessor.
QString Value(const QString& sql, const QVariantMap& params = {})
{
    return SysData().OpenQuery(sql, params).Value(0, 0);
}

// Lowest template id with exactly that name; empty when no template has it.
QString TemplateId(const QString& name)
{
    return Value(QStringLiteral("SELECT Min(GJID) FROM wdx_dsgn_Tkdy WHERE GJName=:n"), {{QStringLiteral("n"), name}});
}

// One window type of the project. Code and count go to the window row, name goes to its note and
// library entry, and design is the stored window set.
struct TSampleType {
    QString code;
    int count;
    QString name;
    TWins design;
};

// Holds the keys by reference, so the caller's keys must outlive Run.
class TWorkspaceWriter {
public:
    explicit TWorkspaceWriter(const CipherKeys& keys) : m_keys(keys) {}

    void Run()
    {
        // The lowest series id is used for every type but the sliding one, which takes the
        // highest; with a single series both are the same. m_sliding needs no check, because it is
        // empty only when m_casement is.
        m_casement = Value(QStringLiteral("SELECT Min(cateID) FROM wdx_scm_xclb"));
        m_sliding = Value(QStringLiteral("SELECT Max(cateID) FROM wdx_scm_xclb"));
        m_rectangle = TemplateId(QStringLiteral("矩形"));
        m_arch = TemplateId(QStringLiteral("半圆拱顶"));
        if (m_casement.isEmpty() || m_rectangle.isEmpty() || m_arch.isEmpty())
            throw TSeedError{QStringLiteral("the sample project needs the sample series and the built-in frame templates")};

        // All six designs are built before StoreProject, so a failing build throws before the
        // project row exists.
        const QVector<TSampleType> types = {
            {QStringLiteral("GC1"), 4, QStringLiteral("固定窗"), Single(Fixed(m_casement, 900, 1200))},
            {QStringLiteral("PC1"), 6, QStringLiteral("平开窗"), Single(Casement(m_casement, 1200, 1500))},
            {QStringLiteral("TC1"), 8, QStringLiteral("推拉窗"), Single(Sliding(m_sliding, 1800, 1500))},
            {QStringLiteral("LC1"), 3, QStringLiteral("带亮子平开窗"), Single(Transom(m_casement, 1200, 1800))},
            {QStringLiteral("YC1"), 2, QStringLiteral("半圆拱顶窗"), Single(Arched(m_casement, 1200, 1800))},
            {QStringLiteral("ZC1"), 2, QStringLiteral("组合窗"), Coupled(m_casement, 2400, 1500)},
        };
        const QString proID = StoreProject();
        const QString set = Value(QStringLiteral("SELECT Min(fjID) FROM wdx_dsgn_wujPtCate"));
        for (int i = 0; i < types.size(); ++i)
            StoreWindow(proID, types[i], set, i);
        // RunPlans comes after every window is stored, because it reads the project's profile
        // stocks and glass categories.
        RunPlans(proID);
        // Only single-window designs go to the library, so the coupled ZC1, which holds two
        // windows, is skipped.
        for (const TSampleType& t : types)
            if (t.design.f_wins.size() == 1)
                StoreInLibrary(t);
    }

private:
    static void Require(bool done, const QString& what)
    {
        if (!done)
            throw TSeedError{QStringLiteral("the sample window '%1' could not be built").arg(what)};
    }

    static TWins Single(TWindoor win) { return WrapWindoor(std::move(win)); }

    TWindoor Rectangle(const QString& xlID, double w, double h) const
    {
        TWindoor win;
        Require(FrameSampleWindow(win, xlID, m_rectangle, MakeRectRegion(0, 0, w, h), w, h), QStringLiteral("frame"));
        return win;
    }

    static void Fill(TWindoor& win, const QString& xlID, TShanType type, double x, double y)
    {
        // A negative region stops before AddSampleGroup, because && short-circuits.
        const int region = SampleRegionAt(win, x, y);
        Require(region >= 0 && AddSampleGroup(win, type, region, xlID), QStringLiteral("sash group"));
    }

    static void Mullion(TWindoor& win, const QString& xlID, TPointF a, TPointF b, TPointF inside)
    {
        // The region passed is the one containing `inside`, looked up after any earlier mullions
        // have split the frame.
        Require(AddSampleMullion(win, xlID, a, b, SampleRegionAt(win, inside.X, inside.Y)), QStringLiteral("mullion"));
    }

    TWindoor Fixed(const QString& xlID, double w, double h) const
    {
        TWindoor win = Rectangle(xlID, w, h);
        Fill(win, xlID, GD, w / 2, h / 2);
        return win;
    }

    // An opening sash beside fixed glazing.
    TWindoor Casement(const QString& xlID, double w, double h) const
    {
        // For a width of 1200, the mullion sits at 600, the casement is filled at x 300 and the
        // fixed glazing at x 900.
        TWindoor win = Rectangle(xlID, w, h);
        Mullion(win, xlID, {w / 2, 0}, {w / 2, h}, {w / 2, h / 2});
        Fill(win, xlID, LPK, w / 4, h / 2);
        Fill(win, xlID, GD, w * 3 / 4, h / 2);
        return win;
    }

    TWindoor Sliding(const QString& xlID, double w, double h) const
    {
        TWindoor win = Rectangle(xlID, w, h);
        Fill(win, xlID, TL2, w / 2, h / 2);
        return win;
    }

    // Fixed glazing over two casements.
    TWindoor Transom(const QString& xlID, double w, double h) const
    {
        // The transom bar lies a quarter of the way down, at 450 for h = 1800. The horizontal bar
        // goes first, so the vertical one is added only inside the lower region, found at (600,
        // 1125) for w = 1200.
        const double y = h / 4;
        TWindoor win = Rectangle(xlID, w, h);
        Mullion(win, xlID, {0, y}, {w, y}, {w / 2, h / 2});
        Mullion(win, xlID, {w / 2, y}, {w / 2, h}, {w / 2, (y + h) / 2});
        Fill(win, xlID, GD, w / 2, y / 2);
        Fill(win, xlID, LPK, w / 4, (y + h) / 2);
        Fill(win, xlID, RPK, w * 3 / 4, (y + h) / 2);
        return win;
    }

    // A half-round fanlight on the spring-line mullion over a casement.
    TWindoor Arched(const QString& xlID, double w, double h) const
    {
        // The spring line is at half the width, which is also the arc's radius. The four-sided
        // outline needs at least four frame bars in FrameSampleWindow.
        const double spring = w / 2;
        TRegion outline = {MakeLine(0, spring, 0, h), MakeLine(0, h, w, h), MakeLine(w, h, w, spring),
                           MakeArcLine({w, spring}, {0, spring}, spring, true)};
        TWindoor win;
        Require(FrameSampleWindow(win, xlID, m_arch, outline, w, h), QStringLiteral("arched frame"));
        Mullion(win, xlID, {0, spring}, {w, spring}, {w / 2, h / 2});
        Fill(win, xlID, GD, w / 2, spring / 2);
        Fill(win, xlID, LPK, w / 2, (spring + h) / 2);
        return win;
    }

    // Fixed glazing and a casement window side by side on a coupling bar.
    TWins Coupled(const QString& xlID, double w, double h) const
    {
        const TXC coupling = SampleCoupling(xlID);
        // An entry id of "-1" means the series has no default coupling scheme.
        Require(coupling.ID != QLatin1String("-1"), QStringLiteral("coupling bar"));
        TWins wins;
        wins.f_endX = wins.f_width = w;
        wins.f_endY = wins.f_height = h;
        wins.Add({false, 0, 0, w, h});
        wins.SelRect(w / 2, h / 2);
        wins.AddVPjl(coupling, w / 2, h / 2);
        // Each window gets half of the width the bar leaves; with a 30-wide bar, 2400 gives 1185
        // per window.
        const double half = (w - coupling.Width) / 2;
        for (int rect : {0, 1}) {
            TWindoor win = rect == 0 ? Fixed(xlID, half, h) : Casement(xlID, half, h);
            win.f_Index = rect;
            // Before AddWin, selects the left or right part at its quarter point; f_Index follows
            // the same 0/1 order.
            wins.SelRect(rect == 0 ? w / 4 : w * 3 / 4, h / 2);
            wins.AddWin(std::move(win));
        }
        return wins;
    }

    QString StoreProject() const
    {
        TsysData& db = SysData();
        // Takes a free id from the project table; the start date is today's date as ISO text.
        const QString proID = db.GetFreeTimeId(QStringLiteral("wdx_Project"), QStringLiteral("proID"));
        db.SetCommonSql(QStringLiteral("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt) "
                                       "VALUES(:proID,:proCode,:proName,:custName,:begDt)"));
        db.SetCommonParam(QStringLiteral("proID"), proID);
        db.SetCommonParam(QStringLiteral("proCode"), QStringLiteral("SL-001"));
        db.SetCommonParam(QStringLiteral("proName"), QStringLiteral("示例工程"));
        db.SetCommonParam(QStringLiteral("custName"), QStringLiteral("示例客户"));
        db.SetCommonParam(QStringLiteral("begDt"), db.Now().date().toString(Qt::ISODate));
        if (!db.ExecCommon())
            throw TSeedError{QStringLiteral("the sample project could not be stored")};
        return proID;
    }

    void StoreWindow(const QString& proID, const TSampleType& type, const QString& set, int index) const
    {
        // Works on a copy, so the hardware set id is set only on the stored copy and type.design
        // stays as built for StoreInLibrary.
        TWins wins = type.design;
        wins.f_pjID = set;
        TProjectWinRow row;
        row.proID = proID;
        row.winPath = SaveWinsXml(wins, m_keys);
        // The series is read from the first window, which is the fixed half in the coupled design.
        row.xlID = wins.f_wins.front()->f_XlID;
        row.chjID = GetSeriesSupplierId(row.xlID);
        row.xlName = GetSeriesName(row.xlID);
        row.winCode = type.code;
        row.winCount = QString::number(type.count);
        row.Width = QString::number(wins.f_width);
        row.Height = QString::number(wins.f_height);
        row.BeiZhu = type.name;
        if (InsertProjectWin(wins, row, QString::number(index)).isEmpty())
            throw TSeedError{QStringLiteral("the sample window %1 could not be stored").arg(type.code)};
    }

    static void Check(TPlanOutcome outcome, const QString& item)
    {
        // Only Failed throws; any other outcome counts as stored.
        if (outcome == TPlanOutcome::Failed)
            throw TSeedError{QStringLiteral("the sample plan of %1 could not be stored").arg(item)};
    }

    // Every profile code and glass category of the project, as a run of the
    // optimization forms would go through them.
    static void RunPlans(const QString& proID)
    {
        // Kerf comes from the blade setting, formatted and read back; an unreadable value becomes
        // 0.
        const std::optional<double> kerf = ReadKerf(FormatDocReal(GetSysSet().Blade));
        TRunPlans profiles(TRunPlans::TKind::Profile, proID);
        for (const TProfileStock& stock : ProjectProfileStocks(proID)) {
            const TProfileJob job = MakeProfileJob(stock, ProjectProfileSizes(proID, stock.code), kerf.value_or(0),
                                                   kPlanGenerations, kNoKindLimit);
            TD1Ga ga(job.rawArr, job.eleArr, job.prm);
            // The fixed seed makes every new database get the same plans.
            ga.SetSeed(kPlanSeed);
            ga.Run();
            Check(profiles.StoreProfile(job, ga), stock.code);
        }
        TRunPlans glass(TRunPlans::TKind::Glass, proID);
        const TD2RPrm prm = GlassRunPrm(kPlanGenerations, 0);
        for (const TGlassCategory& category : ProjectGlassCategories(proID)) {
            const QVector<TGlassSheet> sheets = GlassSheets(category.id);
            // Categories with no stock sheets are skipped instead of failing.
            if (sheets.isEmpty())
                continue;
            const TGlassJob job = MakeGlassJob(category, sheets, ProjectGlassPanes(proID, category.id), prm);
            TD2Rect rect(job.rawArr, job.eleArr, job.prm);
            rect.SetSeed(kPlanSeed);
            rect.Run();
            Check(glass.StoreGlass(job, rect), category.name);
        }
    }

    // Under its series, with the frame template it was built on as stored.
    void StoreInLibrary(const TSampleType& type) const
    {
        const TWindoor& win = *type.design.f_wins.front();
        // Frame path of the template id recorded in the window; empty if that id has no row.
        const QString frame = Value(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=:id"),
                                    {{QStringLiteral("id"), win.f_wkID}});
        if (InsertLibraryWin(SaveWinsXml(type.design, m_keys), frame, type.name, win.f_XlID).isEmpty())
            throw TSeedError{QStringLiteral("the library window %1 could not be stored").arg(type.name)};
    }

    const CipherKeys& m_keys;
    QString m_casement, m_sliding; // series
    QString m_rectangle, m_arch;   // frame templates
};

} // namespace

QString SeedSampleWorkspace(const CipherKeys& keys)
{
    // Both the writer's own errors and any std::exception become the returned text.
    try {
        TWorkspaceWriter(keys).Run();
    } catch (const TSeedError& e) {
        return e.text;
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

TsysData::Seeder WithSampleProject(TsysData::Seeder first)
{
    // Per the header, `first` runs before this lambda. The local data module stays in scope for
    // the whole SeedSampleWorkspace call.
    return SeedAfter(std::move(first), [](QSqlDatabase& db, const CipherKeys& keys) {
        // The store operations write through a data module on the creation connection.
        TsysData data(db, nullptr);
        return SeedSampleWorkspace(keys);
    });
}
