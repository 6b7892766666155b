#pragma once
#include "data/UnitData.h"
#include "optimize/UnitFileOpt.h"
#include "support/TestDb.h"

#include <QMap>
#include <gtest/gtest.h>

// A project with one window type "C1" and hand-made library rows: profiles
// reached through scheme entries, glass categories with stock sheets. The
// project's cut list and panes are inserted as the window results would be.
class ProjectRunFixture : public ::testing::Test {
protected:
    static inline const QString kProID = QStringLiteral("250101120000");
    static inline const QString kWinID = QStringLiteral("2501011200000");

    ProjectRunFixture()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('250101120000','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode,winCount) VALUES('2501011200000','250101120000','C1',1)");
    }

    void Exec(const QString& sql, const QVariantMap& params)
    {
        t.db->SetCommonSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            t.db->SetCommonParam(it.key(), it.value().toString());
        ASSERT_TRUE(t.db->ExecCommon()) << qPrintable(sql);
    }

    // A library profile of stock `length` and the scheme entry that chose it;
    // returns the entry id the cut list refers to.
    int AddProfile(const QString& code, double length)
    {
        const int id = ++m_lastId;
        Exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,parID) VALUES(:id,:code,:name,:length,0)",
             {{"id", id}, {"code", code}, {"name", code + "型材"}, {"length", length}});
        Exec("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID) VALUES(:id,1,:clID,0,0,-1,1)",
             {{"id", id + 500}, {"clID", id}});
        return id + 500;
    }

    void AddCut(int entry, const QString& code, double length, double count, const QString& proID = kProID)
    {
        Exec("INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,clCode,clName,length,clCount,Angl1,Angl2) "
             "VALUES(:proID,:winID,:clID,:clCode,:clName,:length,:clCount,'90°','90°')",
             {{"proID", proID}, {"winID", kWinID}, {"clID", entry}, {"clCode", code}, {"clName", code + "型材"},
              {"length", length}, {"clCount", count}});
    }

    // A profile of stock `stock` and `count` pieces of each of `lengths`.
    void AddCode(const QString& code, double stock, const QVector<double>& lengths, double count = 1)
    {
        const int entry = AddProfile(code, stock);
        for (double length : lengths)
            AddCut(entry, code, length, count);
    }

    // Returns the new category's id.
    QString AddCategory(const QString& name)
    {
        Exec("INSERT INTO wdx_scm_boliCate(cateName) VALUES(:name)", {{"name", name}});
        return t.db->OpenQuery("SELECT MAX(cateID) FROM wdx_scm_boliCate").Value(0, 0);
    }

    void AddSheet(const QString& cateID, double length, double width, const QString& houdu = "5")
    {
        Exec("INSERT INTO wdx_scm_boli(length,width,houdu,CateID) VALUES(:length,:width,:houdu,:cate)",
             {{"length", length}, {"width", width}, {"houdu", houdu}, {"cate", cateID}});
    }

    void AddPane(const QString& cateID, double length, double width, double count, const QString& flag = "BL")
    {
        Exec("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,cateType,polPs,flag) "
             "VALUES(:proID,:winID,:blID,:length,:width,:blCount,'1','',:flag)",
             {{"proID", kProID}, {"winID", kWinID}, {"blID", cateID}, {"length", length}, {"width", width},
              {"blCount", count}, {"flag", flag}});
    }

    // A plan row no run would write (utilisation 1 %, 99 patterns), to tell
    // an old plan from a new one.
    void AddOldPlan(const QString& table, const QString& keyColumn, const QString& key)
    {
        Exec(QString("INSERT INTO %1(proID,%2,uli,cutC,cutFA) VALUES(:proID,:key,1,99,'old')").arg(table, keyColumn),
             {{"proID", kProID}, {"key", key}});
    }
    void AddOldProfilePlan(const QString& code) { AddOldPlan("wdx_dsgn_ProXcCut", "clCode", code); }
    void AddOldGlassPlan(const QString& cateID) { AddOldPlan("wdx_dsgn_ProBlCut", "blCateID", cateID); }

    void SetEffort(int profiles, int glass)
    {
        t.exec(QString("UPDATE wdx_dsgn_SysSet SET OptT1=%1,OptT2=%2,blade=5").arg(profiles).arg(glass));
    }

    // The stored plans by code (category id): "new" for a plan a run
    // wrote, "old" for one of AddOldPlan.
    QMap<QString, QString> Plans(const QString& table, const QString& keyColumn) const
    {
        const TResultSet rs = t.db->OpenQuery(
            QString("SELECT %1,cutFA FROM %2 WHERE proID=:proID").arg(keyColumn, table), {{"proID", kProID}});
        QMap<QString, QString> plans;
        for (int r = 0; r < rs.RecordCount(); ++r)
            plans.insert(rs.Value(r, 0), rs.Value(r, 1) == "old" ? "old" : "new");
        return plans;
    }
    QMap<QString, QString> ProfilePlans() const { return Plans("wdx_dsgn_ProXcCut", "clCode"); }
    QMap<QString, QString> GlassPlans() const { return Plans("wdx_dsgn_ProBlCut", "blCateID"); }

    struct ProfilePlan {
        TD1RawArr raws;
        TD1EleArr eles;
        TD1Prm prm;
        TD1Result rst;
    };
    // The stored plan of `code`, read back through the plan store.
    ProfilePlan ReadProfilePlan(const QString& code) const
    {
        ProfilePlan plan;
        const QString cutID = t.db->OpenQuery("SELECT cutID FROM wdx_dsgn_ProXcCut WHERE proID=:p AND clCode=:c",
                                              {{"p", kProID}, {"c", code}})
                                  .Value(0, 0);
        EXPECT_TRUE(TD2File::OpenFileD1(plan.raws, plan.eles, plan.prm, plan.rst, cutID)) << qPrintable(code);
        return plan;
    }

    struct GlassPlan {
        TD2RRawArr raws;
        TD2REleArr eles;
        TD2RPrm prm;
        TD2RSchame schame;
    };
    GlassPlan ReadGlassPlan(const QString& cateID) const
    {
        GlassPlan plan;
        const QString pyID = t.db->OpenQuery("SELECT pyID FROM wdx_dsgn_ProBlCut WHERE proID=:p AND blCateID=:c",
                                             {{"p", kProID}, {"c", cateID.toLongLong()}})
                                 .Value(0, 0);
        EXPECT_TRUE(TD2File::OpenFile(plan.raws, plan.eles, plan.prm, plan.schame, pyID)) << qPrintable(cateID);
        return plan;
    }

    TestDb t;

private:
    int m_lastId = 1000;
};
