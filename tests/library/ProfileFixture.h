#pragma once
#include "app/AppTestSupport.h"
#include "library/profile/UMtrlXc.h"
#include "support/TestDb.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

// Suppliers 甲厂 (series 60系列 with profiles, 70系列 empty) and 乙厂
// (80系列). 60系列: main K1 with auxiliary F1 and F2, main T1 alone.
class ProfileFixture : public ::testing::Test {
protected:
    ProfileFixture()
    {
        t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,'甲厂'),(1001,'乙厂')");
        t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1000,'60系列','1',1000),"
               "(1001,'70系列','1',1000),(1002,'80系列','1',1001),(1003,'旧系列','0',1000)");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,zcMin,price,fcSl)"
               " VALUES(1000,'K1','框',6000,1.2,1000,'白',1.4,0,'A',0,22,1),"
               "(1001,'F1','胶条',5800,0.1,1000,'',0,1000,'',1200,8,2),"
               "(1002,'F2','压线',5800,0.2,1000,'',0,1000,'',0,8,1),"
               "(1003,'T1','梃',6000,1.5,1000,'白',1.4,0,'B',0,22,1)");
    }

    static QTreeWidget* List(const QWidget& form) { return Child<QTreeWidget>(&form, "tlXc"); }

    // Clicks the series node named `name`.
    static void ClickSeries(QWidget& form, const QString& name)
    {
        auto* tree = Child<QTreeWidget>(&form, "tvSer");
        const auto found = tree->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree->scrollToItem(found[0]);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    }

    // Clicks the list row whose code is `code`.
    static void ClickRow(QWidget& form, const QString& code)
    {
        auto* list = List(form);
        const auto found = list->findItems(code, Qt::MatchExactly | Qt::MatchRecursive, TfrmMtrlXc::colCode);
        ASSERT_FALSE(found.isEmpty()) << code.toStdString();
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    // Codes of the list, auxiliary rows after their main row as "main>aux".
    static QStringList Codes(const QWidget& form)
    {
        QStringList codes;
        const auto* list = List(form);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* main = list->topLevelItem(i);
            codes << main->text(TfrmMtrlXc::colCode);
            for (int j = 0; j < main->childCount(); ++j)
                codes << main->text(TfrmMtrlXc::colCode) + ">" + main->child(j)->text(TfrmMtrlXc::colCode);
        }
        return codes;
    }

    static void Trigger(QWidget& form, const char* action) { Child<QAction>(&form, action)->trigger(); }

    // The stored rows of `sql`.
    QVector<QStringList> Rows(const QString& sql) { return t.db->OpenQuery(sql).Rows(); }

    TestDb t;
};
