#pragma once
#include <QString>
#include <QVector>

// What the optimization runs read from a project's stored cut lists and from
// the glass library. Every value is bound as a parameter; a failing query
// gives an empty list.

// A profile code of the project with one stock length of its library profile
// (a code whose scheme entries reach two stock lengths gives two rows).
struct TProfileStock {
    QString code;
    QString name;
    double length = 0;
    bool operator==(const TProfileStock&) const = default;
};

// A cut length of a profile code and the pieces needed of it.
struct TCutSize {
    double length = 0;
    double count = 0;
    bool operator==(const TCutSize&) const = default;
};

// A glass category the project's panes use.
struct TGlassCategory {
    QString id;
    QString name;
    bool operator==(const TGlassCategory&) const = default;
};

// A stock sheet of a glass category.
struct TGlassSheet {
    QString id;
    double length = 0;
    double width = 0;
    QString houdu;
    bool operator==(const TGlassSheet&) const = default;
};

// Panes of one size of one window type.
struct TGlassPane {
    QString winCode;
    double length = 0;
    double width = 0;
    double count = 0;
    bool operator==(const TGlassPane&) const = default;
};

QVector<TProfileStock> ProjectProfileStocks(const QString& proID);
// Grouped by length.
QVector<TCutSize> ProjectProfileSizes(const QString& proID, const QString& code);
QVector<TGlassCategory> ProjectGlassCategories(const QString& proID);
// Thinnest first.
QVector<TGlassSheet> GlassSheets(const QString& cateID);
// The project's glazing panes ("BL") of the category, grouped by window type and size.
QVector<TGlassPane> ProjectGlassPanes(const QString& proID, const QString& cateID);
