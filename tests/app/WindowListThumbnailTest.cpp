#include "ProjectFixture.h"
#include "app/UWindowList.h"
#include "design/DesignThumbnails.h"
#include "optimize/forms/UWating.h"

#include <QIcon>
#include <QTimer>

namespace {

const QString kOtherProID = QStringLiteral("160202000002");

// Windows of two projects: the thumbnails are drawn only when an entry is
// first shown, so every entry is compared with the picture drawn at once.
class WindowListThumbnailTest : public ProjectFixture {
protected:
    WindowListThumbnailTest()
    {
        AddWindow("1601010000010", "C1", "1500", "1200", "3", "客厅");
        AddWindow("1601010000020", "C2", "600", "1800", "1", {});
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160202000002','B2','乙工程')");
        const struct {
            const char* winID;
            const char* code;
            double width;
        } others[] = {{"1602020000010", "M1", 900}, {"1602020000020", "M2", 1800}};
        for (const auto& [winID, code, width] : others) {
            t.db->SetCommonSql("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,winCode,Width,Height,winCount) "
                               "VALUES(:winID,:proID,:winPath,:winCode,:Width,2100,1)");
            t.db->SetCommonParam("winID", QString(winID));
            t.db->SetCommonParam("proID", kOtherProID);
            t.db->SetCommonParam("winPath", FrameDesign(width, 2100));
            t.db->SetCommonParam("Width", QString::number(width));
            t.db->SetCommonParam("winCode", QString(code));
            EXPECT_TRUE(t.db->ExecCommon());
        }
    }

    QString StoredDesign(const QString& winID)
    {
        return t.db->OpenQuery("SELECT winPath FROM wdx_dsgn_ProWins WHERE winID=:id", {{"id", winID}})
            .Value(0, "winPath");
    }

    // Each entry's icon, in the plain and the selected look, against an icon
    // of the thumbnail drawn directly from its stored design.
    void ExpectDrawnThumbnails(const QListWidget& list, int size, int blColor)
    {
        const TDesignThumbnails drawer(size, blColor);
        for (int i = 0; i < list.count(); ++i) {
            SCOPED_TRACE(list.item(i)->text().toStdString());
            const QString winID = list.item(i)->data(TWindowList::WinIdRole).toString();
            const QIcon eager(QPixmap::fromImage(drawer.Draw(StoredDesign(winID))));
            const QIcon lazy = list.item(i)->icon();
            EXPECT_EQ(lazy.actualSize(QSize(size, size)), QSize(size, size));
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
                const QImage shown = lazy.pixmap(QSize(size, size), mode).toImage();
                EXPECT_EQ(shown.size(), QSize(size, size));
                EXPECT_EQ(shown, eager.pixmap(QSize(size, size), mode).toImage()) << "mode " << mode;
            }
        }
    }
};

TEST_F(WindowListThumbnailTest, EntriesShowTheThumbnailsOfTheirStoredDesigns)
{
    const struct {
        int size;
        int blColor;
    } cases[] = {{32, 0}, {64, 1}, {128, 0}, {128, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " px, colour " << c.blColor);
        TWindowList list;
        list.resize(400, 300);
        list.show();
        ASSERT_EQ(list.Load(kProID, c.size, c.blColor), 2);
        // Painting draws the visible entries; asking later must give the same.
        list.grab();
        ExpectDrawnThumbnails(list, c.size, c.blColor);
    }
}

// Opening another project while the list is still being filled: the list
// ends with the second project's windows only.
TEST_F(WindowListThumbnailTest, OpeningAnotherProjectDuringALoadLeavesItsList)
{
    TfrmMain w;
    bool switched = false;
    QTimer::singleShot(0, [&] {
        switched = true;
        w.SetProject(kOtherProID, "乙工程");
    });
    w.SetProject(kProID, "甲工程");
    ASSERT_TRUE(switched);
    EXPECT_EQ(Captions(w), QStringList({"M1-900×2100×1", "M2-1800×2100×1"}));
    EXPECT_EQ(StatusInfo(w), "当前共： 2 个窗型！");
    EXPECT_TRUE(w.findChildren<TfrmWating*>().isEmpty());
    ExpectDrawnThumbnails(*List(w), 128, 0);
}

} // namespace
