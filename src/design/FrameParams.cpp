#include "design/FrameParams.h"

namespace {

bool IsKind(const QString& name, QChar kind) { return name.startsWith(kind); }

// The entered running total of the template parameter equal to `value`.
double Mapped(double value, const TPrms& templatePrms, const TPrms& entered)
{
    for (const TPrm& p : templatePrms) {
        if (p.Value != value)
            continue;
        for (const TPrm& e : entered)
            if (e.Name == p.Name)
                return e.Value;
        return 0;
    }
    return 0;
}

} // namespace

QVector<TFrameParamRow> FrameParamRows(const TFrame& frame)
{
    QVector<TFrameParamRow> rows;
    const QString zero = QStringLiteral("0");
    for (const TPrms* prms : {&frame.WPrms(), &frame.HPrms()})
        for (qsizetype i = 1; i < prms->size(); ++i)
            rows.append({prms->at(i).Name, zero});
    for (const TPrm& a : frame.APrms())
        rows.append({a.Name, zero});
    return rows;
}

std::optional<TFrameSizes> ReadFrameSizes(const QVector<TFrameParamRow>& rows, const QString& width,
                                          const QString& height)
{
    bool okW = false;
    bool okH = false;
    const double w = width.trimmed().toDouble(&okW);
    const double h = height.trimmed().toDouble(&okH);
    if (!okW || !okH)
        return std::nullopt;
    TFrameSizes sizes;
    sizes.prmW.append({QStringLiteral("W0"), 0});
    sizes.prmH.append({QStringLiteral("H0"), 0});
    for (const TFrameParamRow& row : rows) {
        bool ok = false;
        const double v = row.Value.toDouble(&ok);
        if (!ok || row.Value == QLatin1String("0"))
            return std::nullopt;
        if (IsKind(row.Name, u'W'))
            sizes.prmW.append({row.Name, sizes.prmW.last().Value + v});
        else if (IsKind(row.Name, u'H'))
            sizes.prmH.append({row.Name, sizes.prmH.last().Value + v});
        else
            sizes.prmA.append({row.Name, v});
    }
    if (sizes.prmW.last().Value != w || sizes.prmH.last().Value != h)
        return std::nullopt;
    return sizes;
}

TRegion FrameOutline(const TFrame& frame, const TFrameSizes& sizes)
{
    TRegion region;
    qsizetype arc = 0;
    for (const TLine& line : frame.Region()) {
        const TPointF P1{Mapped(line.P1.X, frame.WPrms(), sizes.prmW), Mapped(line.P1.Y, frame.HPrms(), sizes.prmH)};
        const TPointF P2{Mapped(line.P2.X, frame.WPrms(), sizes.prmW), Mapped(line.P2.Y, frame.HPrms(), sizes.prmH)};
        if (!IsArc(line)) {
            TLine mapped = line;
            mapped.P1 = P1;
            mapped.P2 = P2;
            region.append(mapped);
            continue;
        }
        const double height = arc < sizes.prmA.size() ? sizes.prmA[arc].Value : 0;
        ++arc;
        region.append(MakeArcLine(P1, P2, height, line.IsHas));
    }
    return region;
}
