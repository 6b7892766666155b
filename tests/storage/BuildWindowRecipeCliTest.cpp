/*
 * Tests the build-window and resize-window command lines. Each test writes a JSON recipe or a
 * window XML to the program's standard input with RunCli and checks the exit code and the error
 * text. For accepted recipes it parses the XML printed on standard output back with LoadWinsXml.
 * They cover how empty screen profiles are written, which sash arrangements check the share,
 * regions outlined only by arcs, and the size limit, where each refused input must be named in the
 * error.
 */
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "support/CliRun.h"

#include <gtest/gtest.h>

using namespace clitest;

namespace {

// Builds a JSON array of n identical profiles; width goes through QString::arg(double), so 50
// prints as 50 and 0 as 0.
QByteArray Profiles(const char* id, double width, int n)
{
    QByteArrayList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral(R"({"id": "%1", "width": %2})").arg(QLatin1String(id)).arg(width).toUtf8();
    return '[' + items.join(", ") + ']';
}

// A 1200 × 1500 window with a 60 mm frame and one sash op in its region.
QByteArray WindowWithSash(const QByteArray& sashFields)
{
    // sashFields are spliced in after "region": 0, so they must start with a key, and any further
    // fields join on with a leading comma.
    return R"({"width": 1200, "height": 1500, "frame": [{"id": "wk", "width": 60}],
               "ops": [{"op": "sash", "region": 0, )"
           + sashFields + "}]}";
}

// On a failed run the EXPECT records the error and a default TWindoor is returned, so the caller's
// checks fail instead of reading empty output.
TWindoor Built(const QByteArray& recipe)
{
    const CliRun run = RunCli({"build-window"}, recipe);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    if (run.exitCode != 0)
        return {};
    return *LoadWinsXml(QString::fromUtf8(run.out)).f_wins.front();
}

// The form a dialog stores for a side with no screen: width 0, id "-1".
const TXC kNoScreen{0, QStringLiteral("-1")};
const TXC kScreen{15, QStringLiteral("sc")};

using BuildWindowRecipe = CliTest;

} // namespace

// The component dialogs store a side without a screen profile as id "-1",
// width 0; a recipe takes that form and writes it when it names no screen.
TEST_F(BuildWindowRecipe, ScreenSidesTakeTheDialogsEmptyProfile)
{
    // TL2 gets eight sash and eight bead profiles, the counts these recipes always give this
    // arrangement.
    const QByteArray sashes = R"("type": "TL2", "clK": )" + Profiles("sk", 50, 8) + R"(, "clYt": )"
                              + Profiles("yt", 20, 8);
    const struct {
        const char* what;
        QByteArray screen;
        TShSh expected;
    } cases[] = {
        {"no screen", "", {kNoScreen, kNoScreen, kNoScreen, kNoScreen}},
        {"top and bottom only",
         R"(, "screen": [{"id": "sc", "width": 15}, {"id": "sc", "width": 15}, {"id": "-1", "width": 0},
                         {"id": "-1", "width": 0}])",
         {kScreen, kScreen, kNoScreen, kNoScreen}},
        {"all four", ", \"screen\": " + Profiles("sc", 15, 4), {kScreen, kScreen, kScreen, kScreen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TWindoor win = Built(WindowWithSash(sashes + c.screen));
        ASSERT_EQ(win.SS.size(), 1);
        // Every side is compared, so a recipe without a screen must write kNoScreen on all four
        // sides, not an empty list.
        EXPECT_TRUE(win.SS[0].ShaShan == c.expected);
    }

    // A real screen profile still needs a width.
    const CliRun run = RunCli({"build-window"}, WindowWithSash(sashes + R"(, "screen": )" + Profiles("sc", 0, 4)));
    ExpectOneLineFailure(run);
    EXPECT_TRUE(run.err.contains("ops[0].screen[0].width")) << run.err.toStdString();
}

// The dialogs hand over 0 (1 for fixed glazing) where the arrangement does
// not use the share; only the arrangements that split at it need 0 < share < 1.
TEST_F(BuildWindowRecipe, SashShareIsCheckedWhereTheArrangementUsesIt)
{
    const QByteArray four = R"(, "clK": )" + Profiles("sk", 50, 4) + R"(, "clYt": )" + Profiles("yt", 20, 4);
    const QByteArray eight = R"(, "clK": )" + Profiles("sk", 50, 8) + R"(, "clYt": )" + Profiles("yt", 20, 8);
    const QByteArray mullion = R"(, "clT": [{"id": "st", "width": 60}])";
    const struct {
        const char* type;
        double avgDv;
        QByteArray profiles;
        bool accepted;
    } cases[] = {
        {"GD", 1, R"(, "clYt": )" + Profiles("yt", 20, 4), true},
        {"LPK", 0, four, true},
        {"TBTL", 0, eight, true},
        {"TL4", 0, eight, true},
        {"TL3", 1, eight, true},
        {"TL2", 0, eight, false},
        {"TL2", 1, eight, false},
        {"PK2", 0, four, false},
        {"PKLT", 0, four + mullion, false},
        {"PK2T", 1, four + mullion, false},
        {"TL2", 0.3, eight, true},
        {"PKRT", 0.6, four + mullion, true},
    };
    // Refused cases use 0 or 1 with TL2, PK2, PKLT and PK2T; accepted cases use 0 or 1 with the
    // other arrangements, or a share strictly between 0 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.avgDv));
        const QByteArray recipe =
            WindowWithSash(QStringLiteral(R"("type": "%1", "avgDv": %2)").arg(QLatin1String(c.type)).arg(c.avgDv).toUtf8()
                           + c.profiles);
        const CliRun run = RunCli({"build-window"}, recipe);
        if (c.accepted) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            // An accepted share must reach the stored design unchanged in ShuX.AvgDv.
            if (run.exitCode == 0)
                EXPECT_EQ(LoadWinsXml(QString::fromUtf8(run.out)).f_wins.front()->SS[0].ShuX.AvgDv, c.avgDv);
        } else {
            ExpectOneLineFailure(run);
            // A refusal must name the share field of the first op.
            EXPECT_TRUE(run.err.contains("ops[0].avgDv")) << run.err.toStdString();
        }
    }
}

// Outlines whose corners all lie on one line were measured as 0 mm across,
// and every profile was refused as too wide.
TEST_F(BuildWindowRecipe, RegionsAreMeasuredWithTheirArcs)
{
    const QByteArray frame = R"("frame": [{"id": "wk", "width": 60}])";
    const QByteArray beads = R"("clYt": )" + Profiles("yt", 20, 4);
    // In the first two cases both arcs run between the same two points on one horizontal line, so
    // only the arc heights give the region any extent.
    const struct {
        const char* what;
        QByteArray recipe;
        int groups;
    } cases[] = {
        {"eye",
         R"({"width": 1200, "height": 800, "outline": [{"x1": 0, "y1": 400, "x2": 1200, "y2": 400, "h": 400},
                                                        {"x1": 1200, "y1": 400, "x2": 0, "y2": 400, "h": 400}], )"
             + frame + R"(, "ops": [{"op": "sash", "region": 0, "type": "GD", )" + beads + "}]}",
         1},
        {"round",
         R"({"width": 1200, "height": 1200, "outline": [{"x1": 0, "y1": 600, "x2": 1200, "y2": 600, "h": 600},
                                                         {"x1": 1200, "y1": 600, "x2": 0, "y2": 600, "h": 600}], )"
             + frame + R"(, "ops": [{"op": "sash", "region": 0, "type": "GD", )" + beads + "}]}",
         1},
        {"cap above a transom at the spring line",
         R"({"width": 1200, "height": 1500, "outline": [{"x1": 0, "y1": 300, "x2": 0, "y2": 1500},
             {"x1": 0, "y1": 1500, "x2": 1200, "y2": 1500}, {"x1": 1200, "y1": 1500, "x2": 1200, "y2": 300},
             {"x1": 1200, "y1": 300, "x2": 0, "y2": 300, "h": 300}], )"
             + frame + R"(, "ops": [
             {"op": "mullion", "x1": 0, "y1": 300, "x2": 1200, "y2": 300, "profile": {"id": "t", "width": 60}, "region": 0},
             {"op": "sash", "region": 0, "type": "GD", )" + beads + R"(},
             {"op": "sash", "region": 1, "type": "GD", )" + beads + "}]}",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TWindoor win = Built(c.recipe);
        EXPECT_EQ(win.SS.size(), c.groups);
        // A frame must be built, which needs the frame profile to fit the measured region.
        EXPECT_FALSE(win.WK.isEmpty());
    }

    // A profile too wide for the real extent is still refused.
    QByteArray tooWide = cases[0].recipe;
    // Only the frame profile ends in "width": 60} in this recipe, so the frame becomes 400 mm wide
    // in an 800 mm high eye, and the error must name frame[0].width.
    tooWide.replace(R"("width": 60})", R"("width": 400})");
    const CliRun run = RunCli({"build-window"}, tooWide);
    ExpectOneLineFailure(run);
    EXPECT_TRUE(run.err.contains("frame[0].width")) << run.err.toStdString();
}

// A stored design holds no size or coordinate beyond 100 m; neither a
// recipe nor a resize may produce one.
TEST_F(BuildWindowRecipe, SizesBeyondTheLimitAreRefusedByName)
{
    const QByteArray frame = R"("frame": [{"id": "wk", "width": 60}])";
    // Each case must fail and name the offending input and its value; 100001 is 1 mm past the 100
    // m limit.
    const struct {
        QStringList args;
        QByteArray input;
        const char* named;
    } cases[] = {
        {{"build-window"}, R"({"width": 1e308, "height": 1500, )" + frame + "}", "recipe width: 1E308 mm"},
        {{"build-window"}, R"({"width": 1200, "height": 100001, )" + frame + "}", "recipe height: 100001 mm"},
        {{"build-window"},
         R"({"width": 1200, "height": 1500, "outline": [{"x1": 0, "y1": 0, "x2": 4294967296, "y2": 1500},
             {"x1": 4294967296, "y1": 1500, "x2": 0, "y2": 0}], )" + frame + "}",
         "outline[0].x2: 4294967296 mm"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, "frame": [{"id": "wk", "width": 1e300}]})",
         "frame[0].width: 1E300 mm"},
        {{"build-window"}, R"({"composite": {"width": 2400, "height": 4294967296, "ops": []}})",
         "composite.height: 4294967296 mm"},
        {{"resize-window", "--width", "1e308", "--height", "1500"}, {}, "--width: 1E308 mm"},
        {{"resize-window", "--old-w", "600", "--new-w", "4294967296"}, {}, "--new-w: 4294967296 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + " < " + c.input.toStdString());
        QByteArray input = c.input;
        // resize-window reads a stored design, so it gets the XML of a 1200 × 1500 window with a
        // 60 mm frame on four sides and a vertical mullion at x=600, and the oversized value comes
        // through the arguments.
        if (c.args.first() == "resize-window") {
            TWindoor win;
            win.f_W = 1200;
            win.f_H = 1500;
            win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), TXCS(4, TXC{60, QStringLiteral("wk")}));
            win.AddTing(600, 0, 600, 1500, TXC{60, QStringLiteral("t")}, 0, false);
            input = WinsToXml(WrapWindoor(win)).toUtf8();
        }
        const CliRun run = RunCli(c.args, input);
        ExpectOneLineFailure(run);
        // The named text shows how the value is printed, for example 1e308 appears as 1E308.
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
    }
}
