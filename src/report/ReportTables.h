#pragma once
#include "report/ReportSource.h"

// Lines of the project tables merged for the shop floor: equal material and
// size add up their counts; the window codes they come from are kept.
struct TMergedProfile {
    QString Code;
    QString Name;
    double Length = 0;
    QString Angle1;
    QString Angle2;
    double Count = 0;
    double Weight = 0;
    double Amount = 0;
    QStringList WinCodes;
};
struct TMergedGlass {
    QString CateID;
    QString CateName;
    double Length = 0;
    double Width = 0;
    double Count = 0;
    double Area = 0;
    double Amount = 0;
    QStringList WinCodes;
};
struct TMergedHardware {
    QString wjID;
    QString Name;
    QString Type;
    QString Unit;
    double Count = 0;
    double Price = 0;
    double Amount = 0;
};

// Sorted by code, then longest first; by category, then largest first; by name.
QVector<TMergedProfile> MergeProfiles(const TReportSource& s, const QVector<TProfileLine>& lines);
QVector<TMergedGlass> MergeGlass(const TReportSource& s, const QVector<TGlassLine>& lines);
QVector<TMergedHardware> MergeHardware(const QVector<THardwareLine>& lines);

// Totals of one code (category) over all its lengths (sizes).
QVector<TMergedProfile> ProfilesByCode(const QVector<TMergedProfile>& merged);
QVector<TMergedGlass> GlassByCategory(const QVector<TMergedGlass>& merged);

// Tables the reports share.
TReportColumn Col(const QString& title, TCellAlign align = TCellAlign::Left);
TReportTable ProfileCutTable(const QVector<TMergedProfile>& lines, const QString& caption, const TLengthFormat& lengths);
TReportTable GlassCutTable(const QVector<TMergedGlass>& lines, const QString& caption, const TLengthFormat& lengths);
TReportTable HardwareTable(const QVector<TMergedHardware>& lines, const QString& caption);
// "C1  1500×1400  2樘  60系列平开", "面积 4.2㎡": a window type's caption lines.
QStringList WinCaption(const TReportWin& win);
// A hardware quantity with every digit it holds: 0.125 stays 0.125.
QString QuantityText(double count);
// A window's width × height as stored.
QString SizeText(double length, double width);
