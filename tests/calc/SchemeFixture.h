#pragma once
#include "data/UnitData.h"
#include "model/Windoor.h"
#include "support/TestDb.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A rectangular window W × H whose four frame bars use profile `frame`.
inline TWindoor FramedWindow(double W, double H, const TXC& frame, TInsertType frameJoint = D45)
{
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    win.f_KIns = frameJoint;
    win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, frame));
    return win;
}

// A database with library and scheme rows written directly: profiles, one
// material scheme with its entries and glass rules, glass kinds and a
// hardware set, as the library and scheme dialogs would have stored them.
class SchemeFixture : public ::testing::Test {
protected:
    // A profile of the library; returns its xcID.
    QString Profile(const QString& code, const QString& name, double zcMin = 0, double fcSl = 0)
    {
        const QString id = QString::number(m_nextProfile++);
        t.exec(QStringLiteral("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID,zcMin,fcSl) "
                              "VALUES(%1,'%2','%3',1000,0,%4,%5)")
                   .arg(id, code, name).arg(zcMin).arg(fcSl));
        return id;
    }

    // A scheme entry choosing `profileId`; parID "-1" for a main entry.
    QString Entry(const QString& profileId, double val = 0, const QString& parID = QStringLiteral("-1"),
                  int lbID = 1, const QString& stus = {})
    {
        const QString id = QString::number(m_nextEntry++);
        t.exec(QStringLiteral("INSERT INTO wdx_cl_sel(ID,tyID,clID,shxu,val,parID,lbID,stus) "
                              "VALUES(%1,1000,%2,0,%3,%4,%5,'%6')")
                   .arg(id, profileId).arg(val).arg(parID).arg(lbID).arg(stus));
        return id;
    }

    // A profile with one main entry.
    QString MainEntry(const QString& code, double val = 0, int lbID = 1)
    {
        return Entry(Profile(code, code + QStringLiteral("名")), val, QStringLiteral("-1"), lbID);
    }

    QString GlassKind(const QString& name)
    {
        t.exec(QStringLiteral("INSERT INTO wdx_scm_boliCate(cateName) VALUES('%1')").arg(name));
        return Scalar(QStringLiteral("SELECT Max(cateID) FROM wdx_scm_boliCate"));
    }

    QString GlassRule(const QString& cateID, double wVal, double hVal, const QString& stus = {})
    {
        const QString id = QString::number(m_nextRule++);
        t.exec(QStringLiteral("INSERT INTO wdx_cl_boli(ID,tyID,cateID,wVal,hVal,shuX,stus) "
                              "VALUES(%1,1000,%2,%3,%4,0,'%5')")
                   .arg(id, cateID).arg(wVal).arg(hVal).arg(stus));
        return id;
    }

    // An item of hardware set `fjID` for component `component`.
    void HardwareItem(int fjID, int wjID, int wjCount, int component)
    {
        t.exec(QStringLiteral("INSERT INTO wdx_dsgn_wujPt(fjID,wjID,wjCount,bz,winGjID) VALUES(%1,%2,%3,'',%4)")
                   .arg(fjID).arg(wjID).arg(wjCount).arg(component));
    }

    void Precision(int jqd, int bljqd)
    {
        t.exec(QStringLiteral("UPDATE wdx_dsgn_SysSet SET JQD=%1,BLJQD=%2").arg(jqd).arg(bljqd));
    }

    QString Scalar(const QString& sql) { return Rows(sql).value(0).value(0); }

    // Every row of a query, values as the data module renders them.
    QVector<QStringList> Rows(const QString& sql) { return t.db->OpenQuery(sql).Rows(); }

    // Scheme entries and glass rules for a window of any arrangement.
    struct TArrangementScheme {
        QString frame, mullion, sash1, sash2, bead1, bead2, sashMullion, blade, screen;
        QStringList panes;  // glass rules of panes A, B, C and D
    };

    TArrangementScheme ArrangementScheme()
    {
        TArrangementScheme s;
        s.frame = MainEntry(QStringLiteral("F"));
        s.mullion = MainEntry(QStringLiteral("T"));
        s.sash1 = MainEntry(QStringLiteral("K1"));
        s.sash2 = MainEntry(QStringLiteral("K2"));
        s.bead1 = MainEntry(QStringLiteral("Y1"));
        s.bead2 = MainEntry(QStringLiteral("Y2"));
        s.sashMullion = MainEntry(QStringLiteral("M"));
        s.blade = MainEntry(QStringLiteral("B"), 0, 4);
        s.screen = MainEntry(QStringLiteral("S"));
        const QString kind = GlassKind(QStringLiteral("5mm白玻"));
        for (int i = 0; i < 4; ++i)
            s.panes << GlassRule(kind, -i, -i);
        return s;
    }

    // A 2400 × 1500 window divided at 1200: fixed glazing on the right (the
    // first group) and a group of `type` on the left; `strips` gives a sash
    // with an inner mullion a door panel below it.
    static TWindoor ArrangementWindow(TShanType type, const TArrangementScheme& s, bool strips = false)
    {
        TWindoor win = FramedWindow(2400, 1500, TXC{60, s.frame});
        win.AddTing(1200, 0, 1200, 1000000, TXC{60, s.mullion}, 0, false);
        win.AddShan({GD, 0.5}, {}, {}, TXCS(4, TXC{20, s.bead1}), {}, 1, {},
                    {TFaBoli{s.panes[0], QStringLiteral("A"), QStringLiteral("1"), {}}});
        const TXCS clK = TXCS(4, TXC{50, s.sash1}) + TXCS(4, TXC{50, s.sash2});
        const TXCS clYt = TXCS(4, TXC{20, s.bead1}) + TXCS(4, TXC{20, s.bead2});
        const bool blades = type == BYH || type == BYS || strips;
        const TXC screen{20, s.screen};
        TFaBolis glass;
        const QString letters = QStringLiteral("ABCD");
        for (int i = 0; i < 4; ++i)
            glass.append(TFaBoli{s.panes[i], letters.mid(i, 1), QStringLiteral("1"), {}});
        win.AddShan({type, 0.5}, clK, {TXC{60, s.sashMullion}}, clYt, blades ? TXCS{TXC{30, s.blade}} : TXCS{}, 0,
                    TShSh{screen, screen, screen, screen}, glass);
        return win;
    }

    void SetUp() override
    {
        t.exec(QStringLiteral("INSERT INTO wdx_cl_selType(tyID,tyNM,gjID,xlID,flag,def) VALUES(1000,'方案',1,1000,3,100)"));
    }

    TestDb t;

private:
    int m_nextProfile = 1000;
    int m_nextEntry = 2000;
    int m_nextRule = 3000;
};

// The main line of every element, in order.
inline TXCSizes MainLines(const TWindoor& win)
{
    TXCSizes lines;
    for (const TXCSzArr& element : win.XCSizes)
        lines.append(element.ZC);
    return lines;
}
