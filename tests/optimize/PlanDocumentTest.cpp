/*
 * Unit tests of the plan documents for profile and glass plans. ProfilePlanText and GlassPlanText
 * turn parameters, stock, pieces and result into text, and ReadProfilePlan and ReadGlassPlan parse
 * that text back into the lists they are given. Each fixture holds a hand-built plan together with
 * the exact document it must produce: writing is compared byte for byte, reading is checked field
 * by field, and odd characters must survive the round trip. The last tests cover the summary rows,
 * ProfilePlanRow and GlassPlanRow, and the rule ReplacesStoredPlan that decides whether a new plan
 * replaces a stored one.
 */
#include "OptTestSupport.h"
#include "optimize/D1Result.h"
#include "optimize/UnitFileOpt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ::PrintTo;

// A profile plan of two bars: 2997.5 twice on one, 800 on the other; a
// second 800 is left uncut, so required and cut totals differ.
struct ProfilePlan : testing::Test {
    // The unlimited stock count is written as RC 99999999 in the document.
    TD1RawArr raws{{7, "XC-1", {}, 6000, kUnlimitedCount, "XC-1"}};
    TD1EleArr eles{{7, "XC-1", {}, 2997.5, 2}, {9, "XC-1", {}, 800, 2}};
    // The document expects BladeWidth 5 with Priority 1, MaxCutCate 1000 and BS 100, so these are
    // the values LinearPrm(5) writes.
    TD1Prm prm = LinearPrm(5);
    TD1Result rst;

    ProfilePlan()
    {
        // Required length is 2 × 2997.5 + 2 × 800 = 7595 over 4 pieces; cut length is 2 × 2997.5 +
        // 800 = 6795 over 3, and two 6000 bars give 12000, so 6795 / 12000 = 56.625 % is written
        // as 56.63.
        rst.eleLength = 7595;
        rst.eleCount = 4;
        rst.CutLength = 6795;
        rst.CutCount = 3;
        rst.rawUseLength = 12000;
        rst.rawUseCount = 2;
        rst.UtiRate = "56.63";
        rst.RawUseList = {{7, "XC-1", {}, 6000, 2}};
        // Used length includes one 5 mm kerf per piece: 2997.5 × 2 + 10 = 6005 and 800 + 5 = 805.
        // Piece entries refer to the element list by index, 0 for 2997.5 and 1 for 800.
        rst.GeneArr = {{0, 6000, "XC-1", "XC-1", 6005, 1, {{0, 2997.5}, {0, 2997.5}}},
                       {0, 6000, "XC-1", "XC-1", 805, 1, {{1, 800}}}};
    }

    static QString Document()
    {
        // The profile document puts each element on its own line with CRLF endings, unlike the
        // single-line glass document.
        return QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "<CTPL BladeWidth=\"5\" Priority=\"1\" MaxCutCate=\"1000\" BS=\"100\" eleLength=\"7595\" eleCount=\"4\" "
            "CutLength=\"6795\" CutCount=\"3\" rawUseLength=\"12000\" rawUseCount=\"2\" UtiRate=\"56.63\">\r\n"
            "<RLST>\r\n"
            "<RW XH=\"7\" RN=\"XC-1\" DM=\"\" RL=\"6000\" RC=\"99999999\" DBID=\"XC-1\"/>\r\n"
            "</RLST>\r\n"
            "<ELST>\r\n"
            "<ELE XH=\"7\" EN=\"XC-1\" DM=\"\" EL=\"2997.5\" EC=\"2\"/>\r\n"
            "<ELE XH=\"9\" EN=\"XC-1\" DM=\"\" EL=\"800\" EC=\"2\"/>\r\n"
            "</ELST>\r\n"
            "<RUS>\r\n"
            "<RU XH=\"7\" RN=\"XC-1\" DM=\"\" RL=\"6000\" UC=\"2\"/>\r\n"
            "</RUS>\r\n"
            "<FYS>\r\n"
            "<FPB RI=\"0\" RN=\"XC-1\" RL=\"6000\" RC=\"1\" DBID=\"XC-1\" UL=\"6005\">\r\n"
            "<ELS>\r\n"
            "<EL EI=\"0\" EL=\"2997.5\"/>\r\n"
            "<EL EI=\"0\" EL=\"2997.5\"/>\r\n"
            "</ELS>\r\n"
            "</FPB>\r\n"
            "<FPB RI=\"0\" RN=\"XC-1\" RL=\"6000\" RC=\"1\" DBID=\"XC-1\" UL=\"805\">\r\n"
            "<ELS>\r\n"
            "<EL EI=\"1\" EL=\"800\"/>\r\n"
            "</ELS>\r\n"
            "</FPB>\r\n"
            "</FYS>\r\n"
            "</CTPL>\r\n");
    }
};

TEST_F(ProfilePlan, IsWrittenLineByLine)
{
    // Exact equality pins attribute order, number formatting and line endings.
    EXPECT_EQ(ProfilePlanText(raws, eles, prm, rst), Document());
}

TEST_F(ProfilePlan, ReadsBackWithSerialNumbersGivenByPosition)
{
    TD1RawArr readRaws;
    TD1EleArr readEles;
    TD1Prm readPrm;
    readPrm.Priority = TD1Priority::D1Cut; // not stored, so it stays
    TD1Result readRst;
    ASSERT_TRUE(ReadProfilePlan(Document(), readRaws, readEles, readPrm, readRst));

    // The reader numbers rows by position from 1, so the written XH 7 and 9 come back as 1 and 2.
    raws[0].XH = 1;
    eles[0].XH = 1;
    eles[1].XH = 2;
    EXPECT_EQ(readRaws, raws);
    EXPECT_EQ(readEles, eles);
    EXPECT_EQ(readPrm.BladeWidth, 5);
    EXPECT_EQ(readPrm.BinSize, 100);
    EXPECT_EQ(readPrm.MaxCutCate, 1000);
    EXPECT_EQ(readPrm.Priority, TD1Priority::D1Cut);
    EXPECT_EQ(readRst.eleLength, rst.eleLength);
    EXPECT_EQ(readRst.eleCount, rst.eleCount);
    EXPECT_EQ(readRst.CutLength, rst.CutLength);
    EXPECT_EQ(readRst.CutCount, rst.CutCount);
    EXPECT_EQ(readRst.rawUseLength, rst.rawUseLength);
    EXPECT_EQ(readRst.rawUseCount, rst.rawUseCount);
    EXPECT_EQ(readRst.UtiRate, rst.UtiRate);
    EXPECT_EQ(readRst.RawUseList, rst.RawUseList); // usage lines keep their stored XH
    EXPECT_EQ(readRst.GeneArr, rst.GeneArr);
}

TEST_F(ProfilePlan, ReadingAppendsToTheGivenLists)
{
    // A row already in the list stays first, and the read row still gets XH 1, so numbering does
    // not continue from the list's size.
    TD1RawArr readRaws{Bar(4000)};
    TD1EleArr readEles;
    TD1Result readRst;
    ASSERT_TRUE(ReadProfilePlan(Document(), readRaws, readEles, prm, readRst));
    ASSERT_EQ(readRaws.size(), 2);
    EXPECT_EQ(readRaws[0].Length, 4000);
    EXPECT_EQ(readRaws[1].XH, 1);
}

TEST_F(ProfilePlan, SpecialCharactersInNamesSurviveTheDocument)
{
    // Quotes, angle brackets, an ampersand, an apostrophe, CR, LF and a tab all need escaping in
    // an attribute, or they break it or get normalised by the parser.
    const QString name = QStringLiteral("窗\"1\" <A&B> 'x'\r\n\ty");
    raws[0].Name = name;
    eles[1].Name = name;
    rst.GeneArr[0].RawDbID = name;
    const QString text = ProfilePlanText(raws, eles, prm, rst);
    TD1RawArr readRaws;
    TD1EleArr readEles;
    TD1Result readRst;
    ASSERT_TRUE(ReadProfilePlan(text, readRaws, readEles, prm, readRst));
    EXPECT_EQ(readRaws[0].Name, name);
    EXPECT_EQ(readEles[1].Name, name);
    EXPECT_EQ(readRst.GeneArr[0].RawDbID, name);
}

// Names and remarks come from the libraries and may hold any character,
// even those XML 1.0 cannot carry.
QString WithControl(char16_t c)
{
    // Wrapping the character between two letters keeps it from sitting at either end, where
    // trimming could drop it unnoticed.
    return QStringLiteral("a") + QChar(c) + QStringLiteral("b");
}

TEST_F(ProfilePlan, ControlCharactersInTextsComeBack)
{
    // All 32 C0 control characters are tried, NUL included. XML 1.0 allows only tab, LF and CR
    // among them, so the writer must encode the rest in a form the reader undoes.
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString s = WithControl(c);
        raws[0].Name = raws[0].Demo = raws[0].DbID = s;
        eles[0].Name = eles[1].Demo = s;
        rst.RawUseList[0].Name = rst.RawUseList[0].Demo = s;
        rst.GeneArr[1].RawName = rst.GeneArr[1].RawDbID = s;
        TD1RawArr readRaws;
        TD1EleArr readEles;
        TD1Prm readPrm;
        TD1Result readRst;
        ASSERT_TRUE(ReadProfilePlan(ProfilePlanText(raws, eles, prm, rst), readRaws, readEles, readPrm, readRst))
            << "U+" << int(c);
        ASSERT_EQ(readRaws.size(), 1);
        ASSERT_EQ(readEles.size(), 2);
        EXPECT_EQ(readRaws[0].Name, s);
        EXPECT_EQ(readRaws[0].Demo, s);
        EXPECT_EQ(readRaws[0].DbID, s);
        EXPECT_EQ(readEles[0].Name, s);
        EXPECT_EQ(readEles[1].Demo, s);
        // value() gives a default item when the list is short, so a lost entry fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(readRst.RawUseList.value(0), rst.RawUseList[0]);
        EXPECT_EQ(readRst.GeneArr.value(1), rst.GeneArr[1]);
    }
}

TEST_F(ProfilePlan, TextThatIsNotAPlanChangesNothing)
{
    // The inputs are an empty text, an unclosed root, a wrong root, and a valid document cut off
    // after 200 characters.
    const QString texts[] = {QString(), QStringLiteral("<CTPL><RLST>"), QStringLiteral("<OTHER/>"),
                             Document().left(200)};
    for (const QString& text : texts) {
        TD1RawArr readRaws{Bar(4000)};
        TD1EleArr readEles;
        TD1Prm readPrm = LinearPrm(3);
        TD1Result readRst;
        EXPECT_FALSE(ReadProfilePlan(text, readRaws, readEles, readPrm, readRst)) << qPrintable(text);
        // On failure the outputs must be exactly as they were given: the preset stock row stays,
        // no piece is added, the parameters stay, and the result keeps its default rate.
        EXPECT_EQ(readRaws, TD1RawArr{Bar(4000)});
        EXPECT_TRUE(readEles.isEmpty());
        EXPECT_EQ(readPrm, LinearPrm(3));
        EXPECT_EQ(readRst.UtiRate, QStringLiteral("0"));
    }
}

// A glass plan of one sheet with two panes, the second turned.
struct GlassPlan : testing::Test {
    TD2RRawArr raws{Sheet(2440, 3660)};
    TD2REleArr eles{Pane(1000, 500, 2)};
    TD2RPrm prm = SheetPrm();
    TD2RSchame schame;

    GlassPlan()
    {
        raws[0].XH = 4;
        eles[0].XH = 6;
        TD2RGene g;
        g.RawIndex = 0;
        g.RawDbID = "7";
        g.RawName = "5mm";
        g.RawPrice = 1;
        g.RawLength = 2440;
        g.RawWidth = 3660;
        g.RawCount = 1;
        // Both placements come from pane row XH 6; the second sits at x 1000 with length and width
        // swapped, 500 × 1000.
        g.EleList = {{0, 6, "C1", {}, 0, 0, 1000, 500}, {0, 6, "C1", {}, 1000, 0, 500, 1000}};
        g.RectArr = {{1500, 0, 940, 1000}, {987.74, 1000.5, 12.26, 2659.44}};
        // Two panes of 1000 × 500 give 1,000,000 mm².
        g.EleArea = 1000000;
        g.maxBin = 1306360;
        schame = {g};
    }

    static QString Document()
    {
        // Leftover rectangles are written with one decimal, 940.0 and 12.3 for instance, while
        // positions keep their full value, such as 987.74.
        return QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
            "<CTPL BladeWidth=\"0\" Priority=\"1\" FirstCut=\"1\" LayStyle=\"1\" EdgL=\"0\" EdgR=\"0\" EdgT=\"0\" "
            "EdgB=\"0\" BinL=\"100\" BinW=\"100\" wucha=\"0\">"
            "<RLST><RW XH=\"4\" RN=\"5mm\" DM=\"\" RL=\"2440\" RW=\"3660\" RC=\"99999999\" PRC=\"1\" PRI=\"0\" "
            "DBID=\"7\"/></RLST>"
            "<ELST><ELE XH=\"6\" EN=\"C1\" DM=\"\" EL=\"1000\" EW=\"500\" EC=\"2\" XZ=\"1\"/></ELST>"
            "<FYS><FPB RI=\"0\" RN=\"5mm\" RL=\"2440\" RW=\"3660\" RC=\"1\" EA=\"1000000\" MB=\"1306360\" DBID=\"7\" "
            "PRC=\"1\">"
            "<ELS><EL EI=\"0\" XH=\"6\" EN=\"C1\" DM=\"\" PX=\"0\" PY=\"0\" EL=\"1000\" EW=\"500\"/>"
            "<EL EI=\"0\" XH=\"6\" EN=\"C1\" DM=\"\" PX=\"1000\" PY=\"0\" EL=\"500\" EW=\"1000\"/></ELS>"
            "<RCTLST><RCT PX=\"1500\" PY=\"0\" RL=\"940.0\" RW=\"1000.0\" />"
            "<RCT PX=\"987.74\" PY=\"1000.5\" RL=\"12.3\" RW=\"2659.4\" /></RCTLST></FPB></FYS></CTPL>");
    }
};

TEST_F(GlassPlan, IsWrittenAsOneLine)
{
    EXPECT_EQ(GlassPlanText(raws, eles, prm, schame), Document());
}

TEST_F(GlassPlan, ReadsBackWithSerialNumbersGivenByPosition)
{
    TD2RRawArr readRaws;
    TD2REleArr readEles;
    TD2RPrm readPrm;
    readPrm.OptTime = 60; // not stored, so it stays
    TD2RSchame readSchame;
    ASSERT_TRUE(ReadGlassPlan(Document(), readRaws, readEles, readPrm, readSchame));

    raws[0].XH = 1;
    eles[0].XH = 1;
    EXPECT_EQ(readRaws, raws);
    EXPECT_EQ(readEles, eles);
    prm.OptTime = 60;
    // Once OptTime is copied over, the whole parameter set must match, so every other field is
    // read from the document.
    EXPECT_EQ(readPrm, prm);
    // Unfilled rectangles come back with the one decimal they were written with.
    schame[0].RectArr[1].Length = 12.3;
    schame[0].RectArr[1].Width = 2659.4;
    EXPECT_EQ(readSchame, schame);
}

TEST_F(GlassPlan, ControlCharactersInTextsComeBack)
{
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString s = WithControl(c);
        raws[0].Name = raws[0].Demo = raws[0].DbID = s;
        eles[0].Name = eles[0].Demo = s;
        schame[0].RawName = schame[0].RawDbID = s;
        schame[0].EleList[1].Name = schame[0].EleList[1].Demo = s;
        TD2RRawArr readRaws;
        TD2REleArr readEles;
        TD2RPrm readPrm;
        TD2RSchame readSchame;
        ASSERT_TRUE(ReadGlassPlan(GlassPlanText(raws, eles, prm, schame), readRaws, readEles, readPrm, readSchame))
            << "U+" << int(c);
        ASSERT_EQ(readRaws.size(), 1);
        ASSERT_EQ(readEles.size(), 1);
        ASSERT_EQ(readSchame.size(), 1);
        EXPECT_EQ(readRaws[0].Name, s);
        EXPECT_EQ(readRaws[0].Demo, s);
        EXPECT_EQ(readRaws[0].DbID, s);
        EXPECT_EQ(readEles[0].Name, s);
        EXPECT_EQ(readEles[0].Demo, s);
        EXPECT_EQ(readSchame[0].RawName, s);
        EXPECT_EQ(readSchame[0].RawDbID, s);
        ASSERT_EQ(readSchame[0].EleList.size(), 2);
        EXPECT_EQ(readSchame[0].EleList[1].Name, s);
        EXPECT_EQ(readSchame[0].EleList[1].Demo, s);
    }
}

TEST_F(GlassPlan, ReadsEveryParameter)
{
    prm.BladeWidth = 2.5;
    prm.Priority = TD2RPriority::Price;
    prm.FirstCut = TD2RFirstCut::HD;
    prm.LayStyle = TD2RLayStyle::regular;
    // Edg {1, 2, 3, 4} appears as EdgT 1, EdgB 2, EdgL 3, EdgR 4, so the brace order differs from
    // the attribute order.
    prm.Edg = {1, 2, 3, 4};
    prm.Bin = {150, 120};
    prm.wucha = 2;
    // Distinct values, so that a field written under another field's name shows.
    EXPECT_TRUE(GlassPlanText(raws, eles, prm, schame)
                    .startsWith("<?xml version=\"1.0\" encoding=\"gb2312\"?>"
                                "<CTPL BladeWidth=\"2.5\" Priority=\"3\" FirstCut=\"2\" LayStyle=\"1\" EdgL=\"3\" "
                                  "EdgR=\"4\" EdgT=\"1\" EdgB=\"2\" BinL=\"150\" BinW=\"120\" wucha=\"2\"><RLST>"));
    TD2RRawArr readRaws;
    TD2REleArr readEles;
    TD2RPrm readPrm = SheetPrm(); // OptTime is not stored
    // Starting from a different LayStyle makes a reader that skips that attribute fail the
    // comparison.
    readPrm.LayStyle = TD2RLayStyle::VStrip;
    TD2RSchame readSchame;
    ASSERT_TRUE(ReadGlassPlan(GlassPlanText(raws, eles, prm, schame), readRaws, readEles, readPrm, readSchame));
    EXPECT_EQ(readPrm, prm);
}

struct DigitCase {
    const char* name;
    const char* priority; // replaces Priority="1"; empty drops the attribute
    TD2RPriority read;
};

class GlassPlanPriority : public testing::TestWithParam<DigitCase> {};

// Priority digits 1 to 3 are read; any other value, or no attribute at all, leaves the field as it
// was.
TEST_P(GlassPlanPriority, DigitsOneToThreeAreReadOthersLeaveTheField)
{
    QString text = GlassPlan::Document();
    // The pattern includes the trailing space, so an empty replacement removes the attribute
    // cleanly.
    text.replace(QStringLiteral("Priority=\"1\" "), QString::fromLatin1(GetParam().priority));
    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RPrm readPrm;
    // Cut is the preset value that the unread cases must leave in place.
    readPrm.Priority = TD2RPriority::Cut;
    TD2RSchame schame;
    ASSERT_TRUE(ReadGlassPlan(text, raws, eles, readPrm, schame));
    EXPECT_EQ(readPrm.Priority, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlassPlanPriority,
                         testing::Values(DigitCase{"Uti", "Priority=\"1\" ", TD2RPriority::Uti},
                                         DigitCase{"Price", "Priority=\"3\" ", TD2RPriority::Price},
                                         DigitCase{"OtherDigit", "Priority=\"4\" ", TD2RPriority::Cut},
                                         DigitCase{"NotADigit", "Priority=\"x\" ", TD2RPriority::Cut},
                                         DigitCase{"Missing", "", TD2RPriority::Cut}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlanRows, CarryUtilisationAndPatternCount)
{
    TD1Result rst;
    rst.UtiRate = "56.63";
    rst.GeneArr.resize(2);
    // uli is the stored rate parsed as a number, and cutC is the number of patterns, not of bars.
    EXPECT_EQ(ProfilePlanRow(rst).uli, 56.63);
    EXPECT_EQ(ProfilePlanRow(rst).cutC, 2);
    EXPECT_EQ(ProfilePlanRow(TD1Result()).uli, 0);

    TD2RGene g;
    g.RawLength = 2440;
    g.RawWidth = 3660;
    g.RawCount = 2;
    g.EleArea = 1000000; // 2 of 17.8608 square metres: 11.1977 %
    // The rate is rounded to one decimal, 11.1977 becoming 11.2, and cutC counts the 2 layouts
    // rather than the 4 sheets they use.
    EXPECT_EQ(GlassPlanRow({g, g}).uli, 11.2);
    EXPECT_EQ(GlassPlanRow({g, g}).cutC, 2);
    EXPECT_EQ(GlassPlanRow({}).uli, 0);
}

// Totals beyond the double range have no rate; the rows and the plan
// still carry a number.
TEST(PlanRows, UtilisationIsAFiniteNumberWhateverTheTotals)
{
    constexpr double kHuge = 1e308;
    TD1Gene twoHugeBars{0, kHuge, "H", "H", kHuge, 2, {{0, kHuge}}};
    // Two bars of 1e308 sum past the double range to infinity, so no rate can be computed.
    const TD1Result rst = BuildD1Result({{1, "H", {}, kHuge, kUnlimitedCount, "H"}}, {twoHugeBars});
    ASSERT_EQ(rst.rawUseCount, 2);
    EXPECT_EQ(rst.UtiRate, QStringLiteral("0"));
    EXPECT_TRUE(std::isfinite(ProfilePlanRow(rst).uli));

    TD2RGene g;
    g.RawLength = g.RawWidth = 1e200;
    g.RawCount = 1;
    // The sheet area of 1e200 × 1e200 also overflows to infinity, and infinity over infinity would
    // be NaN, so the row must fall back to 0.
    g.EleArea = INFINITY;
    EXPECT_EQ(GlassPlanRow({g}).uli, 0);
}

TEST(PlanRows, NewPlanReplacesOnlyAWorseOne)
{
    // A higher rate always wins; at an equal rate only fewer patterns win; an equal plan does not
    // replace the stored one.
    const TPlanRow stored{90, 5};
    EXPECT_TRUE(ReplacesStoredPlan(stored, {91, 9}));
    EXPECT_TRUE(ReplacesStoredPlan(stored, {90, 4}));
    EXPECT_FALSE(ReplacesStoredPlan(stored, {90, 5}));
    EXPECT_FALSE(ReplacesStoredPlan(stored, {90, 6}));
    EXPECT_FALSE(ReplacesStoredPlan(stored, {89.99, 1}));
}

} // namespace
