/*
 * Tests the help form's guide: the main window's guide command opens it, its pictures load, its
 * internal links resolve, it names each menu, choosing a chapter scrolls it, and Esc or the close
 * button hides it. References walks the guide's rich-text document one fragment at a time and
 * collects image names, link targets and anchor names, which the picture and link tests check. The
 * last test gives GuideChapters a small document to pin down which headings count as chapters.
 */
#include "ProjectFixture.h"
#include "app/UHelp.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// What the guide's text refers to: its pictures, its links inside the page
// and the anchors those links may name.
struct TGuideRefs {
    QStringList images;
    QStringList links;
    QStringList anchors;
};

// Every fragment of every block is visited. Appending anchorNames adds nothing for a fragment
// without an anchor, so the anchor list holds one entry per name found, with repeats kept for the
// uniqueness check.
TGuideRefs References(const QTextDocument& doc)
{
    TGuideRefs refs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                refs.images << format.toImageFormat().name();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                refs.links << format.anchorHref();
            refs.anchors << format.anchorNames();
        }
    return refs;
}

class HelpGuideTest : public ProjectFixture {
protected:
    TfrmHelp help;
    QTextBrowser* guide() { return Child<QTextBrowser>(&help, "txtGuide"); }
};

TEST_F(HelpGuideTest, TheHelpMenuOpensTheGuide)
{
    TfrmMain w;
    QStringList opened;
    // For each dialog opened, the driver records its caption and, if it holds the guide browser,
    // that browser's document title. The single expected entry means the form opened once with its
    // guide loaded.
    ModalDriver driver([&](QDialog& d) {
        const auto* text = d.findChild<QTextBrowser*>("txtGuide");
        opened << d.windowTitle() + (text ? " " + text->documentTitle() : QString());
    });
    Child<QAction>(&w, "actGuide")->trigger();
    EXPECT_EQ(opened, QStringList{"使用说明 使用说明"});
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(HelpGuideTest, EveryPictureLoadsFromTheProgram)
{
    const TGuideRefs refs = References(*guide()->document());
    ASSERT_FALSE(refs.images.isEmpty());
    for (const QString& name : refs.images) {
        SCOPED_TRACE(name.toStdString());
        // Each image name is resolved against the browser's source URL and fetched through
        // loadResource, the same path QTextBrowser uses to fetch resources, so a null image here
        // means a picture that would not show.
        const QUrl url = guide()->source().resolved(QUrl(name));
        const QImage image = QImage::fromData(guide()->loadResource(QTextDocument::ImageResource, url).toByteArray());
        ASSERT_FALSE(image.isNull()) << "broken picture";
        // Wider pictures would make the reader scroll sideways.
        EXPECT_LE(image.width(), 640);
    }
}

TEST_F(HelpGuideTest, EveryLinkInsideTheGuideFindsItsAnchor)
{
    const TGuideRefs refs = References(*guide()->document());
    // A set drops repeated names, so a set smaller than the list means some anchor name occurs
    // twice.
    const QSet<QString> anchors(refs.anchors.begin(), refs.anchors.end());
    EXPECT_EQ(anchors.size(), refs.anchors.size()) << "an anchor name is used twice";
    ASSERT_FALSE(refs.links.isEmpty());
    for (const QString& link : refs.links) {
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(link.startsWith('#')) << "the guide links only inside itself";
        // mid(1) strips the '#', so the link "#a" must match the anchor named "a".
        EXPECT_TRUE(anchors.contains(link.mid(1)));
    }
}

// Each menu of the main window is named as the menu bar shows it, without its key.
TEST_F(HelpGuideTest, TheGuideNamesEveryMenuOfTheMainWindow)
{
    TfrmMain w;
    const QString text = guide()->document()->toPlainText();
    // Strips a trailing accelerator such as "(&P)", so the menu shown as 工程(&P) is looked for as
    // “工程”菜单.
    const QRegularExpression key(QStringLiteral("\\(&.\\)$"));
    for (const QAction* menu : w.menuBar()->actions()) {
        const QString name = menu->text().remove(key);
        EXPECT_TRUE(text.contains("“" + name + "”菜单")) << qPrintable(name);
    }
}

TEST_F(HelpGuideTest, ChoosingAChapterScrollsTheGuideToIt)
{
    help.show();
    auto* contents = Child<QListWidget>(&help, "lstContents");
    ASSERT_GT(contents->count(), 2);
    EXPECT_TRUE(contents->item(0)->text().startsWith("1."));
    QScrollBar* bar = guide()->verticalScrollBar();
    // The position reached for the last chapter serves as a reference. The second chapter must
    // then scroll to a point below the top but above that position.
    contents->setCurrentRow(contents->count() - 1);
    const int last = bar->value();
    EXPECT_GT(last, 0);
    contents->setCurrentRow(1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), last);
}

TEST_F(HelpGuideTest, EscapeAndTheCloseButtonCloseTheGuide)
{
    const struct {
        const char* how;
        std::function<void(TfrmHelp&)> close;
    } cases[] = {
        {"Esc in the guide", [](TfrmHelp& h) { QTest::keyClick(h.txtGuide, Qt::Key_Escape); }},
        {"Esc in the contents", [](TfrmHelp& h) { QTest::keyClick(h.lstContents, Qt::Key_Escape); }},
        {"关闭", [](TfrmHelp& h) { Click(&h, "btnClose"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TfrmHelp h;
        h.show();
        c.close(h);
        EXPECT_FALSE(h.isVisible());
    }
}

// Only second-level headings that carry an anchor become chapters.
TEST(GuideChaptersTest, TakesAnchoredSecondLevelHeadings)
{
    QTextDocument doc;
    // Only the two anchored second-level headings should be taken. The first-level heading, the
    // anchor in body text, the unanchored second-level heading and the anchored third-level
    // heading are all ignored. In the last heading the anchor covers only part of the text, yet
    // its title is the whole heading, "2. 设计".
    doc.setHtml("<h1><a name='top'>说明</a></h1>"
                "<h2><a name='a'>1. 工程</a></h2><p>正文<a name='inner'>锚</a></p>"
                "<h2>没有锚</h2>"
                "<h3><a name='sub'>小节</a></h3>"
                "<h2>2. <a name='b'>设计</a></h2>");
    QStringList found;
    for (const TGuideChapter& c : GuideChapters(doc))
        found << c.title + "#" + c.anchor;
    EXPECT_EQ(found, QStringList({"1. 工程#a", "2. 设计#b"}));
}

} // namespace
