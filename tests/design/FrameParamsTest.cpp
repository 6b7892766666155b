/*
 * Checks the frame parameter form. FrameParamRows lists one row per step between the template's
 * distinct coordinates, plus one row per arc. SizedFrameOutline and ReadFrameSizes read the
 * entered steps as running totals and accept them only when they are numbers that give the
 * window's size exactly. FrameOutline maps the pixel template onto those millimetre totals. The
 * last tests cover the scheme grid rows and saving a template to the database and reading it back.
 * Templates are drawn in pixels between 30 and 150.
 */
#include "calc/SchemeGrids.h"
#include "design/FrameParams.h"
#include "design/FrameTemplate.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values as quoted text when a comparison fails.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A frame of side lines in template pixels: x 30 … 150.
TFrame Rectangle() { return TFrame(MakeRectRegion(30, 30, 150, 150)); }

// Sides from y 90 down to 150 and a semicircular top rising to y 30.
TFrame SemicircleTop()
{
    // The arc's rise of 60 is half its 120-pixel chord, so it is a semicircle with its apex at y
    // 30.
    return TFrame({MakeLine(30, 90, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 90),
                   MakeArcLine({150, 90}, {30, 90}, 60, true)});
}

// A gable: two upright sides, a ridge at x 90 and a closing bottom line.
TFrame Gable()
{
    // The bottom line (index 1) is a closing line without profile. The distinct X values 30, 90,
    // 150 give two width steps, and the distinct Y values 30, 70, 150 give two height steps.
    TRegion lines = {MakeLine(30, 70, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 70),
                     MakeLine(150, 70, 90, 30), MakeLine(90, 30, 30, 70)};
    lines[1].IsHas = false;
    return TFrame(lines);
}

// Builds the rows from UTF-8 literals because names such as 弧高1 are not ASCII.
QVector<TFrameParamRow> Entered(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QVector<TFrameParamRow> rows;
    for (const auto& [name, value] : values)
        rows.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    return rows;
}

// Flattens the rows to "Name=Value" texts so whole lists compare at once.
QStringList Names(const QVector<TFrameParamRow>& rows)
{
    QStringList names;
    for (const TFrameParamRow& r : rows)
        names << r.Name + u'=' + r.Value;
    return names;
}

} // namespace

TEST(FrameParams, GridRowsAreTheStepsBetweenParametersThenTheArcs)
{
    // A rectangle spans one step each way. The semicircle top adds a height step for its apex (y
    // 30, 90, 150) and an arc row. Every row starts at 0, and an empty frame gives no rows.
    EXPECT_EQ(Names(FrameParamRows(Rectangle())), QStringList({"W1=0", "H1=0"}));
    EXPECT_EQ(Names(FrameParamRows(SemicircleTop())), QStringList({"W1=0", "H1=0", "H2=0", "弧高1=0"}));
    EXPECT_EQ(Names(FrameParamRows(Gable())), QStringList({"W1=0", "W2=0", "H1=0", "H2=0"}));
    EXPECT_TRUE(FrameParamRows(TFrame()).isEmpty());
}

// A rectangle whose top is an arc over the whole width, rising above the
// spring line without a height parameter of its own.
TFrame SegmentTop()
{
    // A rise of 20 over a 120-pixel chord is no semicircle, so this arc adds only an arc-height
    // row.
    return TFrame({MakeLine(30, 90, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 90),
                   MakeArcLine({150, 90}, {30, 90}, 20, true)});
}

// A triangle with its ridge at x 90: two width steps, one height step.
TFrame Triangle() { return TFrame({MakeLine(90, 30, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 90, 30)}); }

// Sums must match exactly. The semicircle needs 600 + 900 = 1500 and an arc height equal to its
// 600 apex step, so 500 fails. The segment needs H1 plus its rise to equal the height: 1200 + 300
// = 1500 passes, 1500 + 300 fails. A zero, an empty text, the letter O in "12OO" or a non-numeric
// width field makes the input fail.
TEST(FrameParams, EnteredValuesMustBeNumbersGivingTheWindowsSizeExactly)
{
    const struct {
        const char* name;
        TFrame frame;
        QVector<TFrameParamRow> rows;
        const char* width;
        const char* height;
        bool ok;
    } cases[] = {
        {"sums match", SemicircleTop(), Entered({{"W1", "1200"}, {"H1", "600"}, {"H2", "900"}, {"弧高1", "600"}}), "1200", "1500", true},
        {"decimals that add up", Triangle(), Entered({{"W1", "600.5"}, {"W2", "599.5"}, {"H1", "1500"}}), "1200", "1500", true},
        {"a segment rises within the height", SegmentTop(), Entered({{"W1", "1200"}, {"H1", "1200"}, {"弧高1", "300"}}), "1200", "1500", true},
        {"a segment over the full height", SegmentTop(), Entered({{"W1", "1200"}, {"H1", "1500"}, {"弧高1", "300"}}), "1200", "1500", false},
        {"a semicircle lower than its apex step", SemicircleTop(), Entered({{"W1", "1200"}, {"H1", "600"}, {"H2", "900"}, {"弧高1", "500"}}), "1200", "1500", false},
        {"widths short by one", Triangle(), Entered({{"W1", "600"}, {"W2", "599"}, {"H1", "1500"}}), "1200", "1500", false},
        {"heights too high", Rectangle(), Entered({{"W1", "1200"}, {"H1", "1501"}}), "1200", "1500", false},
        {"a value that is the text 0", SegmentTop(), Entered({{"W1", "1200"}, {"H1", "1500"}, {"弧高1", "0"}}), "1200", "1500", false},
        {"a value that is no number", Rectangle(), Entered({{"W1", "12OO"}, {"H1", "1500"}}), "1200", "1500", false},
        {"an empty value", Rectangle(), Entered({{"W1", ""}, {"H1", "1500"}}), "0", "1500", false},
        {"a width field that is no number", Rectangle(), Entered({{"W1", "1200"}, {"H1", "1500"}}), "宽", "1500", false},
    };
    for (const auto& c : cases) {
        // The result is an optional outline, present only when the input is accepted.
        const auto outline = SizedFrameOutline(c.frame, c.rows, QString::fromUtf8(c.width), QString::fromUtf8(c.height));
        EXPECT_EQ(outline.has_value(), c.ok) << c.name;
    }
}

TEST(FrameParams, ASegmentalTopStaysWithinTheWindow)
{
    // The segment springs at y 1600 − 1300 = 300 and rises 300 to the top edge at y 0.
    const auto outline =
        SizedFrameOutline(SegmentTop(), Entered({{"W1", "1200"}, {"H1", "1300"}, {"弧高1", "300"}}), "1200", "1600");
    ASSERT_TRUE(outline);
    const TRegion expected = {MakeLine(0, 300, 0, 1600), MakeLine(0, 1600, 1200, 1600), MakeLine(1200, 1600, 1200, 300),
                              MakeArcLine({1200, 300}, {0, 300}, 300, true)};
    EXPECT_EQ(*outline, expected);
}

TEST(FrameParams, EnteredParametersAreRunningTotalsFromZero)
{
    // Each step adds to the one before, starting from W0 = H0 = 0. Here W2 = 500 + 700 = 1200 and
    // H2 = 400 + 1100 = 1500. No arc rows leaves prmA empty.
    const auto sizes = ReadFrameSizes(Entered({{"W1", "500"}, {"W2", "700"}, {"H1", "400"}, {"H2", "1100"}}));
    ASSERT_TRUE(sizes);
    EXPECT_EQ(sizes->prmW, TPrms({{"W0", 0}, {"W1", 500}, {"W2", 1200}}));
    EXPECT_EQ(sizes->prmH, TPrms({{"H0", 0}, {"H1", 400}, {"H2", 1500}}));
    EXPECT_TRUE(sizes->prmA.isEmpty());
}

TEST(FrameParams, ArchedWindowOutlineInMillimetres)
{
    // The template's y 30, 90 and 150 map to 0, 600 and 1500, and the arc keeps the entered rise
    // of 600.
    const auto sizes =
        ReadFrameSizes(Entered({{"W1", "1200"}, {"H1", "600"}, {"H2", "900"}, {"弧高1", "600"}}));
    ASSERT_TRUE(sizes);
    const TRegion expected = {MakeLine(0, 600, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 600),
                              MakeArcLine({1200, 600}, {0, 600}, 600, true)};
    EXPECT_EQ(FrameOutline(SemicircleTop(), *sizes), expected);
}

TEST(FrameParams, OutlineKeepsClosingLinesAndMapsEveryStep)
{
    const auto sizes = ReadFrameSizes(Entered({{"W1", "500"}, {"W2", "700"}, {"H1", "400"}, {"H2", "1100"}}));
    ASSERT_TRUE(sizes);
    // X 30, 90 and 150 map to 0, 500 and 1200, and Y 30, 70 and 150 map to 0, 400 and 1500. The
    // bottom stays a closing line.
    TRegion expected = {MakeLine(0, 400, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 400),
                        MakeLine(1200, 400, 500, 0), MakeLine(500, 0, 0, 400)};
    expected[1].IsHas = false;
    EXPECT_EQ(FrameOutline(Gable(), *sizes), expected);
}

TEST(FrameParams, SchemeRowsNameTheFrameSidesOnly)
{
    // SetClTb rewrites the grid: the old row's profile cell is cleared. Each profiled line gets a
    // label in line order, 框 for a straight side and 弧 for an arc. The gable's closing bottom gets
    // no label, so its five lines give four labels.
    SchemeGrid grid(QStringList{"old"});
    grid.SetCell(0, SchemeGrid::ProfileId, "1000");
    SemicircleTop().SetClTb(grid);
    EXPECT_EQ(grid.Labels(), QStringList({"框1", "框2", "框3", "弧4"}));
    EXPECT_TRUE(grid.Cell(0, SchemeGrid::ProfileId).isEmpty());
    Gable().SetClTb(grid);
    EXPECT_EQ(grid.Labels(), QStringList({"框1", "框2", "框3", "框4"}));
}

TEST(FrameParams, SavedTemplateReadsBackInItsGroup)
{
    TestDb t;
    const CipherKeys keys = DefaultCipherKeys();
    // The name has an apostrophe and non-ASCII text, and it must come back unchanged.
    ASSERT_TRUE(SemicircleTop().SaveToDb("2", "O'Brien 拱", keys));
    EXPECT_EQ(t.messages.all, QStringList{"图库组件保存成功！"});
    const TResultSet rs = t.db->OpenQuery("SELECT GJName,cateID,GJPath FROM wdx_dsgn_Tkdy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(0, 0), "O'Brien 拱");
    EXPECT_EQ(rs.Value(0, 1), "2");
    // GJPath holds the encoded template. Decoding it with the same keys must give exactly the XML
    // FrameTemplateXml builds, and reading that XML back must restore all four lines.
    const QString document = DecodeFrameTemplate(rs.Value(0, 2), keys);
    EXPECT_EQ(document, FrameTemplateXml(SemicircleTop()));
    EXPECT_EQ(ReadFrameTemplate(document, 4, 30, 30).Region().size(), 4);
}
