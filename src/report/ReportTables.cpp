#include "report/ReportTables.h"

#include "calc/NumberText.h"

#include <QMap>
#include <algorithm>
#include <tuple>

namespace {

QString CodeOf(const TReportSource& s, const QString& winID)
{
    const TReportWin* w = s.Win(winID);
    return w ? w->winCode : QString();
}

void AddCode(QStringList& codes, const QString& code)
{
    if (!code.isEmpty() && !codes.contains(code))
        codes.append(code);
}

} // namespace

QVector<TMergedProfile> MergeProfiles(const TReportSource& s, const QVector<TProfileLine>& lines)
{
    QVector<TMergedProfile> out;
    for (const TProfileLine& l : lines) {
        auto it = std::find_if(out.begin(), out.end(), [&](const TMergedProfile& m) {
            return m.Code == l.Code && m.Name == l.Name && m.Length == l.Length && m.Angle1 == l.Angle1
                && m.Angle2 == l.Angle2;
        });
        if (it == out.end()) {
            out.append({l.Code, l.Name, l.Length, l.Angle1, l.Angle2, 0, 0, 0, {}});
            it = out.end() - 1;
        }
        it->Count += l.Count;
        it->Weight += l.Weight();
        it->Amount += l.Weight() * l.Price;
        AddCode(it->WinCodes, CodeOf(s, l.winID));
    }
    std::stable_sort(out.begin(), out.end(), [](const TMergedProfile& a, const TMergedProfile& b) {
        return std::make_tuple(a.Code, -a.Length) < std::make_tuple(b.Code, -b.Length);
    });
    return out;
}

QVector<TMergedGlass> MergeGlass(const TReportSource& s, const QVector<TGlassLine>& lines)
{
    QVector<TMergedGlass> out;
    for (const TGlassLine& l : lines) {
        auto it = std::find_if(out.begin(), out.end(), [&](const TMergedGlass& m) {
            return m.CateID == l.CateID && m.Length == l.Length && m.Width == l.Width;
        });
        if (it == out.end()) {
            out.append({l.CateID, l.CateName, l.Length, l.Width, 0, 0, 0, {}});
            it = out.end() - 1;
        }
        it->Count += l.Count;
        it->Area += l.Area();
        it->Amount += l.Area() * l.Price;
        AddCode(it->WinCodes, CodeOf(s, l.winID));
    }
    std::stable_sort(out.begin(), out.end(), [](const TMergedGlass& a, const TMergedGlass& b) {
        return std::make_tuple(a.CateName, -a.Length, -a.Width) < std::make_tuple(b.CateName, -b.Length, -b.Width);
    });
    return out;
}

QVector<TMergedHardware> MergeHardware(const QVector<THardwareLine>& lines)
{
    QVector<TMergedHardware> out;
    for (const THardwareLine& l : lines) {
        auto it = std::find_if(out.begin(), out.end(), [&](const TMergedHardware& m) { return m.wjID == l.wjID; });
        if (it == out.end()) {
            out.append({l.wjID, l.Name, l.Type, l.Unit, 0, l.Price, 0});
            it = out.end() - 1;
        }
        it->Count += l.Count;
        it->Amount += l.Count * l.Price;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TMergedHardware& a, const TMergedHardware& b) { return a.Name < b.Name; });
    return out;
}

QVector<TMergedProfile> ProfilesByCode(const QVector<TMergedProfile>& merged)
{
    QVector<TMergedProfile> out;
    for (const TMergedProfile& m : merged) {
        if (out.isEmpty() || out.last().Code != m.Code)
            out.append({m.Code, m.Name, 0, {}, {}, 0, 0, 0, {}});
        TMergedProfile& t = out.last();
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
    return {QStringLiteral("%1  %2  %3樘").arg(win.winCode, SizeText(win.Width, win.Height), ReportNumber(win.Count)),
            QStringLiteral("%1  面积 %2㎡").arg(win.xlName, ReportNumber(win.Area(), 2))};
}
