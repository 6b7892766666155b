/*
 * Builds the fixed sample catalogue a new database is seeded with: two profile series, glass kinds
 * and sheet sizes, hardware items and one hardware set. Each list lives in a function-local static
 * that is built on the first call and returned by reference afterwards. Main and Aux fill
 * TSampleProfile by position, so their arguments must follow the struct's field order. The
 * hardware set points at items by their position in SampleHardware(), and each series names its
 * role profiles by code, so reordering a list or renaming a code changes what the other entries
 * refer to.
 */
#include "calc/SampleCatalog.h"

namespace {

// Main profiles get a 6000 mm stock bar, no parent and zero for both auxiliary fields; the braced
// list fills code, name, cate, length, mizh, bihou, price, parentCode, zcMin, fcSl in that order.
TSampleProfile Main(const QString& code, const QString& name, const QString& cate, double mizh, double bihou,
                    double price)
{
    return {code, name, cate, 6000, mizh, bihou, price, {}, 0, 0};
}

// Auxiliary profiles share the category "辅料", a 5800 mm bar and a 1.0 mm wall. `parent` is the
// code of the main profile they belong to. Example: PK60-F2 adds one piece per PK60-02 piece once
// that piece is 1500 mm or longer, while PK60-F1 with zcMin 0 goes with every PK60-01 piece.
TSampleProfile Aux(const QString& code, const QString& name, const QString& parent, double mizh, double zcMin,
                   double fcSl, double price)
{
    return {code, name, QStringLiteral("辅料"), 5800, mizh, 1.0, price, parent, zcMin, fcSl};
}

// The casement series uses the single sash profile PK60-03 on all four sash sides, in the casement
// layout and the sliding layout alike.
TSampleSeries Casement()
{
    TSampleSeries s;
    s.name = QStringLiteral("示例60平开系列");
    s.color = QStringLiteral("氟碳灰");
    s.profiles = {
        Main("PK60-01", "示例60平开外框", "框料", 1.052, 1.4, 24.5),
        Main("PK60-02", "示例60平开中梃", "框梃", 1.186, 1.4, 24.5),
        Main("PK60-03", "示例60平开扇框", "扇框", 0.985, 1.4, 24.5),
        Main("PK60-04", "示例60扇中梃", "扇梃", 0.912, 1.4, 24.5),
        Main("PK60-05", "示例60玻璃压条", "压条", 0.236, 1.0, 23.0),
        Main("PK60-06", "示例60纱扇框", "纱扇", 0.418, 1.0, 23.0),
        Main("PK60-07", "示例60门板料", "其它", 0.705, 1.2, 23.0),
        Main("PK60-08", "示例60百叶片", "其它", 0.328, 1.0, 23.0),
        Main("PK60-09", "示例60拼接料", "拼接料", 0.862, 1.4, 24.5),
        Aux("PK60-F1", "示例60外框衬管", "PK60-01", 0.310, 0, 1, 18.0),
        Aux("PK60-F2", "示例60中梃加强筋", "PK60-02", 0.620, 1500, 1, 18.0),
    };
    // Each role names a code from the list above, so the schemes built from these roles find the
    // profile in the same series.
    s.frame = "PK60-01";
    s.mullion = "PK60-02";
    s.coupling = "PK60-09";
    s.bead = "PK60-05";
    s.screen = "PK60-06";
    s.sashMullion = "PK60-04";
    s.panel = "PK60-07";
    s.blade = "PK60-08";
    s.casementSides = {"PK60-03", "PK60-03", "PK60-03", "PK60-03"};
    // The sliding layout reuses the same four codes as the casement layout, because this series
    // has no separate sliding sash profiles.
    s.slidingSides = s.casementSides;
    return s;
}

// The sliding series splits the sash into top, bottom and two kinds of side profile, and it gives
// its two layouts different meeting sides.
TSampleSeries Sliding()
{
    TSampleSeries s;
    s.name = QStringLiteral("示例90推拉系列");
    s.color = QStringLiteral("香槟色");
    s.profiles = {
        Main("TL90-01", "示例90推拉外框", "框料", 1.386, 1.4, 23.8),
        Main("TL90-02", "示例90推拉中梃", "框梃", 1.274, 1.4, 23.8),
        Main("TL90-03", "示例90推拉扇上方", "扇框", 0.856, 1.2, 23.8),
        Main("TL90-04", "示例90推拉扇下方", "扇框", 0.902, 1.2, 23.8),
        Main("TL90-05", "示例90推拉扇光企", "扇框", 0.874, 1.2, 23.8),
        Main("TL90-06", "示例90推拉扇勾企", "扇框", 0.958, 1.2, 23.8),
        Main("TL90-07", "示例90推拉扇中横", "扇梃", 0.820, 1.2, 23.8),
        Main("TL90-08", "示例90推拉压条", "压条", 0.198, 1.0, 22.5),
        Main("TL90-09", "示例90推拉纱扇框", "纱扇", 0.452, 1.0, 22.5),
        Main("TL90-10", "示例90推拉门板料", "其它", 0.705, 1.2, 22.5),
        Main("TL90-11", "示例90推拉百叶片", "其它", 0.328, 1.0, 22.5),
        Main("TL90-12", "示例90推拉拼接料", "拼接料", 0.910, 1.4, 23.8),
        Aux("TL90-F1", "示例90外框轨道", "TL90-01", 0.280, 0, 1, 18.0),
        Aux("TL90-F2", "示例90勾企加强料", "TL90-06", 0.450, 1200, 1, 18.0),
    };
    s.frame = "TL90-01";
    s.mullion = "TL90-02";
    s.coupling = "TL90-12";
    s.bead = "TL90-08";
    s.screen = "TL90-09";
    s.sashMullion = "TL90-07";
    s.panel = "TL90-10";
    s.blade = "TL90-11";
    // In the casement layout, TL90-05 serves as both the side and the meeting side. The sliding
    // layout replaces the meeting side (third entry) with TL90-06, the one profile that TL90-F2
    // reinforces from 1200 mm on.
    s.casementSides = {"TL90-05", "TL90-04", "TL90-05", "TL90-03"};
    s.slidingSides = {"TL90-05", "TL90-04", "TL90-06", "TL90-03"};
    return s;
}

} // namespace

QString SampleSupplierName() { return QStringLiteral("示例型材厂"); }

// Both series are built once, on the first call, and every later call returns the same vector.
// C++11 makes this first initialisation of a local static thread-safe.
const QVector<TSampleSeries>& SampleSeries()
{
    static const QVector<TSampleSeries> series = {Casement(), Sliding()};
    return series;
}

// Glass kind indexes count from here; SampleGlassRule's glass 0 is the first entry, 示例5+9A+5中空玻璃.
const QVector<TSampleGlass>& SampleGlassKinds()
{
    static const QVector<TSampleGlass> kinds = {
        {QStringLiteral("示例5+9A+5中空玻璃"), QStringLiteral("5+9A+5"), 320},
        {QStringLiteral("示例5mm白玻"), QStringLiteral("5mm"), 150},
        {QStringLiteral("示例6mm钢化玻璃"), QStringLiteral("6mm"), 260},
    };
    return kinds;
}

const QVector<QPair<double, double>>& SampleGlassSheets()
{
    static const QVector<QPair<double, double>> sheets = {{2440, 3660}, {2134, 3300}};
    return sheets;
}

const QVector<TSampleHardware>& SampleHardware()
{
    static const QVector<TSampleHardware> items = {
        {QStringLiteral("示例组角码"), QStringLiteral("JM-60"), QStringLiteral("个"), 1.2},
        {QStringLiteral("示例安装码片"), QStringLiteral("AZ-01"), QStringLiteral("个"), 0.5},
        {QStringLiteral("示例推拉滑轮"), QStringLiteral("HL-90"), QStringLiteral("个"), 6.5},
        {QStringLiteral("示例月牙锁"), QStringLiteral("YY-90"), QStringLiteral("把"), 8.0},
        {QStringLiteral("示例平开执手"), QStringLiteral("ZS-60"), QStringLiteral("把"), 18.0},
        {QStringLiteral("示例平开合页"), QStringLiteral("HY-60"), QStringLiteral("副"), 9.5},
        {QStringLiteral("示例滑撑"), QStringLiteral("HC-12"), QStringLiteral("副"), 16.0},
        {QStringLiteral("示例中悬铰链"), QStringLiteral("ZX-60"), QStringLiteral("副"), 22.0},
        {QStringLiteral("示例内开内倒五金"), QStringLiteral("NKND-60"), QStringLiteral("套"), 85.0},
        {QStringLiteral("示例门锁"), QStringLiteral("MS-60"), QStringLiteral("套"), 65.0},
        {QStringLiteral("示例平衡器"), QStringLiteral("PH-90"), QStringLiteral("个"), 12.0},
        {QStringLiteral("示例百叶端盖"), QStringLiteral("DG-100"), QStringLiteral("个"), 0.8},
    };
    return items;
}

QString SampleHardwareSetName() { return QStringLiteral("示例五金配套"); }

// Each entry is {item, count, winGjID}. Example: {2, 6, 3} asks for six of item 2, 示例推拉滑轮, per
// three-panel sliding component. A component with two entries needs both items.
const QVector<TSampleHardwareUse>& SampleHardwareSet()
{
    // Item indexes as in SampleHardware().
    static const QVector<TSampleHardwareUse> uses = {
        {0, 1, 1},  {1, 2, 1},                        // per frame bar
        {2, 4, 2},  {3, 1, 2},                        // two-panel sliding
        {2, 6, 3},  {3, 2, 3},                        // three-panel sliding
        {2, 8, 4},  {3, 2, 4},                        // four-panel sliding
        {10, 2, 5}, {3, 1, 5},                        // vertical sliding
        {4, 1, 6},  {5, 2, 6},                        // left or right casement
        {4, 1, 7},  {6, 2, 7},                        // top or bottom hung
        {4, 1, 8},  {5, 4, 8},                        // double casement
        {7, 1, 9},  {4, 1, 9},                        // centre pivot
        {8, 1, 10},                                   // side and top hung
        {9, 1, 11}, {5, 3, 11},                       // door sash with panel
        {11, 2, 12},                                  // louver
    };
    return uses;
}

// Flags 7 to 10 add 12 mm to both the glazed width and height, and every other flag subtracts 6
// mm. All of them use glass kind 0. Example: flag 8 gives {0, 12, 12} and flag 6 gives {0, -6,
// -6}.
TSampleGlassRule SampleGlassRule(int flag)
{
    // Sliding sashes hold the pane in a channel; elsewhere it sits under beads.
    if (flag >= 7 && flag <= 10)
        return {0, 12, 12};
    return {0, -6, -6};
}

// This one value, 100 mm, serves both as the louver pitch and as the door-panel strip width.
double SampleSingleWidth() { return 100; }
