#pragma once
#include <QDialog>
#include <QString>
#include <QVector>

class QListWidget;
class QTextBrowser;
class QTextDocument;

// A chapter of the guide: its heading and the anchor that heading carries.
struct TGuideChapter {
    QString title;
    QString anchor;
};

// The second-level headings of `doc` that carry an anchor, in order.
QVector<TGuideChapter> GuideChapters(const QTextDocument& doc);

// "使用说明": the user guide built into the program, its chapters listed
// beside it; a chapter chosen in the list scrolls the guide to it.
class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    QListWidget* lstContents;
    QTextBrowser* txtGuide;
};
