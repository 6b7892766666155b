/*
 * Checks both directions of document validation. LoadWinsXml must throw DocumentError for every
 * truncation of a valid document, for hand-broken variants of it, for deep nesting and for a
 * design with no window list. WinsToXml must refuse in-memory designs that the reader would
 * refuse, so that no design gets stored in a form that cannot be read back. Two tests pin the
 * exact error text, which names the element, attribute and value, or the window and group.
 */
#include "storage/DocumentError.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace windoc;

TEST(WinDocErrors, EveryTruncationIsRejected)
{
    const QString text = WinsToXml(SmallComposite());
    // Every proper prefix, from the empty string up to one character short, must throw.
    for (qsizetype n = 0; n < text.size(); ++n)
        EXPECT_THROW(LoadWinsXml(text.left(n)), DocumentError) << "first " << n << " characters";
}

TEST(WinDocErrors, MalformedDocumentsAreRejected)
{
    const QString base = WinsToXml(SmallComposite());
    const struct {
        const char* what;
        const char* from;
        // Each case changes one fragment of the valid document, through text replacement rather
        // than through the model, so the writer's checks are bypassed.
        const char* to;
    } cases[] = {
        {"not XML", "<design", "design"},
        {"crossed elements", "</line2></bar></pjl>", "</bar></line2></pjl>"},
        {"second root", "</design>", "</design><design/>"},
        {"no frame outline",
         R"(<oldReg><line IsHas="false" H="0" R="0" A="0" Ox="-1" Oy="-1" px="0" py="0" ex="0" ey="1500" /></oldReg>)", ""},
        {"bar with one edge", R"(<line2><L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="600" py="0" ex="600" ey="1500" />)",
         "<line2>"},
        {"sash without outline",
         R"(<Reg><line IsHas="true" H="0" R="0" A="0" Ox="-1" Oy="-1" px="60" py="1440" ex="540" ey="1440" /></Reg>)", ""},
        {"three screen profiles", "<sha><CL code=\"\" Nam=\"\" dbId=\"s1\" width=\"20\"></CL>", "<sha>"},
        {"non-numeric real", "EndX=\"1200\"", "EndX=\"12OO\""},
        {"missing real", "EndY=\"1500\"", ""},
        {"empty real", "Dk=\"60\"", "Dk=\"\""},
        {"real that is not finite", "Height=\"1500\"", "Height=\"inf\""},
        {"fractional index", "RIndex=\"0\"", "RIndex=\"0.5\""},
        {"missing louver count", "Count=\"3\"", ""},
        {"unused sash code", "shanType=\"18\"", "shanType=\"16\""},
        {"sash kind by name", "shanType=\"18\"", "shanType=\"TL3DF\""},
        {"unknown joint", "LJoin=\"JYK\"", "LJoin=\"J90\""},
        {"window beyond the rectangles", "SerID=\"1000\" RIndex=\"0\"", "SerID=\"1000\" RIndex=\"2\""},
        {"window before the rectangles", "SerID=\"1000\" RIndex=\"0\"", "SerID=\"1000\" RIndex=\"-1\""},
        {"group beyond the regions", "rIndex=\"0\"", "rIndex=\"1\""},
        {"group before the regions", "rIndex=\"0\"", "rIndex=\"-1\""},
        {"louver laid neither way", "LayType=\"2\"", "LayType=\"3\""},
        {"louver without a layout", "LayType=\"2\"", "LayType=\"0\""},
        {"louver count beyond the limit", "Count=\"3\"", "Count=\"10001\""},
        {"negative louver count", "Count=\"3\"", "Count=\"-1\""},
        {"negative blade width", "DWidth=\"30\"", "DWidth=\"-30\""},
        {"negative profile width", "Dk=\"60\"", "Dk=\"-60\""},
        {"zero overall width", "EndY=\"1500\" Width=\"1200\"", "EndY=\"1500\" Width=\"0\""},
        {"negative overall height", "Width=\"1200\" Height=\"1500\"", "Width=\"1200\" Height=\"-1500\""},
        {"zero drawing extent", "EndX=\"1200\"", "EndX=\"0\""},
        {"zero window width", "<win Width=\"600\"", "<win Width=\"0\""},
        {"negative window height", "<win Width=\"600\" Height=\"1500\"", "<win Width=\"600\" Height=\"-1500\""},
        {"rectangle turned inside out", "<rct IsFlag=\"1\" px=\"0\" py=\"0\" ex=\"600\"",
         "<rct IsFlag=\"1\" px=\"0\" py=\"0\" ex=\"-600\""},
        {"rectangle without height", "ex=\"1200\" ey=\"1500\" />", "ex=\"1200\" ey=\"0\" />"},
    };
    for (const auto& c : cases) {
        QString text = base;
        // Without this check a fragment that the writer no longer emits would leave the text
        // unchanged. The case would then fail with no hint of why.
        ASSERT_TRUE(text.contains(QLatin1String(c.from))) << c.what;
        // Replaces every occurrence, not just the first.
        text.replace(QLatin1String(c.from), QLatin1String(c.to));
        EXPECT_THROW(LoadWinsXml(text), DocumentError) << c.what;
    }
    // Cuts the document just before the window list and closes the root, so the result is
    // well-formed but has no windows.
    const QString noWindows = base.left(base.indexOf(QLatin1String("<wins>"))) + QStringLiteral("</design>");
    EXPECT_THROW(LoadWinsXml(noWindows), DocumentError) << "no window list";
}

TEST(WinDocErrors, MessageSaysWhatIsWrong)
{
    QString text = WinsToXml(SmallComposite());
    text.replace(QLatin1String("Dk=\"60\""), QLatin1String("Dk=\"sixty\""));
    try {
        LoadWinsXml(text);
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        // The message names the element, the attribute and the offending value in quotes.
        EXPECT_STREQ(e.what(), "<cl> attribute Dk is not a number: \"sixty\"");
    }
}

TEST(WinDocErrors, DeepNestingIsRejected)
{
    // A document that is well-formed but nested 100000 levels deep must still end in DocumentError
    // rather than in any other outcome.
    const QString text = QStringLiteral("<design EndX=\"1\" EndY=\"1\" Width=\"1\" Height=\"1\">")
                         + QStringLiteral("<a>").repeated(100000) + QStringLiteral("</a>").repeated(100000)
                         + QStringLiteral("</design>");
    EXPECT_THROW(LoadWinsXml(text), DocumentError);
}

// The writer refuses what the reader would refuse, instead of storing a
// design that can no longer be opened.
TEST(WinDocErrors, WriterRefusesWhatTheReaderRefuses)
{
    const struct {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*change)(TWins&);
    } cases[] = {
        {"window beyond the rectangles", [](TWins& w) { w.f_wins[0]->f_Index = 2; }},
        {"group beyond the regions", [](TWins& w) { w.f_wins[0]->SS[0].RIndex = 1; }},
        {"louver laid neither way", [](TWins& w) { w.f_wins[0]->SS[0].Shans[0].MB[0].LayType = 0; }},
        {"louver count beyond the limit", [](TWins& w) { w.f_wins[0]->SS[0].Shans[0].MB[0].Count = 10001; }},
        {"zero window height", [](TWins& w) { w.f_wins[0]->f_H = 0; }},
        {"overall width not a number", [](TWins& w) { w.f_width = std::nan(""); }},
        {"infinite coordinate", [](TWins& w) { w.f_wins[0]->WK[0].L1.P2.Y = INFINITY; }},
        {"joint outside its table", [](TWins& w) { w.f_wins[0]->WK[0].CutType.LJoin = TJoinType(7); }},
        {"insert type outside its table", [](TWins& w) { w.f_wins[0]->f_TIns = TInsertType(-1); }},
        {"sash kind outside its table", [](TWins& w) { w.f_wins[0]->SS[0].ShuX.ShanType = TShanType(40); }},
    };
    for (const auto& c : cases) {
        TWins wins = SmallComposite();
        c.change(wins);
        EXPECT_THROW(WinsToXml(wins), DocumentError) << c.what;
    }
}

TEST(WinDocErrors, RefusalNamesTheWindowAndTheValue)
{
    TWins wins = SmallComposite();
    wins.f_wins[0]->SS[0].RIndex = 4;
    try {
        WinsToXml(wins);
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        // Window and group are counted from 1 in the message, while the index and the count of
        // stored regions are shown as they are.
        EXPECT_STREQ(e.what(), "window 1, sash group 1: rIndex 4 names no region (1 stored)");
    }
}
