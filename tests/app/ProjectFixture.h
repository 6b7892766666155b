/*
 * Shared gtest fixture for main-window tests that need one stored project and its windows. The
 * constructor stores the project row. AddWindow stores windows for it in wdx_dsgn_ProWins, with an
 * enciphered design made by FrameDesign unless one is passed in. The static helpers read back what
 * a TfrmMain shows: the window list lvWins, its icon thumbnails, the stats tree tvStats and the
 * status label. Derived tests add windows first and then call SetProject(kProID, ...) on a window,
 * so the window reads what was stored.
 */
#pragma once
#include "AppTestSupport.h"
#include "app/UnitMain.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"
#include "support/TestDb.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

// The project "甲工程" (kProID) without windows, and helpers to store
// windows and read what the main window shows.
class ProjectFixture : public ::testing::Test {
protected:
    // Must equal the proID in the constructor's INSERT; AddWindow files every window under it.
    static inline const QString kProID = QStringLiteral("160101000001");

    ProjectFixture()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt) VALUES"
               "('160101000001','A1','甲工程','城南公司','2016-01-01','2016-04-01')");
    }

    // The enciphered design of a plain W × H frame.
    static QString FrameDesign(double W, double H)
    {
        TWindoor win;
        win.f_W = W;
        win.f_H = H;
        // The frame is built on a rectangle from (0,0) with the window's own width and height.
        win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, TXC{60, QStringLiteral("wk")}));
        // The wrapped design is saved as enciphered XML, using keys loaded from the ini at
        // CipherKeysIniPath; the result is the text stored in winPath.
        return SaveWinsXml(WrapWindoor(win), LoadCipherKeys(CipherKeysIniPath()));
    }

    // Stores a window of the project; its design is a plain frame of its
    // size unless `winPath` is given.
    void AddWindow(const QString& winID, const QString& code, const QString& width, const QString& height,
                   const QString& count, const QString& remark, const QString* winPath = nullptr)
    {
        // The statement and then each parameter are set on the database's common command before
        // ExecCommon runs it. Width, height and count are bound as the strings given.
        t.db->SetCommonSql("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,winCode,Width,Height,winCount,BeiZhu) "
                           "VALUES(:winID,:proID,:winPath,:winCode,:Width,:Height,:winCount,:BeiZhu)");
        t.db->SetCommonParam("winID", winID);
        t.db->SetCommonParam("proID", kProID);
        t.db->SetCommonParam("winPath", winPath ? *winPath : FrameDesign(width.toDouble(), height.toDouble()));
        t.db->SetCommonParam("winCode", code);
        t.db->SetCommonParam("Width", width);
        t.db->SetCommonParam("Height", height);
        t.db->SetCommonParam("winCount", count);
        t.db->SetCommonParam("BeiZhu", remark);
        // A failed insert ends only AddWindow. The calling test goes on unless it checks
        // HasFatalFailure.
        ASSERT_TRUE(t.db->ExecCommon());
    }

    int Rows(const QString& table, const QString& winID)
    {
        // A table name cannot be bound, so it is put into the SQL text; the winID is bound.
        return t.db->OpenQuery(QString("SELECT * FROM %1 WHERE winID=:id").arg(table), {{"id", winID}}).RecordCount();
    }

    static QListWidget* List(const TfrmMain& w) { return Child<QListWidget>(&w, "lvWins"); }

    static QStringList Captions(const TfrmMain& w)
    {
        QStringList captions;
        for (int i = 0; i < List(w)->count(); ++i)
            captions << List(w)->item(i)->text();
        return captions;
    }

    static QImage Thumbnail(const TfrmMain& w, int row)
    {
        const QListWidget* list = List(w);
        // Draws the item's icon at the list's icon size. `row` must exist, because
        // QListWidget::item returns null outside the list.
        return list->item(row)->icon().pixmap(list->iconSize()).toImage();
    }

    static bool IsBlank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        // True only when every pixel is opaque white; an image with no pixels also counts as
        // blank.
        return true;
    }

    // "label=value" of every node of the tree "工程统计", depth first.
    static QStringList Stats(const TfrmMain& w)
    {
        QStringList rows;
        const QTreeWidget* tree = Child<QTreeWidget>(&w, "tvStats");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = tree->topLevelItem(i);
            // Each root row is followed by its children, one level deep only. A node with an empty
            // value column gives "label=".
            rows << root->text(0) + "=" + root->text(1);
            for (int j = 0; j < root->childCount(); ++j)
                rows << root->child(j)->text(0) + "=" + root->child(j)->text(1);
        }
        return rows;
    }

    static QString StatusInfo(const TfrmMain& w) { return Child<QLabel>(&w, "stsInfo")->text(); }

    TestDb t;
};
