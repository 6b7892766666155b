/*
 * Checks the bounds on sizes and coordinates in the design document from both sides. Each reader
 * case edits one attribute of the written SmallComposite() text and expects a DocumentError whose
 * message names the attribute with its value and contains the fixed range phrase. Values of 100000
 * in magnitude must still load. Each writer case edits the model instead and expects WinsToXml to
 * throw. Refusal() turns the reader's exception into its message so the tests can inspect the
 * text.
 */
#include "storage/DocumentError.h"
#include "storage/WinDocCheck.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <gtest/gtest.h>

using namespace windoc;

namespace {

// Returns the what() text of the DocumentError the reader throws, or an empty string when the
// document loads; exceptions of any other type propagate and fail the test.
QString Refusal(const QString& text)
{
    try {
        LoadWinsXml(text);
    } catch (const DocumentError& e) {
        return QString::fromStdString(e.what());
    }
    // An empty result means the text loaded, which is what ValuesAtTheLimitReadBack expects.
    return {};
}

} // namespace

// Coordinates near 2^32 or sizes of 1e308 were stored and cut as rows of
// 4,294,965,956 mm; such a design is refused, the value named.
TEST(WinDocLimits, TheReaderRefusesSizesAndCoordinatesBeyondTheLimit)
{
    const QString base = WinsToXml(SmallComposite());
    // Each case holds a label, a fragment that must occur in the written text, its edited form,
    // and the "name = value" text the refusal must contain. Fragments carry neighbouring
    // attributes so the edit lands on one element: 'px="630" py="0" ex="630"' matches the second
    // coupling bar line but not the rectangle starting at 630, whose ex is 1200.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* named;
    } cases[] = {
        {"overall width", R"(EndY="1500" Width="1200")", R"(EndY="1500" Width="1E308")", "Width = 1E308"},
        {"drawing extent", R"(EndX="1200")", R"(EndX="4294967296")", "EndX = 4294967296"},
        {"rectangle corner", R"(ex="1200" ey="1500" />)", R"(ex="4294967296" ey="1500" />)", "ex = 4294967296"},
        {"coupling bar end", R"(px="630" py="0" ex="630")", R"(px="630" py="0" ex="4294965956")", "ex = 4294965956"},
        {"window height", R"(<win Width="600" Height="1500")", R"(<win Width="600" Height="100000.5")",
         "Height = 100000.5"},
        {"frame bar below the top", R"(px="0" py="0" ex="0" ey="1500" /><L)",
         R"(px="0" py="-4294967296" ex="0" ey="1500" /><L)", "py = -4294967296"},
        {"profile width", R"(Dk="60")", R"(Dk="1E308")", "width = 1E308"},
        {"region arc height", R"(H="0.25")", R"(H="2000000")", "H = 2000000"},
        {"louver corner", R"(x2="540")", R"(x2="1E15")", "x2 = 1E15"},
        {"sash outline", R"(px="60" py="1440" ex="540")", R"(px="60" py="1440" ex="1E20")", "ex = 1E20"},
        {"screen profile", R"(dbId="s1" width="20")", R"(dbId="s1" width="1E300")", "width = 1E300"},
        {"frame outline", R"(px="0" py="0" ex="0" ey="1500" /></oldReg>)",
         R"(px="0" py="0" ex="0" ey="150000" /></oldReg>)", "ey = 150000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = base;
        // Checked first so that a change in the writer's format shows as a missing fragment rather
        // than as a missing refusal; replace() then changes every occurrence.
        ASSERT_TRUE(text.contains(QLatin1String(c.from)));
        text.replace(QLatin1String(c.from), QLatin1String(c.to));
        const QString refusal = Refusal(text);
        // Both the named value and the fixed range phrase must appear; the whole message is
        // printed on failure.
        EXPECT_TRUE(refusal.contains(QLatin1String(c.named))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("超出了窗型尺寸的范围"))) << refusal.toStdString();
    }
}

// Together with the refused 100000.5 height and 150000 outline end, this shows the bound is
// inclusive at 100000: x1 of -100000, x2 of 100000 and a screen width of 100000 all load.
TEST(WinDocLimits, ValuesAtTheLimitReadBack)
{
    QString text = WinsToXml(SmallComposite());
    // Both x1 and x2 change in one fragment, so the corner stays ordered from -100000 to 100000.
    text.replace(QLatin1String(R"(x1="60" y1="60" x2="540")"), QLatin1String(R"(x1="-100000" y1="60" x2="100000")"));
    text.replace(QLatin1String(R"(dbId="s1" width="20")"), QLatin1String(R"(dbId="s1" width="100000")"));
    EXPECT_EQ(Refusal(text), QString());
}

// The writer refuses the same, and an arc that its radius makes longer than
// any window could hold, though its ends lie close together.
TEST(WinDocLimits, TheWriterRefusesWhatTheReaderWould)
{
    // Each case edits one field of a fresh SmallComposite() through a captureless lambda, which
    // converts to the plain function pointer the struct holds.
    const struct {
        const char* what;
        void (*change)(TWins&);
    } cases[] = {
        {"window width", [](TWins& w) { w.f_wins[0]->f_W = 1e308; }},
        {"region corner", [](TWins& w) { w.f_wins[0]->f_Regions[0][0].P2.X = 4294967296.0; }},
        {"coupling bar profile", [](TWins& w) { w.f_PJL[0].XC.Width = 2e5; }},
        {"arc around a huge circle",
         [](TWins& w) {
             // This is the region line of SmallComposite(), from (60, 60) to (540, 60), so its
             // ends stay 480 apart while the radius grows to 1e12.
             TLine& arc = w.f_wins[0]->f_Regions[0][0];
             arc.Arc.R = 1e12;
             arc.Arc.H = 1000;
             arc.Arc.O = {300, 1e12};  // on the bulge side: the long way round
         }},
    };
    for (const auto& c : cases) {
        TWins wins = SmallComposite();
        c.change(wins);
        // WinsToXml itself must throw, so no text is produced for the reader to see.
        EXPECT_THROW(WinsToXml(wins), DocumentError) << c.what;
    }
}
