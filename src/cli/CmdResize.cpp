/*
 * resize-window derives a new window from the single window in a design document. It works either
 * at a new --width and --height, or by moving mullion positions along each side from old lists to
 * new ones. Options are checked before the document is loaded. TWinCopy builds the derived window
 * and records the frame, mullions and sash groups that no longer fit, which are warned about on
 * standard error. The result keeps the input's project id and is printed as XML, encrypted with
 * --encrypted.
 */
#include "cli/CliArgs.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "storage/DocNumber.h"
#include "storage/UWinCopy.h"
#include "storage/WinDocCheck.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// What a stored design may hold; beyond it the cut lengths become absurd.
void RequireDesignSize(const QString& name, double v)
{
    // The magnitude is checked, so a large negative value is refused like a large positive one;
    // small negatives pass here.
    if (std::abs(v) > kMaxDesignSize)
        throw CliError(QStringLiteral("option --%1: %2 mm lies beyond the largest size of a design, %3 mm")
                           .arg(name, FormatDocReal(v), FormatDocReal(kMaxDesignSize)));
}

double PositiveNumber(const CliArgs& a, const QString& name)
{
    const double v = a.number(name, 0);
    // When the option is absent, the 0 default already fails v <= 0. NaN and infinity are refused
    // as well.
    if (!a.has(name) || !std::isfinite(v) || v <= 0)
        throw CliError(QStringLiteral("option --%1 needs a positive number").arg(name));
    RequireDesignSize(name, v);
    return v;
}

// "500,1000": positions along one side, in millimetres.
Arr PositionList(const CliArgs& a, const QString& name)
{
    Arr list;
    for (const QString& item : a.value(name).split(QLatin1Char(','))) {
        bool ok = false;
        const double v = item.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw CliError(QStringLiteral("option --%1 is not a list of numbers: %2").arg(name, a.value(name)));
        RequireDesignSize(name, v);
        list.append(v);
    }
    return list;
}

// Running totals of the chain segments: the positions the editor shows.
Arr ChainPositions(const FLines& chain)
{
    Arr positions;
    double total = 0;
    for (const FLine& segment : chain)
        positions.append(total += segment.Length);
    return positions;
}

// Old and new positions along one side. Without either option the window's
// own positions serve as both, so the mullions across that side stay.
struct TPositionPair {
    Arr oldList;
    Arr newList;
};

TPositionPair PositionPair(const CliArgs& a, const QString& oldName, const QString& newName,
                           const FLines& ownChain)
{
    if (!a.has(oldName) && !a.has(newName)) {
        const Arr own = ChainPositions(ownChain);
        return {own, own};
    }
    // One option of a pair without the other is refused, so a side is either fully remapped or
    // left alone.
    if (!a.has(oldName) || !a.has(newName))
        throw CliError(QStringLiteral("options --%1 and --%2 go together").arg(oldName, newName));
    TPositionPair pair{PositionList(a, oldName), PositionList(a, newName)};
    // Positions are paired by index, so both lists must have the same length.
    if (pair.oldList.size() != pair.newList.size())
        throw CliError(QStringLiteral("options --%1 and --%2 need as many positions").arg(oldName, newName));
    return pair;
}

QString IndexList(const QVector<int>& indices)
{
    QStringList texts;
    for (int i : indices)
        texts << QString::number(i);
    return texts.join(QStringLiteral(", "));
}

// One line naming what the new window lacks, by the input window's indices.
QString DescribeLosses(const TWinCopyLosses& lost)
{
    QStringList parts;
    if (lost.Frame)
        parts << QStringLiteral("the frame");
    if (!lost.Mullions.isEmpty())
        parts << QStringLiteral("mullions %1").arg(IndexList(lost.Mullions));
    if (!lost.SashGroups.isEmpty())
        parts << QStringLiteral("sash groups %1").arg(IndexList(lost.SashGroups));
    return QStringLiteral("warning: dropped %1 (indices in the input window), which no longer fit")
        .arg(parts.join(QStringLiteral(" and ")));
}

} // namespace

int CmdResizeWindow(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("encrypted")});
    const QStringList sizeOptions{QStringLiteral("width"), QStringLiteral("height")};
    const QStringList positionOptions{QStringLiteral("old-w"), QStringLiteral("new-w"), QStringLiteral("old-h"),
                                      QStringLiteral("new-h")};
    const bool bySize = a.has(sizeOptions[0]) || a.has(sizeOptions[1]);
    const bool byPositions = std::any_of(positionOptions.cbegin(), positionOptions.cend(),
                                         [&](const QString& name) { return a.has(name); });
    // Exactly one mode is allowed, so giving both or neither is refused. With only --width, bySize
    // is set and PositiveNumber then refuses the missing --height.
    if (bySize == byPositions)
        throw CliError(QStringLiteral("give either --width and --height or mullion positions (--old-w/--new-w, --old-h/--new-h)"));
    const double width = bySize ? PositiveNumber(a, sizeOptions[0]) : 0;
    const double height = bySize ? PositiveNumber(a, sizeOptions[1]) : 0;

    const TWins input = LoadWinsXml(ReadDesignDocument());
    if (input.f_wins.size() != 1)
        throw CliError(QStringLiteral("the document holds %1 windows; resize-window takes exactly one")
                           .arg(input.f_wins.size()));
    const TWindoor& old = *input.f_wins.front();
    // Written as !(a && b), so a NaN width or height is refused too.
    if (!(old.f_W > 0 && old.f_H > 0))
        throw CliError(QStringLiteral("the window in the document has no size"));

    const TWinCopy copier;
    TWinCopyLosses lost;
    TWindoor derived;
    if (bySize) {
        derived = copier.CreateNewWin(width, height, old, &lost);
    } else {
        // The width pair comes from the horizontal demo line and the height pair from the vertical
        // one. CreateNewWinPrms takes the height lists before the width lists.
        const TPositionPair w = PositionPair(a, positionOptions[0], positionOptions[1], old.GetDemoHLine());
        const TPositionPair h = PositionPair(a, positionOptions[2], positionOptions[3], old.GetDemoVLine());
        copier.CreateNewWinPrms(old, derived, h.oldList, w.oldList, h.newList, w.newList, &lost);
    }

    // Only the project id is carried over from the input document.
    TWins output = WrapWindoor(std::move(derived));
    output.f_pjID = input.f_pjID;
    // The warning goes to standard error, so the document on standard output stays usable.
    if (!lost.IsEmpty())
        std::fprintf(stderr, "nuvek-cli resize-window: %s\n", qPrintable(DescribeLosses(lost)));
    if (a.has(QStringLiteral("encrypted")))
        WriteLine(SaveWinsXml(output, DeployedCipherKeys()));
    else
        WriteDocument(WinsToXml(output) + QLatin1Char('\n'));
    return 0;
}
