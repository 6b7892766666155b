#pragma once
#include "report/ReportModel.h"

#include <QHash>
#include <QString>
#include <QVector>

// A window type of the project as the reports show it.
struct TReportWin {
    QString winID;
    QString winCode;
    QString xlName;
    QString winPath; // the enciphered design document
    QString BeiZhu;
    double Width = 0;
    double Height = 0;
    double Count = 0;
    double Area() const { return Width * Height * Count / 1000000.0; } // m², all windows of the type
};

// One stored cut-list line (counts are for all windows of the type).
struct TProfileLine {
    QString winID;
    QString Code;
    QString Name;
    double Length = 0;
    double Count = 0;
    QString Angle1;
    QString Angle2;
    double Mizh = 0;  // kg per metre, 0 when the profile is gone
    double Price = 0; // yuan per kg
    double Weight() const { return Length * Count * Mizh / 1000.0; }
};

struct TGlassLine {
    QString winID;
    QString CateID;
    QString CateName;
    double Length = 0;
    double Width = 0;
    double Count = 0;
    QString Flag;     // the pane's mark in the drawing
    double Price = 0; // yuan per m², from the category's first stock sheet
    double Area() const { return Length * Width * Count / 1000000.0; }
};

struct THardwareLine {
    QString winID;
    QString wjID;
    QString Name;
    QString Type;
    QString Unit;
    double Count = 0;
    double Price = 0;
};

// Lengths as the shop lists print them: profile lengths with the precision
// setting JQD, glass sizes with BLJQD, never fewer decimals than stored.
struct TLengthFormat {
    int Profile = 0;
    int Glass = 1;
    QString ProfileLength(double length) const;
    QString GlassLength(double length) const;
    QString GlassSize(double length, double width) const; // "1100×800"
};

// Everything the reports of a project read, in stored order, with the
// lines of each window type found without searching the whole project.
struct TReportSource {
    QString proID;
    TReportHeader Header; // without a title
    int blColor = 0;
    TLengthFormat Lengths;
    QVector<TReportWin> Wins;
    QVector<TProfileLine> Profiles;
    QVector<TGlassLine> Glass;
    QVector<THardwareLine> Hardware;

    // Indexes the lists by window type; call after filling them.
    void IndexWindows();
    // Null for a window type the source does not hold.
    const TReportWin* Win(const QString& winID) const;
    // The window type's lines in stored order.
    QVector<TProfileLine> ProfilesOf(const QString& winID) const { return Pick(Profiles, winID, &TWinRows::Profiles); }
    QVector<TGlassLine> GlassOf(const QString& winID) const { return Pick(Glass, winID, &TWinRows::Glass); }
    QVector<THardwareLine> HardwareOf(const QString& winID) const { return Pick(Hardware, winID, &TWinRows::Hardware); }

private:
    struct TWinRows {
        int Win = -1;
        QVector<int> Profiles;
        QVector<int> Glass;
        QVector<int> Hardware;
    };
    QHash<QString, TWinRows> m_byWin;

    template <class Line>
    QVector<Line> Pick(const QVector<Line>& lines, const QString& winID, QVector<int> TWinRows::*rows) const
    {
        QVector<Line> out;
        const auto it = m_byWin.constFind(winID);
        if (it == m_byWin.constEnd())
            return out;
        const QVector<int>& picked = (*it).*rows;
        out.reserve(picked.size());
        for (int r : picked)
            out.append(lines[r]);
        return out;
    }
};

// Reads the project through the current data module, or only window type
// `winID` of it when that is not empty (a report of one window reads no
// other window's rows); false when there is no such project.
bool LoadReportSource(const QString& proID, const QString& winID, TReportSource& source);


// Numbers as the reports print them: up to `decimals` places, no trailing zeros.
QString ReportNumber(double value, int decimals = 2);
