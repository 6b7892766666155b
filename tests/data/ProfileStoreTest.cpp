/*
 * Tests the profile storage functions on a test database. They cover inserting and copying
 * profiles with their ids; copying, repricing, recolouring and deleting a series; finding which
 * schemes and projects use a profile; updating; and filling tree nodes with auxiliary profiles.
 * Rows lets a test compare the whole profile table after each step.
 */
#include "data/BLL.h"
#include "data/ProfileStore.h"
#include "data/forms/TreeItemNode.h"
#include "support/TestDb.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// id, parent and series of every profile, by id.
QStringList Rows(TestDb& t)
{
    // Each row becomes "id parent series code", and a table is compared through these strings.
    const TResultSet rs = t.db->OpenQuery("SELECT xcID,parID,xlID,xcCode FROM wdx_scm_xc ORDER BY xcID");
    QStringList rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows << rs.Rows()[r].join(' ');
    return rows;
}

class ProfileStoreTest : public ::testing::Test {
protected:
    TestDb t;
};

TEST_F(ProfileStoreTest, FirstProfileAndItsCopyTakeTheDocumentedIds)
{
    TProfile p;
    p.xcCode = "K1";
    // The first profile in an empty table gets id 1000.
    EXPECT_EQ(InsertProfile(p, "7"), "1000");
    EXPECT_TRUE(CopyProfile("1000"));
    // The copy's id 2001 is the source id plus one more than the largest id before the copy: 1000
    // + 1001.
    EXPECT_EQ(Rows(t), (QStringList{"1000 0 7 K1", "2001 0 7 K1"}));
}

TEST_F(ProfileStoreTest, SeriesCopyKeepsMainAuxiliaryPairs)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID) VALUES(1000,'K1',0,7),(1001,'F1',1000,7),(990,'X',0,8)");
    EXPECT_TRUE(CopySeriesProfiles("7", "9"));
    // The same rule applies: the largest id is 1001, so 1000 and 1001 become 2002 and 2003, F1's
    // parent moves with its main to 2002, and series 8 is untouched.
    EXPECT_EQ(Rows(t), (QStringList{"990 0 8 X", "1000 0 7 K1", "1001 1000 7 F1", "2002 0 9 K1", "2003 2002 9 F1"}));
}

// Copies never reuse an id, however the existing ids are spread.
TEST_F(ProfileStoreTest, CopiesNeverCollideWithExistingIds)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID) VALUES(1,'A',0,7),(5,'B',1,7),(3000,'C',0,8),"
           "(6000,'D',0,7)");
    EXPECT_TRUE(CopySeriesProfiles("7", "9"));
    EXPECT_TRUE(CopyProfile("3000"));
    // The largest id 6000 gives an offset of 6001, so A, B and D become 6002, 6006 and 12001, and
    // B's parent follows A. Copying C afterwards adds 12002, reaching 15002.
    EXPECT_EQ(Rows(t), (QStringList{"1 0 7 A", "5 1 7 B", "3000 0 8 C", "6000 0 7 D", "6002 0 9 A",
                                    "6006 6002 9 B", "12001 0 9 D", "15002 0 8 C"}));
}

// An auxiliary profile whose main profile lies outside the series must not
// point at an id that a later profile could receive.
TEST_F(ProfileStoreTest, SeriesCopyLeavesAForeignParentAlone)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID) VALUES(1000,'K1',0,8),(1001,'F1',1000,7)");
    EXPECT_TRUE(CopySeriesProfiles("7", "9"));
    // F1 becomes 2003, but its parent 1000 lies in series 8 and is kept as it was rather than
    // shifted by the offset.
    EXPECT_EQ(Rows(t).last(), "2003 1000 9 F1");
}

TEST_F(ProfileStoreTest, SeriesWritesTouchOnlyTheirSeries)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID,price,color) VALUES(1000,'K1',0,7,1,'白'),"
           "(1001,'F1',1000,7,2,'白'),(1002,'X',0,8,3,'黑')");
    EXPECT_TRUE(SetSeriesPrice("7", "25"));
    // The apostrophe in the colour is stored as given.
    EXPECT_TRUE(SetSeriesColor("7", "香槟'金"));
    const TResultSet rs = t.db->OpenQuery("SELECT price,color FROM wdx_scm_xc ORDER BY xcID");
    // The series 8 row keeps price 3 and its own colour.
    EXPECT_EQ(rs.Rows(), (QVector<QStringList>{{"25", "香槟'金"}, {"25", "香槟'金"}, {"3", "黑"}}));
    EXPECT_TRUE(DeleteSeriesProfiles("7"));
    EXPECT_TRUE(DeleteSeriesProfiles("7")); // nothing left to delete is no failure
    EXPECT_EQ(Rows(t), QStringList{"1002 0 8 X"});
}

TEST_F(ProfileStoreTest, UsesNameSchemesAndProjects)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID) VALUES(1000,'K1',0,7),(1001,'F1',1000,7),(1002,'T',0,7)");
    t.exec("INSERT INTO wdx_cl_selType(tyID,tyNM) VALUES(1,'平开窗'),(2,'推拉窗')");
    t.exec("INSERT INTO wdx_cl_sel(ID,tyID,clID,parID) VALUES(10,1,1000,-1),(11,2,1000,-1),(12,2,1001,10)");
    t.exec("INSERT INTO wdx_Project(proID,proName) VALUES('1','甲工程'),('2','乙工程')");
    // Project 1 refers to scheme row 10 twice, and project 2 refers to row 12, which uses F1.
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,clID) VALUES('1',10),('1',10),('2',12)");

    const TProfileUses k1 = ProfileUses("1000");
    EXPECT_EQ(k1.schemes, (QStringList{"平开窗", "推拉窗"}));
    // K1 is in scheme rows 10 and 11, so both types are listed; project 1 appears once despite its
    // two links.
    EXPECT_EQ(k1.projects, QStringList{"甲工程"});
    EXPECT_TRUE(ProfileUses("1002").IsEmpty());
    const TProfileUses series = SeriesProfileUses("7");
    // The series includes F1, which brings in project 2.
    EXPECT_EQ(series.projects, (QStringList{"乙工程", "甲工程"}));
    EXPECT_TRUE(SeriesProfileUses("8").IsEmpty());
}

TEST_F(ProfileStoreTest, UpdateKeepsMainProfilesMain)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,parID,xlID,zcMin,fcSl) VALUES(1000,'K1',0,7,5,1),(1001,'F1',1000,7,0,1)");
    TProfile main = *LoadProfile("1000");
    main.zcMin = "300";
    main.fcSl = "4";
    main.xcName = "O'框";
    EXPECT_TRUE(UpdateProfile(main));
    TProfile aux = *LoadProfile("1001");
    aux.zcMin = "1200";
    aux.fcSl = "2";
    EXPECT_TRUE(UpdateProfile(aux));
    const TResultSet rs = t.db->OpenQuery("SELECT xcName,zcMin,fcSl FROM wdx_scm_xc ORDER BY xcID");
    // The main keeps threshold 0 and quantity 1 whatever was set, while the auxiliary keeps 1200
    // and 2. The name with an apostrophe is stored as given.
    EXPECT_EQ(rs.Rows(), (QVector<QStringList>{{"O'框", "0", "1"}, {"", "1200", "2"}}));
    EXPECT_FALSE(LoadProfile("999").has_value());
    TProfile gone = main;
    gone.xcID = "999";
    // Updating an id that is not in the table fails.
    EXPECT_FALSE(UpdateProfile(gone));
}

// A tree node that records what it is given.
struct RecordingNode : ITreeNode {
    void DeleteChildren() override { children.clear(); }
    void AddChild(const QStringList& columns) override { children << columns.join('|'); }
    // The node starts with a stale entry, so a test can see that DeleteChildren was called.
    QStringList children{"old"};
};

TEST_F(ProfileStoreTest, AuxProfileNodesReplaceTheChildren)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,parID,xlID) VALUES(1000,'K1','框',0,7),(1001,'F1','辅',1000,7),"
           "(1002,'F2','胶条',1000,7),(1003,'F3','其他',1002,7)");
    RecordingNode node;
    FillAuxProfileNodes("1000", node);
    // Only the direct auxiliaries of 1000 are listed; F3 hangs under F2 and is left out. Each
    // entry has an empty first column, then the code, the name, a check mark and the id.
    EXPECT_EQ(node.children, (QStringList{"|F1|辅|√|1001", "|F2|胶条|√|1002"}));
    // An empty id leaves the node with no children.
    FillAuxProfileNodes("", node);
    EXPECT_TRUE(node.children.isEmpty());

    QTreeWidgetItem item(QStringList{"K1"});
    // The stale child must be replaced, leaving only F3.
    new QTreeWidgetItem(&item, QStringList{"stale"});
    TTreeItemNode widgetNode(&item);
    FillAuxProfileNodes("1002", widgetNode);
    ASSERT_EQ(item.childCount(), 1);
    EXPECT_EQ(item.child(0)->text(1), "F3");
    EXPECT_EQ(item.child(0)->text(3), "√");
    EXPECT_EQ(item.child(0)->text(4), "1003");
}

} // namespace
