#pragma once
#include "model/UWins.h"

#include <QString>
#include <QVector>

// A window type of the sample project, built with the model's operations as
// the design editors would.
struct TGalleryWindow {
    QString code;
    int count = 1;
    QString remark;
    TWins design;
};

QVector<TGalleryWindow> GalleryWindows();
