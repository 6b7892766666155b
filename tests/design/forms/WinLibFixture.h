#pragma once
#include "app/AppTestSupport.h"
#include "design/FrameTemplate.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"
#include "support/TestDb.h"

#include <QAction>
#include <QListWidget>

// Supplier 1 "甲厂" with the series 7 "60系列" and 8 "70系列", supplier 2
// "乙厂" without series, and helpers to fill the window library.
class WinLibFixture : public ::testing::Test {
protected:
    WinLibFixture()
    {
        t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1,'甲厂')");
        t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(2,'乙厂')");
        t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(7,'60系列','1',1)");
        t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(8,'70系列','1',1)");
        // One profile of series 7 chosen by scheme entry 2000, so windows get cut lines.
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1000,'K60','外框',7,0)");
        t.exec("INSERT INTO wdx_cl_selType(tyID,tyNM,gjID,xlID,flag,def) VALUES(1000,'方案',1,7,1,100)");
        t.exec("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID,stus) VALUES(2000,1000,1000,0,0,-1,1,'')");
    }

    static inline const TXC kProfile{60, QStringLiteral("2000")};

    static CipherKeys Keys() { return LoadCipherKeys(CipherKeysIniPath()); }

    // A plain W × H frame of series 7.
    static TWindoor Frame(double W, double H)
    {
        TWindoor win;
        win.f_W = W;
        win.f_H = H;
        win.f_XlID = QStringLiteral("7");
        win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, kProfile));
        return win;
    }

    // W × H with vertical mullions at `x`, each added in the part right of
    // the one before.
    static TWindoor Divided(double W, double H, const QVector<double>& x)
    {
        TWindoor win = Frame(W, H);
        for (int i = 0; i < x.size(); ++i)
            win.AddTing(x[i], 0, x[i], 1000000, kProfile, i, false);
        return win;
    }

    // Stores `win` in the library; returns its tkID.
    QString AddLibraryWin(const QString& name, const TWindoor& win, const QString& cateID = QStringLiteral("7"),
                          const QString& wkPath = {})
    {
        t.db->SetCommonSql("INSERT INTO wdx_dsgn_TkWins(tkName,tkPath,wkPath,cateID) VALUES(:n,:p,:w,:c)");
        t.db->SetCommonParam("n", name);
        t.db->SetCommonParam("p", SaveWinsXml(WrapWindoor(win), Keys()));
        t.db->SetCommonParam("w", wkPath);
        t.db->SetCommonParam("c", cateID);
        EXPECT_TRUE(t.db->ExecCommon());
        return t.db->OpenQuery("SELECT Max(tkID) FROM wdx_dsgn_TkWins").Value(0, 0);
    }

    // The rectangular frame template in template pixels.
    static TFrame Rectangle() { return TFrame(MakeRectRegion(30, 30, 150, 150)); }

    // A library entry of series 7 built on `frame`.
    QString AddTemplateWin(const QString& name, const TWindoor& win, const TFrame& frame)
    {
        return AddLibraryWin(name, win, QStringLiteral("7"), EncryptFrameTemplate(FrameTemplateXml(frame), Keys()));
    }

    // `count` entries "窗1" … of series 7 sharing one design.
    void AddLibraryWins(int count)
    {
        const QString path = SaveWinsXml(WrapWindoor(Frame(1200, 1500)), Keys());
        t.db->InTransaction([&] {
            for (int i = 1; i <= count; ++i) {
                t.db->SetCommonSql("INSERT INTO wdx_dsgn_TkWins(tkName,tkPath,wkPath,cateID) VALUES(:n,:p,'',7)");
                t.db->SetCommonParam("n", QStringLiteral("窗%1").arg(i));
                t.db->SetCommonParam("p", path);
                if (!t.db->ExecCommon())
                    return false;
            }
            return true;
        });
    }

    static QStringList Captions(const QListWidget* list)
    {
        QStringList captions;
        for (int i = 0; i < list->count(); ++i)
            captions << list->item(i)->text();
        return captions;
    }

    static void Trigger(const QObject* form, const char* action) { Child<QAction>(form, action)->trigger(); }

    TestDb t;
};
