/*
 * Pins the exact text of the design document. The writer's output for SmallComposite() must equal
 * a hand-written document character for character, and that document must read back to the
 * AsReadBack model. Sash kinds must map both ways through their numeric codes, and awkward text
 * must be escaped and restored. kSmallDocument is the shared reference, so a change to
 * SmallComposite() or to the writer's format needs the matching change in that string.
 */
#include "storage/WinNames.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace windoc;

namespace {

// The document of SmallComposite(), written out by hand from the format.
const char* const kSmallDocument =
    R"(<?xml version="1.0" encoding="gb2312"?>)"
    R"(<design EndX="1200" EndY="1500" Width="1200" Height="1500" PjID="P&amp;1" >)"
    R"(<rcts><rct IsFlag="1" px="0" py="0" ex="600" ey="1500" />)"
    R"(<rct IsFlag="0" px="630" py="0" ex="1200" ey="1500" /></rcts>)"
    R"(<pjl><bar RIndex="-1" IsFt="0" LJoin="J45" RJoin="J45" ><cl code="" name="" dbId="pj" Dk="60" />)"
    R"(<line2><L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="600" py="0" ex="600" ey="1500" />)"
    R"(<L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="630" py="0" ex="630" ey="1500" /></line2></bar></pjl>)"
    R"(<wins><win Width="600" Height="1500" SerID="1000" RIndex="0" KIns="D90SYH" TIns="D45" SIns="D90HYS" YTIns="D45" wkID="1" >)"
    R"(<wk><bar RIndex="1" IsFt="0" LJoin="JYK" RJoin="JCK" ><cl code="" name="" dbId="k" Dk="60" />)"
    R"(<line2><L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="0" py="0" ex="0" ey="1500" />)"
    R"(<L IsHas="0" H="0" R="0" A="0" Ox="-1" Oy="-1" px="60" py="60" ex="60" ey="1440" /></line2></bar></wk>)"
    R"(<ts></ts>)"
    R"(<fgs><fg><line IsHas="false" H="0.25" R="0.333333333333333" A="-1" Ox="-1" Oy="-1" px="60" py="60" ex="540" ey="60" /></fg></fgs>)"
    R"(<wdxShans><shans rIndex="0" shanType="18" AvgDv="0.333333333333333">)"
    R"(<sha><CL code="" Nam="" dbId="s1" width="20"></CL><CL code="" Nam="" dbId="-1" width="1"></CL>)"
    R"(<CL code="" Nam="" dbId="-1" width="1"></CL><CL code="" Nam="" dbId="-1" width="1"></CL></sha>)"
    R"(<shan><shan OpenDir="L"><sk><bar RIndex="-1" IsFt="1" LJoin="J45" RJoin="J45" ><cl code="" name="" dbId="sk" Dk="50" />)"
    R"(<line2><L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="60" py="60" ex="540" ey="60" />)"
    R"(<L IsHas="1" H="0" R="0" A="0" Ox="-1" Oy="-1" px="110" py="110" ex="490" ey="110" /></line2></bar></sk>)"
    R"(<st></st><yt></yt>)"
    R"(<mbs><mb LayType="2" Count="3" x1="60" y1="60" x2="540" y2="1440" DbID="b" DWidth="30"/></mbs>)"
    R"(<Reg><line IsHas="true" H="0" R="0" A="0" Ox="-1" Oy="-1" px="60" py="1440" ex="540" ey="1440" /></Reg>)"
    R"(</shan></shan>)"
    R"(<faBl><bl ID="5" BH="A" cateID="3" /></faBl></shans></wdxShans>)"
    R"(<oldReg><line IsHas="false" H="0" R="0" A="0" Ox="-1" Oy="-1" px="0" py="0" ex="0" ey="1500" /></oldReg>)"
    R"(</win></wins></design>)";

} // namespace

TEST(WinDocText, SmallCompositeIsWrittenExactly)
{
    const std::string written = WinsToXml(SmallComposite()).toStdString();
    const std::string expected = kSmallDocument;
    // Report the first differing character, not two long lines.
    const auto diff = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    // std::mismatch over both ranges stops at the shorter end, so diff.first is valid even when
    // one text is a prefix of the other; the message shows up to 40 characters from there.
    EXPECT_EQ(written, expected) << "first difference at " << (diff.first - written.begin()) << ": "
                                 << std::string(diff.first, std::min(diff.first + 40, written.end()));
}

TEST(WinDocText, SmallDocumentReadsBackWithTheStoredValues)
{
    // Whole models are compared with == here, so the expected reals must equal the stored values
    // exactly rather than only write the same text.
    TWins expected = AsReadBack(SmallComposite());
    // 1/3 is stored with 15 digits and read back as that value.
    expected.f_wins[0]->f_Regions[0][0].Arc.R = 0.333333333333333;
    expected.f_wins[0]->SS[0].ShuX.AvgDv = 0.333333333333333;
    const TWins read = LoadWinsXml(QString::fromUtf8(kSmallDocument));
    EXPECT_EQ(read, expected);
    // The frame outline keeps its closing line; the region's line is a side.
    EXPECT_FALSE(read.f_wins[0]->f_OldReg[0].IsHas);
    EXPECT_TRUE(read.f_wins[0]->f_Regions[0][0].IsHas);
    // The bar line written with IsHas="0" stays false.
    EXPECT_FALSE(read.f_wins[0]->WK[0].L2.IsHas);
}

// Codes run from 1 for GD to 15 for BYS, then 18 to 21. The values 0, 16, 17, 22, an empty string
// and a kind name give no type, so ShanTypeFromCode returns an empty optional.
TEST(WinDocText, SashKindsAreStoredByTheirCodes)
{
    const struct {
        TShanType type;
        const char* code;
    } cases[] = {
        {GD, "1"},    {PK2, "2"},   {LPK, "3"},   {RPK, "4"},   {TPK, "5"},   {BPK, "6"},   {LTPK, "7"},
        {RTPK, "8"},  {ZPK, "9"},   {TL2, "10"},  {TL3, "11"},  {TL4, "12"},  {TBTL, "13"}, {BYH, "14"},
        {BYS, "15"},  {TL3DF, "18"}, {PKLT, "19"}, {PKRT, "20"}, {PK2T, "21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShanTypeCode(c.type).toStdString(), c.code);
        EXPECT_EQ(ShanTypeFromCode(QString::fromLatin1(c.code)), c.type) << c.code;
    }
    for (const char* unused : {"0", "16", "17", "22", "", "TL2"})
        EXPECT_FALSE(ShanTypeFromCode(QString::fromLatin1(unused)).has_value()) << unused;
}

TEST(WinDocText, TextValuesAreEscapedAndRestored)
{
    const QString awkward = QStringLiteral("a&b<c>d\"e'f\tg\nh\r推拉");
    TWins wins = SmallComposite();
    wins.f_pjID = awkward;
    wins.f_wins[0]->f_XlID = awkward;
    wins.f_wins[0]->SS[0].FaBl[0].BH = awkward;
    const QString text = WinsToXml(wins);
    // Besides the five XML entities, tab, newline and carriage return are written as &#9;, &#10;
    // and &#13;, since attribute value normalisation would otherwise read them back as spaces. The
    // two non-ASCII characters are written as they are.
    EXPECT_TRUE(text.contains(QStringLiteral(
        R"(PjID="a&amp;b&lt;c&gt;d&quot;e&apos;f&#9;g&#10;h&#13;推拉")")));
    const TWins read = LoadWinsXml(text);
    EXPECT_EQ(read.f_pjID, awkward);
    EXPECT_EQ(read.f_wins[0]->f_XlID, awkward);
    EXPECT_EQ(read.f_wins[0]->SS[0].FaBl[0].BH, awkward);
}
