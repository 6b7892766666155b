/*
 * Checks the window list's placeholder hint. It is set only for an open project without windows,
 * is painted onto the viewport, and is removed when windows appear or the list is cleared. Painted
 * grabs the viewport and reports whether any pixel differs from the palette's Base colour.
 */
#include "ProjectFixture.h"
#include "app/UWindowList.h"

namespace {

const QString kHint = QStringLiteral("点击“设计窗型”开始设计第一个窗型");

class WindowListHint : public ProjectFixture {
protected:
    // The cast exposes TWindowList's PlaceholderText on the list that List returns.
    static TWindowList* Windows(const TfrmMain& w) { return qobject_cast<TWindowList*>(List(w)); }

    // The list as painted: whether anything but its background shows.
    static bool Painted(const TfrmMain& w)
    {
        QWidget* viewport = Windows(w)->viewport();
        const QImage image = viewport->grab().toImage();
        // An empty viewport without hint text matches Base everywhere, so it returns false.
        const QRgb background = viewport->palette().color(QPalette::Base).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    }
};

TEST_F(WindowListHint, AnEmptyProjectSaysWhatToDoNext)
{
    const struct {
        const char* what;
        bool open;
        int windows;
        QString hint;
    } cases[] = {
        {"no project open", false, 0, {}},
        {"a project without windows", true, 0, kHint},
        {"a project with a window", true, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows persist across loop passes; the window is added only in the last case, so the first
        // two cases see an empty project.
        if (c.windows > 0)
            AddWindow(QStringLiteral("1601010000010"), "C1", "1500", "1200", "1", {});
        TfrmMain w;
        w.resize(1000, 700);
        w.show();
        if (c.open)
            w.SetProject(kProID, "甲工程");
        EXPECT_EQ(Windows(w)->PlaceholderText(), c.hint);
        if (c.windows == 0) {
            // Only empty lists are grabbed, where any painted pixel can only come from the hint.
            EXPECT_EQ(Painted(w), !c.hint.isEmpty());
        }
    }
}

// Once the project gets its first window the hint goes, and it does not stay
// behind when the list is emptied without a project.
TEST_F(WindowListHint, TheHintFollowsTheList)
{
    TfrmMain w;
    w.resize(1000, 700);
    w.show();
    w.SetProject(kProID, "甲工程");
    ASSERT_EQ(Windows(w)->PlaceholderText(), kHint);

    AddWindow(QStringLiteral("1601010000010"), "C1", "1500", "1200", "1", {});
    // SetProject reloads the list from the database, which now holds one window.
    w.SetProject(kProID, "甲工程");
    EXPECT_EQ(Windows(w)->PlaceholderText(), QString());

    t.exec("DELETE FROM wdx_dsgn_ProWins");
    w.SetProject(kProID, "甲工程");
    EXPECT_EQ(Windows(w)->PlaceholderText(), kHint);
    // Clearing the list without reloading a project must drop the hint as well, leaving a blank
    // viewport.
    Windows(w)->clear();
    EXPECT_EQ(Windows(w)->PlaceholderText(), QString());
    EXPECT_FALSE(Painted(w));
}

} // namespace
