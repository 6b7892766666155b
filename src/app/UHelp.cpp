/*
 * Shows the built-in user guide in a text browser with a chapter list beside it. GuideChapters
 * scans the loaded guide document for second-level headings that carry an anchor. The dialog turns
 * each chapter into a list item that holds that anchor, and choosing an item scrolls the browser
 * there.
 */
#include "app/UHelp.h"

#include "data/forms/UiHelpers.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The guide and its pictures are compiled into the program.
const QUrl kGuide(QStringLiteral("qrc:/guide/index.html"));

} // namespace

QVector<TGuideChapter> GuideChapters(const QTextDocument& doc)
{
    QVector<TGuideChapter> chapters;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Headings of any other level, and plain paragraphs, are skipped.
        if (block.blockFormat().headingLevel() != 2)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            // The first fragment with an anchor name supplies the anchor; a heading with no anchor
            // is left out of the list.
            if (!names.isEmpty()) {
                chapters.append({block.text().trimmed(), names.first()});
                break;
            }
        }
    }
    return chapters;
}

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("使用说明"));

    txtGuide = new QTextBrowser;
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    // The source is loaded before GuideChapters reads the document, so the list is built from the
    // guide's contents.
    txtGuide->setSource(kGuide);

    lstContents = new QListWidget;
    lstContents->setObjectName(QStringLiteral("lstContents"));
    lstContents->setFixedWidth(170);
    for (const TGuideChapter& chapter : GuideChapters(*txtGuide->document())) {
        auto* item = new QListWidgetItem(chapter.title, lstContents);
        item->setData(Qt::UserRole, chapter.anchor);
    }
    connect(lstContents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // item is null when the current item is cleared, and then there is nothing to scroll to.
        if (item)
            txtGuide->scrollToAnchor(item->data(Qt::UserRole).toString());
    });

    auto* pages = new QHBoxLayout;
    pages->addWidget(lstContents);
    pages->addWidget(txtGuide, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* close = AddButton(buttons, "btnClose", QStringLiteral("关闭(&C)"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addLayout(buttons);
    resize(960, 680);
}
