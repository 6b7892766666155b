#include "gallery/Shots.h"

#include "app/UHelp.h"

#include <QListWidget>

std::unique_ptr<QWidget> ShotHelp()
{
    auto w = std::make_unique<TfrmHelp>();
    // The chapter on designing a window: text beside a picture.
    QListWidget* contents = w->lstContents;
    for (int i = 0; i < contents->count(); ++i)
        if (contents->item(i)->data(Qt::UserRole).toString() == QStringLiteral("design"))
            contents->setCurrentRow(i);
    return w;
}
