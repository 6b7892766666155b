/*
 * Checks the default width that MakeXC gives for each role name, the ID and width of a default
 * TXC, and that copying a WdxShan copies its nested bars and region lines deeply.
 */
#include "model/DataType.h"

#include <gtest/gtest.h>

TEST(DataTypeMakeXC, RoleGivesDefaultWidth)
{
    struct Case {
        const char16_t* role;
        double width;
    };
    // The empty role also gets width 40, the same as the last two listed roles.
    const Case cases[] = {
        {u"框料", 60}, {u"框梃", 60}, {u"扇框", 60}, {u"扇梃", 100},
        {u"压条", 20}, {u"纱扇", 40}, {u"玻璃", 40}, {u"", 40},
    };
    for (const Case& c : cases) {
        const TXC xc = MakeXC(QStringLiteral("1001"), QString::fromUtf16(c.role));
        EXPECT_EQ(xc.Width, c.width) << QString::fromUtf16(c.role).toStdString();
        EXPECT_EQ(xc.ID, QStringLiteral("1001"));
    }
}

TEST(DataTypeRecords, DefaultProfileIsTheEmptyReference)
{
    const TXC none;
    EXPECT_EQ(none.ID, QStringLiteral("-1"));
    EXPECT_EQ(none.Width, 1);
}

TEST(DataTypeRecords, CopyingAGroupCopiesItsBars)
{
    WdxShan source;
    source.RIndex = 2;
    TShan shan;
    TBar bar;
    bar.L1 = MakeLine(0, 0, 0, 100);
    shan.SK.append(bar);
    shan.Region = {MakeLine(0, 0, 0, 100)};
    source.Shans.append(shan);

    // before is an untouched second copy; it shows that editing copy leaves source unchanged.
    const WdxShan before = source;
    WdxShan copy = source;
    copy.Shans[0].SK[0].L1.P2.Y = 50;
    copy.Shans[0].Region[0].IsHas = false;

    EXPECT_EQ(source, before);
    EXPECT_EQ(source.Shans[0].SK[0].L1.P2.Y, 100);
    EXPECT_NE(copy, source);
}
