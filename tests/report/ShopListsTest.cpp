#include "PdfText.h"
#include "ReportFixture.h"
#include "calc/ProjectCosting.h"
#include "optimize/D1Result.h"
#include "optimize/UnitFileOpt.h"
#include "report/ReportKinds.h"
#include "report/ReportRender.h"

#include <QRegularExpression>

namespace {

// A second project beside the sample one: one casement window whose hardware
// set asks for 1.5 handles and 0.125 hinges per casement, cut lines of 1513.25 and 1513.3 mm,
// a pane of 800.25 mm, a processing fee of 30 yuan/m² and a profile plan
// with a piece longer than its stock.
class ShopLists : public ReportFixture {
public:
    static constexpr const char* kOwn = "201612020001";

    static void SetUpTestSuite()
    {
        ReportFixture::SetUpTestSuite();
        if (error.isEmpty())
            error = Seed();
    }

    static bool Exec(const QString& sql, const QVariantMap& params = {})
    {
        data->SetCommonSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            data->SetCommonParam(it.key(), it.value().toString());
        return data->ExecCommon();
    }
    static QString Value(const QString& sql)
    {
        return data->OpenQuery(sql, {{"id", QString::fromLatin1(kOwn)}}).Value(0, 0);
    }
    static QString WinID() { return Value("SELECT winID FROM wdx_dsgn_ProWins WHERE proID=:id"); }

    // The report of the project as pdftotext reads its PDF.
    static QString ReportText(TReportKind kind)
    {
        TReportDoc doc;
        if (BuildReport(kind, kOwn, WinID(), doc) != TReportBuild::Built)
            return {};
        const QString path = dir->filePath(ReportKindInfo(kind).Name + ".pdf");
        QString failure;
        return WriteReportPdf(doc, path, failure) ? PdfText(path) : QString();
    }

private:
    static QString Seed()
    {
        for (const char* item : {"示例平开执手:1.5", "示例平开合页:0.125"}) {
            const QStringList use = QString::fromUtf8(item).split(':');
            if (!Exec("UPDATE wdx_dsgn_wujPt SET wjCount=:count WHERE winGjID=6 AND "
                      "wjID=(SELECT pjID FROM wdx_scm_wujin WHERE pjName=:name)",
                      {{"count", use[1]}, {"name", use[0]}}))
                return "the casement's hardware quantities could not be changed";
        }
        const QString seeded = SeedSampleProject(QString::fromLatin1(kOwn), 1);
        if (!seeded.isEmpty())
            return seeded;
        const QVariantMap ids{{"proID", QString::fromLatin1(kOwn)}, {"winID", WinID()}};
        for (const char* line : {"1513.25,2", "1513.3,1", "1600,1"})
            if (!Exec(QStringLiteral("INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,clCode,clName,length,clCount,Angl1,Angl2) "
                                     "VALUES(:proID,:winID,0,'TX1','测试料',%1,'90°','90°')").arg(line), ids))
                return "the cut lines could not be stored";
        if (!Exec("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,cateType,polPs,flag) "
                  "VALUES(:proID,:winID,(SELECT Min(cateID) FROM wdx_scm_boliCate),800.25,600,1,'1','','BL')", ids)
            || !Exec("UPDATE wdx_dsgn_ProFei SET JGF=30"))
            return "the pane or the fee could not be stored";
        return StorePlan() ? QString() : QStringLiteral("the profile plan could not be stored");
    }

    // 6000 mm stock, kerf 5: three pieces of 1513.25 leave 1450.25, two of
    // 2990 leave 15; the two pieces of 7000 fit no stock.
    static bool StorePlan()
    {
        if (!Exec("DELETE FROM wdx_dsgn_ProXcCut WHERE proID=:proID", {{"proID", QString::fromLatin1(kOwn)}}))
            return false;
        const TD1RawArr raws = {{1, QStringLiteral("型材6米"), {}, 6000, kUnlimitedCount, QStringLiteral("1")}};
        const TD1EleArr eles = {{1, QStringLiteral("短料"), {}, 1513.25, 3},
                                {2, QStringLiteral("中料"), {}, 2990, 2},
                                {3, QStringLiteral("长料"), {}, 7000, 2}};
        TD1Schame schame(2);
        schame[0].PotArr = {{0, 1513.25}, {0, 1513.25}, {0, 1513.25}};
        schame[1].PotArr = {{1, 2990}, {1, 2990}};
        for (TD1Gene& g : schame) {
            g.UseCount = 1;
            g.rawLength = 6000;
            g.RawName = raws[0].Name;
            g.RawDbID = raws[0].DbID;
            for (const TD1Pot& p : g.PotArr)
                g.UseLength += p.Length + 5;
        }
        TD1Result rst = BuildD1Result(raws, schame);
        rst.eleCount = 7;
        rst.eleLength = 3 * 1513.25 + 2 * 2990 + 2 * 7000;
        TD1Prm prm;
        prm.BladeWidth = 5;
        return TD2File::SaveToFileD1(raws, eles, prm, rst, QString::fromLatin1(kOwn), QStringLiteral("TX1"));
    }
};

bool Has(const QString& text, const QString& pattern)
{
    return text.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
}

} // namespace

// Every list a workshop cuts from prints the stored lengths: two lengths
// that differ in the second decimal never print as one.
TEST_F(ShopLists, CutListsPrintEveryStoredDigit)
{
    const struct {
        TReportKind kind;
        bool glass;
    } cases[] = {
        {TReportKind::ProfileList, false}, {TReportKind::ProductionV, true}, {TReportKind::ProductionH, true},
        {TReportKind::Window1, true},      {TReportKind::Window2, true},     {TReportKind::GlassList, true},
    };
    for (const auto& c : cases) {
        const QString text = ReportText(c.kind);
        SCOPED_TRACE(ReportKindInfo(c.kind).Name.toStdString() + "\n" + text.toStdString());
        ASSERT_FALSE(text.isEmpty());
        if (c.kind != TReportKind::GlassList) {
            EXPECT_TRUE(Has(text, "\\b1513\\.25\\b"));
            EXPECT_TRUE(Has(text, "\\b1513\\.3\\b"));
        }
        if (c.glass) {
            EXPECT_TRUE(Has(text, "\\b800\\.25\\b"));
        }
    }
}

// The precision setting decides the decimals of whole lengths.
TEST_F(ShopLists, ProfileListFollowsThePrecisionSetting)
{
    const struct {
        int jqd;
        bool oneDecimal;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE wdx_dsgn_SysSet SET JQD=%1").arg(c.jqd)));
        const QString text = ReportText(TReportKind::ProfileList);
        SCOPED_TRACE(c.jqd);
        EXPECT_EQ(Has(text, "\\b1600\\.0\\b"), c.oneDecimal) << text.toStdString();
        EXPECT_TRUE(Has(text, "\\b1600\\b"));
        EXPECT_TRUE(Has(text, "\\b1513\\.25\\b")) << "never fewer decimals than stored";
    }
    ASSERT_TRUE(Exec("UPDATE wdx_dsgn_SysSet SET JQD=0"));
}

// 1.5 handles per casement: stored, listed and costed as 1.5; no digit of a
// quantity is lost on any list.
TEST_F(ShopLists, FractionalHardwareQuantityIsListedAndCosted)
{
    const QString handle = Value("SELECT pjID FROM wdx_scm_wujin WHERE pjName='示例平开执手'");
    EXPECT_EQ(data->OpenQuery("SELECT pjCount FROM wdx_dsgn_ProPJ WHERE proID=:id AND wjID=:wj",
                              {{"id", QString::fromLatin1(kOwn)}, {"wj", handle}})
                  .Rows(),
              QVector<QStringList>{{"1.5"}});

    const struct {
        TReportKind kind;
        const char* handle;
        const char* hinge;
    } lists[] = {
        {TReportKind::HardwareList, "示例平开执手.*\\s1\\.5\\s*$", "示例平开合页.*\\s0\\.125\\s*$"},
        {TReportKind::SummaryByMat2, "示例平开执手.*\\s1\\.5把", "示例平开合页.*\\s0\\.125副"},
        {TReportKind::Window1, "示例平开执手.*\\s1\\.5把", "示例平开合页.*\\s0\\.125副"},
    };
    for (const auto& l : lists) {
        const QString text = ReportText(l.kind);
        SCOPED_TRACE(ReportKindInfo(l.kind).Name.toStdString() + "\n" + text.toStdString());
        EXPECT_TRUE(Has(text, l.handle));
        EXPECT_TRUE(Has(text, l.hinge));
    }

    const double others = Value("SELECT SUM(p.pjCount*w.price) FROM wdx_dsgn_ProPJ p, wdx_scm_wujin w "
                                "WHERE p.wjID=w.pjID AND p.proID=:id AND w.pjName<>'示例平开执手'")
                              .toDouble();
    EXPECT_NEAR(CalFeiYong(QString::fromLatin1(kOwn)).HardwareCost - others, 1.5 * 18.0, 1e-9);
}

// The fee subtotal of the main window's statistics has its own row, before
// the project total: 30 yuan/m² over 1.5 m × 1.4 m.
TEST_F(ShopLists, CostingShowsTheFeeSubtotalBeforeTheTotal)
{
    const QString text = ReportText(TReportKind::Costing);
    const QRegularExpressionMatch fees = QRegularExpression("费用总计\\s+63\\.00\\b").match(text);
    ASSERT_TRUE(fees.hasMatch()) << text.toStdString();
    EXPECT_GT(text.indexOf("工程总价"), fees.capturedStart());
}

// The stored plan shows what was not cut and the offcut of every pattern;
// offcuts long enough to keep are listed with their stock.
TEST_F(ShopLists, ProfilePlanShowsUncutPiecesAndOffcuts)
{
    const QString text = ReportText(TReportKind::ProfilePlans);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(Has(text, "未下料"));
    EXPECT_TRUE(Has(text, "长料\\s+7000\\.0\\s+2\\b"));
    EXPECT_FALSE(Has(text, "短料\\s+1513") || Has(text, "中料\\s+2990")) << "cut pieces are not uncut";
    EXPECT_TRUE(Has(text, "1513\\.25×3\\s+1450\\.25\\b"));
    EXPECT_TRUE(Has(text, "2990\\.0×2\\s+15\\.0\\b"));
    EXPECT_TRUE(Has(text, "余料 型材6米\\s+1450\\.25\\s+1\\b"));
}
