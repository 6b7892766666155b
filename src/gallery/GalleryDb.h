#pragma once
#include "data/UnitData.h"

#include <QTemporaryDir>
#include <memory>

// A throw-away database with a few sample projects and a fixed clock, so that
// every screenshot shows the same content.
class TGalleryDb {
public:
    TGalleryDb();
    bool IsValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TsysData> m_data;
};
