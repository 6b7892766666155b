#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The sample materials a new database starts with, so that a window can be
// designed and calculated at once. Every name starts with "示例".

struct TSampleProfile {
    QString code;
    QString name;
    QString cate;         // category label of the profile list
    double length = 0;    // stock bar, mm
    double mizh = 0;      // kg per metre
    double bihou = 0;     // wall thickness, mm
    double price = 0;     // yuan per kg
    QString parentCode;   // the main profile of an auxiliary profile
    double zcMin = 0;     // auxiliary: from this main length on
    double fcSl = 0;      // auxiliary: pieces per main piece
};

// A series and which of its profiles plays each role in the schemes.
struct TSampleSeries {
    QString name;
    QString color;
    QVector<TSampleProfile> profiles;
    QString frame, mullion, coupling, bead, screen, sashMullion, panel, blade;
    // Sash sides in entry order: side, bottom, meeting side, top.
    QStringList casementSides;
    QStringList slidingSides;
};

struct TSampleGlass {
    QString name;
    QString houdu;
    double price = 0;     // per sheet
};

struct TSampleHardware {
    QString name;
    QString type;
    QString unit;
    double price = 0;
};

// One line of the sample hardware set: item (index into SampleHardware()),
// quantity per component, component code 1–12.
struct TSampleHardwareUse {
    int item = 0;
    int count = 0;
    int winGjID = 0;
};

QString SampleSupplierName();
const QVector<TSampleSeries>& SampleSeries();
const QVector<TSampleGlass>& SampleGlassKinds();
// Stock sheet sizes of every sample glass kind, length × width in mm.
const QVector<QPair<double, double>>& SampleGlassSheets();
const QVector<TSampleHardware>& SampleHardware();
QString SampleHardwareSetName();
const QVector<TSampleHardwareUse>& SampleHardwareSet();

// Glass rule of a sample scheme of a component kind: the glass kind (index
// into SampleGlassKinds()) and the values added to the glazed width and height.
struct TSampleGlassRule {
    int glass = 0;
    double wVal = 0;
    double hVal = 0;
};
TSampleGlassRule SampleGlassRule(int flag);

// Louver blade pitch and door-panel strip width of the single-profile entries, mm.
double SampleSingleWidth();
