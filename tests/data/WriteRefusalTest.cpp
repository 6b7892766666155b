#include "data/CommonCommand.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// A save the disk has no room for is told as such, alone or in a transaction,
// and leaves nothing behind.
TEST(WriteRefusalTest, AFullDiskIsToldAndNothingIsKept)
{
    TestDb t;
    // The engine's page limit stands in for a full disk.
    t.exec("PRAGMA max_page_count=" + t.db->OpenQuery("PRAGMA page_count").Value(0, 0));
    const QString big(200000, QChar(u'门'));
    const auto insert = [&] {
        return ExecBound("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,:name)", {{"name", big}});
    };
    const std::function<bool()> saves[] = {insert, [&] { return t.db->InTransaction(insert); }};
    for (const auto& save : saves) {
        t.messages.clear();
        EXPECT_FALSE(save());
        EXPECT_EQ(t.db->LastFault(), TDbFault::Full);
        EXPECT_EQ(t.messages.all, QStringList{"磁盘空间不足，本次修改未能保存！"});
    }
    EXPECT_TRUE(t.db->OpenQuery("SELECT supID FROM wdx_scm_sup WHERE supID=1000").IsEmpty());
}

} // namespace
