#include "storage/DocumentError.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <gtest/gtest.h>

using namespace windoc;

TEST(WinDocErrors, EveryTruncationIsRejected)
{
    const QString text = WinsToXml(SmallComposite());
    for (qsizetype n = 0; n < text.size(); ++n)
        EXPECT_THROW(LoadWinsXml(text.left(n)), DocumentError) << "first " << n << " characters";
}

TEST(WinDocErrors, MalformedDocumentsAreRejected)
{
    const QString base = WinsToXml(SmallComposite());
    const struct {
        const char* what;
        const char* from;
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
    };
    for (const auto& c : cases) {
        QString text = base;
        ASSERT_TRUE(text.contains(QLatin1String(c.from))) << c.what;
        text.replace(QLatin1String(c.from), QLatin1String(c.to));
        EXPECT_THROW(LoadWinsXml(text), DocumentError) << c.what;
    }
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
        EXPECT_STREQ(e.what(), "<cl> attribute Dk is not a number: \"sixty\"");
    }
}

TEST(WinDocErrors, DeepNestingIsRejected)
{
    const QString text = QStringLiteral("<design EndX=\"1\" EndY=\"1\" Width=\"1\" Height=\"1\">")
                         + QStringLiteral("<a>").repeated(100000) + QStringLiteral("</a>").repeated(100000)
                         + QStringLiteral("</design>");
    EXPECT_THROW(LoadWinsXml(text), DocumentError);
}
