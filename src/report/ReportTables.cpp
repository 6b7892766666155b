/*
 * Turns a project's stored profile, glass and hardware lines into merged shop-floor entries and
 * builds the report tables shared by several reports. MergeProfiles and MergeGlass pass each line
 * through a TMerger keyed on material and size. The merger adds counts, weights or areas and
 * amounts into one entry per key and records each window code once, and the result is then
 * stable-sorted. ProfilesByCode and GlassByCategory fold runs of adjacent merged entries into
 * totals, so they expect sorted merge output. The table builders only format merged entries into
 * columns and rows.
 */
#include "report/ReportTables.h"

#include "calc/NumberText.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <tuple>

namespace {

// Gives an empty string when the source holds no such window type, and AddCode skips empty codes,
// so such a line adds no window code.
QString CodeOf(const TReportSource& s, const QString& winID)
{
    const TReportWin* w = s.Win(winID);
    return w ? w->winCode : QString();
}

// Lengths equal as numbers hash alike (0 and -0).
double HashLength(double v) { return v == 0 ? 0.0 : v; }

// Lines join only when code, name, length and both angles are all equal, so the same profile cut
// to another length or angle stays a separate entry.
struct TProfileKey {
    QString Code;
    QString Name;
    double Length;
    QString Angle1;
    QString Angle2;
    bool operator==(const TProfileKey&) const = default;
};
// Lengths go through HashLength so that keys equal under operator== (0 == -0) also hash alike, as
// QHash requires.
size_t qHash(const TProfileKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.Code, k.Name, HashLength(k.Length), k.Angle1, k.Angle2);
}

// Category plus both sizes: 1100×800 and 800×1100 stay separate entries.
struct TGlassKey {
    QString CateID;
    double Length;
    double Width;
    bool operator==(const TGlassKey&) const = default;
};
size_t qHash(const TGlassKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.CateID, HashLength(k.Length), HashLength(k.Width));
}

// Merges lines into entries by key in the order the keys are first met,
// each entry naming the window codes of its lines once, in the order met.
template <class Key, class Merged>
class TMerger {
public:
    // The entry of the key, `fresh` when the key is new.
    Merged& Entry(const Key& key, const Merged& fresh)
    {
        // The hash stores an index into m_out rather than the entry itself, so m_out keeps the
        // order in which keys are first met.
        auto it = m_rows.constFind(key);
        if (it == m_rows.constEnd()) {
            it = m_rows.insert(key, m_out.size());
            m_out.append(fresh);
        }
        // m_last is the entry that the next AddCode writes to, so AddCode has to follow the Entry
        // call of the same line.
        m_last = *it;
        return m_out[m_last];
    }
    // Names the window code in the entry last returned.
    void AddCode(const QString& code)
    {
        // The set pairs the entry index with the code, so a window code is listed once per entry
        // but may appear in many entries.
        if (!code.isEmpty() && !m_codes.contains({m_last, code})) {
            m_codes.insert({m_last, code});
            m_out[m_last].WinCodes.append(code);
        }
    }
    QVector<Merged> Take() { return std::move(m_out); }

private:
    QVector<Merged> m_out;
    QHash<Key, qsizetype> m_rows;
    QSet<std::pair<qsizetype, QString>> m_codes;
    qsizetype m_last = 0;
};

} // namespace

QVector<TMergedProfile> MergeProfiles(const TReportSource& s, const QVector<TProfileLine>& lines)
{
    TMerger<TProfileKey, TMergedProfile> merger;
    for (const TProfileLine& l : lines) {
        // Example: C1 and C2 each hold code A at 1450 mm ×2 with the same angles, so both reach
        // one entry with Count 4 and WinCodes C1, C2.
        TMergedProfile& m = merger.Entry({l.Code, l.Name, l.Length, l.Angle1, l.Angle2},
                                           {l.Code, l.Name, l.Length, l.Angle1, l.Angle2, 0, 0, 0, {}});
        m.Count += l.Count;
        // Weight and amount are added line by line, so lines with the same key but different kg
        // per metre or price still total correctly: 1450 mm × 4 × 1.2 kg/m / 1000 = 6.96 kg.
        m.Weight += l.Weight();
        m.Amount += l.Weight() * l.Price;
        merger.AddCode(CodeOf(s, l.winID));
    }
    QVector<TMergedProfile> out = merger.Take();
    // The negated length puts longer pieces first within a code, and stable_sort keeps first-met
    // order among entries with equal code and length.
    std::stable_sort(out.begin(), out.end(), [](const TMergedProfile& a, const TMergedProfile& b) {
        return std::make_tuple(a.Code, -a.Length) < std::make_tuple(b.Code, -b.Length);
    });
    return out;
}

QVector<TMergedGlass> MergeGlass(const TReportSource& s, const QVector<TGlassLine>& lines)
{
    TMerger<TGlassKey, TMergedGlass> merger;
    for (const TGlassLine& l : lines) {
        TMergedGlass& m = merger.Entry({l.CateID, l.Length, l.Width},
                                         {l.CateID, l.CateName, l.Length, l.Width, 0, 0, 0, {}});
        m.Count += l.Count;
        m.Area += l.Area();
        m.Amount += l.Area() * l.Price;
        merger.AddCode(CodeOf(s, l.winID));
    }
    QVector<TMergedGlass> out = merger.Take();
    std::stable_sort(out.begin(), out.end(), [](const TMergedGlass& a, const TMergedGlass& b) {
        return std::make_tuple(a.CateName, -a.Length, -a.Width) < std::make_tuple(b.CateName, -b.Length, -b.Width);
    });
    return out;
}

QVector<TMergedHardware> MergeHardware(const QVector<THardwareLine>& lines)
{
    QVector<TMergedHardware> out;
    QHash<QString, qsizetype> rows;
    for (const THardwareLine& l : lines) {
        // Hardware merges on wjID alone: name, type, unit and Price come from the first line of
        // that ID, while Amount adds each line's own Count × Price.
        auto it = rows.constFind(l.wjID);
        if (it == rows.constEnd()) {
            it = rows.insert(l.wjID, out.size());
            out.append({l.wjID, l.Name, l.Type, l.Unit, 0, l.Price, 0});
        }
        TMergedHardware& m = out[*it];
        m.Count += l.Count;
        m.Amount += l.Count * l.Price;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TMergedHardware& a, const TMergedHardware& b) { return a.Name < b.Name; });
    return out;
}

QVector<TMergedProfile> ProfilesByCode(const QVector<TMergedProfile>& merged)
{
    QVector<TMergedProfile> out;
    // Only adjacent entries of equal code are folded, which MergeProfiles' sort by code provides.
    // The angles of the totals stay empty.
    for (const TMergedProfile& m : merged) {
        if (out.isEmpty() || out.last().Code != m.Code)
            out.append({m.Code, m.Name, 0, {}, {}, 0, 0, 0, {}});
        TMergedProfile& t = out.last();
        // Length becomes the code's total cut length in mm: entries 1450×4 and 980×2 give 5800 +
        // 1960 = 7760.
        t.Length += m.Length * m.Count; // total length
        t.Count += m.Count;
        t.Weight += m.Weight;
        t.Amount += m.Amount;
    }
    return out;
}

QVector<TMergedGlass> GlassByCategory(const QVector<TMergedGlass>& merged)
{
    QVector<TMergedGlass> out;
    // Folds runs of adjacent entries with equal CateID. Length and Width of the totals stay 0.
    for (const TMergedGlass& m : merged) {
        if (out.isEmpty() || out.last().CateID != m.CateID)
            out.append({m.CateID, m.CateName, 0, 0, 0, 0, 0, {}});
        TMergedGlass& t = out.last();
        t.Count += m.Count;
        t.Area += m.Area;
        t.Amount += m.Amount;
    }
    return out;
}

TReportColumn Col(const QString& title, TCellAlign align) { return {title, align}; }

QString QuantityText(double count) { return GeneralNumberText(count); }

// Uses GeneralNumberText rather than the TLengthFormat precision settings.
QString SizeText(double length, double width)
{
    return GeneralNumberText(length) + QStringLiteral("×") + GeneralNumberText(width);
}

TReportTable ProfileCutTable(const QVector<TMergedProfile>& lines, const QString& caption, const TLengthFormat& lengths)
{
    TReportTable t;
    t.Caption = caption;
    const auto R = TCellAlign::Right;
    const auto C = TCellAlign::Centre;
    t.Columns = {Col(QStringLiteral("代号")), Col(QStringLiteral("名称")), Col(QStringLiteral("长度"), R),
                 Col(QStringLiteral("角度"), C), Col(QStringLiteral("数量"), R)};
    for (const TMergedProfile& m : lines)
        t.AddRow({m.Code, m.Name, lengths.ProfileLength(m.Length), m.Angle1 + QStringLiteral("/") + m.Angle2,
                  ReportNumber(m.Count)});
    return t;
}

TReportTable GlassCutTable(const QVector<TMergedGlass>& lines, const QString& caption, const TLengthFormat& lengths)
{
    TReportTable t;
    t.Caption = caption;
    const auto R = TCellAlign::Right;
    t.Columns = {Col(QStringLiteral("玻璃")), Col(QStringLiteral("宽×高"), R), Col(QStringLiteral("数量"), R),
                 Col(QStringLiteral("面积㎡"), R)};
    for (const TMergedGlass& m : lines)
        t.AddRow({m.CateName, lengths.GlassSize(m.Length, m.Width), ReportNumber(m.Count), ReportNumber(m.Area, 3)});
    return t;
}

TReportTable HardwareTable(const QVector<TMergedHardware>& lines, const QString& caption)
{
    TReportTable t;
    t.Caption = caption;
    const auto R = TCellAlign::Right;
    t.Columns = {Col(QStringLiteral("配件")), Col(QStringLiteral("型号")), Col(QStringLiteral("数量"), R),
                 Col(QStringLiteral("单位"), TCellAlign::Centre)};
    for (const TMergedHardware& m : lines)
        t.AddRow({m.Name, m.Type, QuantityText(m.Count), m.Unit});
    return t;
}

QStringList WinCaption(const TReportWin& win)
{
    // The second line gives the series name and the type's total area for all its windows.
    return {QStringLiteral("%1  %2  %3樘").arg(win.winCode, SizeText(win.Width, win.Height), ReportNumber(win.Count)),
            QStringLiteral("%1  面积 %2㎡").arg(win.xlName, ReportNumber(win.Area(), 2))};
}
