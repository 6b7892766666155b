/*
 * Builds one sheet-cutting candidate one layout at a time. Each round picks an available stock
 * kind and keeps the best of kTrials randomised guillotine packings of it. It repeats that layout
 * as often as the stock and pane counts allow, then deducts those counts. While more than
 * kListKinds kinds are left, packings draw kinds from m_tree, which hides used-up kinds during a
 * trial and reinserts them after it; otherwise they draw from the list in m_start, which is copied
 * into m_trial before each trial. Trial buffers are swapped into the best buffers and then
 * appended to m_panes and m_rects, and each finished layout indexes its own ranges of them.
 */
#include "optimize/D2Candidate.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr int kTrials = 20;
// Up to this many kinds left a packing works on a copy of their list, which
// costs less than the tree.
constexpr int kListKinds = 256;
// Draws of any kind before all fitting kinds are collected: when a few in a
// hundred kinds fit a rectangle, one of these draws mostly finds one, which
// costs less than collecting them from the tree.
constexpr int kAnyKindTries = 32;
// This is the start value of the minimum in RepeatCount, before any pane kind lowers it.
constexpr int kRepeatStart = 99999999;

} // namespace

TD2Problem::TD2Problem(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm)
    : raw(rawArr), ele(eleArr), prm(prm)
{
}

bool TD2Candidate::Build(const TD2Problem& problem, const std::vector<int>& order, quint32 seed,
                         const std::atomic<bool>* stop)
{
    TLcg rng(seed);
    m_stop = stop;
    m_order = order;
    // clear() keeps each vector's capacity, so a repeated build reuses its buffers.
    m_layouts.clear();
    m_panes.clear();
    m_rects.clear();
    m_stockLeft.resize(size_t(problem.raw.size()));
    for (size_t i = 0; i < m_stockLeft.size(); ++i)
        m_stockLeft[i] = problem.raw[qsizetype(i)].Count;
    m_paneLeft.resize(m_order.size());
    m_treeKinds.resize(m_order.size());
    m_member.resize(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i) {
        const TD2REle& ele = problem.ele[m_order[i]];
        m_paneLeft[i] = ele.Count;
        m_member[i] = ele.Count > 0;
        // A turnable kind is stored as (shorter side, longer side) less the tolerance, so a single
        // test against a rectangle's shorter and longer sides covers both orientations. For
        // example, 600 by 400 with tolerance 2 becomes a = 398, b = 598. A fixed kind keeps its
        // Length and Width with no tolerance.
        m_treeKinds[i] = {ele.Length, ele.Width, ele.Rotation == 1};
        if (ele.Rotation == 1)
            m_treeKinds[i] = {std::min(ele.Length, ele.Width) - problem.prm.wucha,
                              std::max(ele.Length, ele.Width) - problem.prm.wucha, true};
    }
    // Only kinds with panes still required enter the tree, so a kind with Count 0 is never packed.
    m_tree.Assign(m_treeKinds, m_member);
    // These must hold all zeros between uses; PackSheet and RepeatCount reset only the entries
    // they touched.
    m_trialUsed.assign(m_order.size(), 0);
    m_occurrences.assign(m_order.size(), 0);
    m_stocks.resize(m_stockLeft.size());
    std::iota(m_stocks.begin(), m_stocks.end(), 0);

    // The loop ends when every stock kind has been dropped or every pane has been placed; any
    // panes still required then appear in no layout.
    while (!m_stocks.empty() && m_tree.Count() > 0) {
        if (Stopped()) {
            m_layouts.clear();
            m_panes.clear();
            m_rects.clear();
            return false;
        }
        // The mode is chosen per layout. As kinds run out the tree shrinks, and once it holds
        // kListKinds or fewer, the list is rebuilt from it before each layout.
        m_fromTree = m_tree.Count() > kListKinds;
        if (!m_fromTree)
            RebuildKinds(problem);
        const int j = PickStock(problem, rng);
        const int raw = m_stocks[size_t(j)];
        // A kind with no bars left, such as one given with Count 0, is dropped without being
        // packed.
        if (m_stockLeft[size_t(raw)] == 0) {
            m_stocks.erase(m_stocks.begin() + j);
            continue;
        }
        double maxBin = 0;
        const double eleArea = BestLayout(problem, raw, maxBin, rng);
        // No trial placed a pane, or a stop came before the first trial, so this stock kind is
        // dropped for the rest of the build. A pending stop is then seen at the top of the next
        // round.
        if (m_bestPanes.empty()) {
            m_stocks.erase(m_stocks.begin() + j);
            continue;
        }
        const int count = RepeatCount(raw);
        // The offsets are taken before the append, so they mark where this layout's panes and
        // rectangles begin.
        m_layouts.push_back({raw, count, eleArea, maxBin, int(m_panes.size()), int(m_bestPanes.size()),
                             int(m_rects.size()), int(m_bestRects.size())});
        m_panes.insert(m_panes.end(), m_bestPanes.begin(), m_bestPanes.end());
        m_rects.insert(m_rects.end(), m_bestRects.begin(), m_bestRects.end());
        m_stockLeft[size_t(raw)] -= count;
        if (m_stockLeft[size_t(raw)] == 0)
            m_stocks.erase(m_stocks.begin() + j);
        // A kind reaches 0 at its last pane in the layout, never before.
        for (const TD2Placed& pane : m_bestPanes) {
            // RepeatCount keeps count times occurrences within m_paneLeft, so no kind goes below
            // zero.
            m_paneLeft[size_t(pane.kind)] -= count;
            if (m_paneLeft[size_t(pane.kind)] == 0)
                m_tree.Erase(pane.kind);
        }
    }
    return true;
}

void TD2Candidate::RebuildKinds(const TD2Problem& problem)
{
    // Copies the tree's kinds, in tree order and with their remaining counts, into m_start. The
    // swap leaves old data in m_trial, which PackSheet overwrites from m_start before each trial.
    m_trial.clear();
    for (int i = 0; i < m_tree.Count(); ++i) {
        const size_t k = size_t(m_tree.Select(i));
        const TD2REle& ele = problem.ele[m_order[k]];
        const TD2KindTree::TKind& t = m_treeKinds[k];
        m_trial.push_back({t.a, t.b, ele.Length, ele.Width, ele.Rotation, int(k), m_paneLeft[k]});
    }
    UpdateSmallest();
    std::swap(m_trial, m_start);
    m_startShort = m_smallestShort;
    m_startLong = m_smallestLong;
}

int TD2Candidate::PickStock(const TD2Problem& problem, TLcg& rng) const
{
    // Stock with Prio 1 is preferred: while any is left, only those kinds are drawn. The result is
    // a position in m_stocks, not a stock index. For example, with m_stocks [0, 1, 2], kinds 1 and
    // 2 preferred and a draw of 1, it returns 2.
    const auto preferred = [&](int raw) { return problem.raw[raw].Prio == 1; };
    const int preferredCount = int(std::count_if(m_stocks.begin(), m_stocks.end(), preferred));
    if (preferredCount == 0)
        return rng.Draw(int(m_stocks.size()));
    int n = rng.Draw(preferredCount);
    for (size_t j = 0; j < m_stocks.size(); ++j)
        if (preferred(m_stocks[j]) && n-- == 0)
            return int(j);
    return 0; // not reached
}

double TD2Candidate::BestLayout(const TD2Problem& problem, int raw, double& maxBin, TLcg& rng)
{
    const double sheetArea = problem.raw[raw].Length * problem.raw[raw].Width;
    double bestUti = 0;
    double bestArea = 0;
    double bestFree = 0;
    m_bestPanes.clear();
    m_bestRects.clear();
    for (int trial = 0; trial < kTrials; ++trial) {
        // A packing may hold up to kMaxPiecesPerStock panes: a stop is looked
        // at before each so that it is honoured within one packing.
        if (Stopped())
            break;
        const double area = PackSheet(problem, raw, rng);
        double free = 0;
        for (const TRectR& r : m_trialRects)
            free = std::max(free, r.Length * r.Width);
        // The utilisation is measured against the whole sheet, trim margins included.
        const double uti = area / sheetArea;
        // Among trials with equal utilisation, the one whose largest unfilled rectangle is bigger
        // wins.
        if (uti > bestUti || (uti == bestUti && free > bestFree)) { // the first of equal trials stays
            bestUti = uti;
            bestArea = area;
            bestFree = free;
            std::swap(m_trialPanes, m_bestPanes);
            std::swap(m_trialRects, m_bestRects);
        }
    }
    maxBin = bestFree;
    return bestArea;
}

double TD2Candidate::PackSheet(const TD2Problem& problem, int raw, TLcg& rng)
{
    const TD2RPrm& prm = problem.prm;
    const TD2RRaw& sheet = problem.raw[raw];
    const double kerf = prm.BladeWidth;
    if (!m_fromTree) {
        m_trial = m_start;
        m_smallestShort = m_startShort;
        m_smallestLong = m_startLong;
    }
    m_trialPanes.clear();
    m_trialRects.clear();
    m_stack.clear();
    // The first free rectangle is the sheet less the trim margin at each edge.
    m_stack.push_back({double(prm.Edg.Left), double(prm.Edg.Top), sheet.Length - prm.Edg.Left - prm.Edg.Right,
                       sheet.Width - prm.Edg.Top - prm.Edg.Bottom});
    double area = 0;

    // The free rectangles wait on a stack instead of in recursive calls, in
    // the same order: the first part of a split is filled completely before
    // the second.
    while (!m_stack.empty()) {
        const TRectR r = m_stack.back();
        m_stack.pop_back();
        bool turned = false;
        const int j = PickPiece(problem, r, turned, rng);
        if (j < 0) {
            // A rectangle that takes no pane is kept as one of the layout's unfilled rectangles.
            m_trialRects.push_back(r);
            continue;
        }
        const bool firstPane = m_trialPanes.empty();
        const TD2Placed placed = Take(problem, j, turned, r);
        m_trialPanes.push_back(placed);
        area += placed.length * placed.width;
        const double a = placed.length; // along x
        const double b = placed.width;  // along y

        bool rowFirst;
        // HStrip and VStrip fix the split direction for every pane. Otherwise FirstCut fixes it
        // for the first pane only, and each later pane draws it.
        if (prm.LayStyle == TD2RLayStyle::HStrip)
            rowFirst = true;
        else if (prm.LayStyle == TD2RLayStyle::VStrip)
            rowFirst = false;
        else if (firstPane && prm.FirstCut == TD2RFirstCut::HD)
            rowFirst = true;
        else if (firstPane && prm.FirstCut == TD2RFirstCut::VD)
            rowFirst = false;
        else
            rowFirst = rng.Draw(2) == 1;

        // A pane larger than its rectangle (by the tolerance) is cut down to
        // it, so the strip beside it stays inside the rectangle.
        const TRectR beside{r.px + a + kerf, r.py, r.Length - a - kerf, rowFirst ? std::min(b, r.Width) : r.Width};
        // Row-first keeps a strip of the pane's height beside the pane and the full length below
        // it. Take a rectangle 1000 by 500 at (0, 0), a pane 300 by 200 and a kerf of 4: row-first
        // gives beside (304, 0, 696, 200) and below (0, 204, 1000, 296).
        const TRectR below{r.px, r.py + b + kerf, rowFirst ? r.Length : std::min(a, r.Length), r.Width - b - kerf};
        // Pushed in reverse: the first part of the split is popped first.
        const TRectR& first = rowFirst ? beside : below;
        const TRectR& second = rowFirst ? below : beside;
        // A part with no positive size, for example when the pane plus kerf reaches the
        // rectangle's edge, is not kept.
        if (second.Length > 0 && second.Width > 0)
            m_stack.push_back(second);
        if (first.Length > 0 && first.Width > 0)
            m_stack.push_back(first);
    }
    // These steps undo the trial's changes to the tree, so the next trial of the same layout
    // starts from the same kinds.
    if (m_fromTree) {
        for (const TD2Placed& pane : m_trialPanes)
            m_trialUsed[size_t(pane.kind)] = 0;
        for (const int k : m_trialGone)
            m_tree.Insert(k);
        m_trialGone.clear();
    }
    return area;
}

TD2Placed TD2Candidate::Take(const TD2Problem& problem, int j, bool turned, const TRectR& r)
{
    if (m_fromTree) {
        const TD2REle& ele = problem.ele[m_order[size_t(j)]];
        // In tree mode the kind's remaining count is left unchanged. The trial's use is counted
        // separately, and the kind is hidden once that use reaches the panes left.
        if (++m_trialUsed[size_t(j)] == m_paneLeft[size_t(j)]) {
            m_tree.Hide(j);
            m_trialGone.push_back(j);
        }
        return {j, r.px, r.py, turned ? ele.Width : ele.Length, turned ? ele.Length : ele.Width};
    }
    TTrialKind& pick = m_trial[size_t(j)];
    const TD2Placed placed{pick.kind, r.px, r.py, turned ? pick.width : pick.length, turned ? pick.length : pick.width};
    // When the used-up kind held either minimum, the minima are recomputed; otherwise they stay
    // valid. Erasing shifts later positions, but positions are only used within a single pick.
    if (--pick.count == 0) {
        const bool wasSmallest =
            std::min(pick.a, pick.b) == m_smallestShort || std::max(pick.a, pick.b) == m_smallestLong;
        m_trial.erase(m_trial.begin() + j);
        if (wasSmallest)
            UpdateSmallest();
    }
    return placed;
}

TD2Candidate::TFit TD2Candidate::Fit(const TD2Problem& problem, double length, double width, int rotation,
                                    const TRectR& r, TLcg& rng) const
{
    // A fixed kind must fit exactly as given, with no tolerance. A turnable kind may exceed the
    // rectangle by up to the tolerance on each side.
    if (rotation != 1)
        return length <= r.Length && width <= r.Width ? TFit::Unturned : TFit::None;
    const double tolerance = problem.prm.wucha;
    const bool unturned = length - tolerance <= r.Length && width - tolerance <= r.Width;
    const bool turned = width - tolerance <= r.Length && length - tolerance <= r.Width;
    // When both orientations fit, one that matches a rectangle side exactly wins, unturned first.
    // A rectangle 1000 by 400 and a pane 400 by 300 fit both ways; the pane's length equals the
    // rectangle's width, so the pane is turned.
    if (unturned && turned) {
        if (length == r.Length || width == r.Width)
            return TFit::Unturned;
        if (width == r.Length || length == r.Width)
            return TFit::Turned;
        return rng.Draw(2) == 1 ? TFit::Unturned : TFit::Turned;
    }
    return unturned ? TFit::Unturned : turned ? TFit::Turned : TFit::None;
}

void TD2Candidate::UpdateSmallest()
{
    // With no kinds left both minima stay infinite, and PickPiece rejects every rectangle at once.
    m_smallestShort = std::numeric_limits<double>::infinity();
    m_smallestLong = std::numeric_limits<double>::infinity();
    for (const TTrialKind& k : m_trial) {
        m_smallestShort = std::min(m_smallestShort, std::min(k.a, k.b));
        m_smallestLong = std::min(m_smallestLong, std::max(k.a, k.b));
    }
}

int TD2Candidate::PickPiece(const TD2Problem& problem, const TRectR& r, bool& turned, TLcg& rng)
{
    if (m_fromTree)
        return PickFromTree(problem, r, turned, rng);
    const double shorter = std::min(r.Length, r.Width);
    const double longer = std::max(r.Length, r.Width);
    // Most leftover strips take nothing; they need neither a draw nor a scan.
    if (shorter < m_smallestShort || longer < m_smallestLong)
        return -1;
    const auto fits = [&](const TTrialKind& k) {
        return k.rotation == 1 ? k.a <= shorter && k.b <= longer : k.a <= r.Length && k.b <= r.Width;
    };
    // Unless the draw is 0, the first fitting kind in list order is taken.
    if (rng.Draw(10) != 0) {
        // Mostly the first kind of the list that fits.
        const auto first = std::find_if(m_trial.begin(), m_trial.end(), fits);
        if (first == m_trial.end())
            return -1;
        turned = Fit(problem, first->length, first->width, first->rotation, r, rng) == TFit::Turned;
        return int(first - m_trial.begin());
    }
    // Sometimes any kind that fits. Only the drawn kind needs its
    // orientation: deciding the others' as well would change no outcome.
    const int fitting = int(std::count_if(m_trial.begin(), m_trial.end(), fits));
    if (fitting == 0)
        return -1;
    int n = rng.Draw(fitting);
    const auto drawn = std::find_if(m_trial.begin(), m_trial.end(), [&](const TTrialKind& k) { return fits(k) && n-- == 0; });
    turned = Fit(problem, drawn->length, drawn->width, drawn->rotation, r, rng) == TFit::Turned;
    return int(drawn - m_trial.begin());
}

int TD2Candidate::PickFromTree(const TD2Problem& problem, const TRectR& r, bool& turned, TLcg& rng)
{
    if (!m_tree.MayFit(r.Length, r.Width))
        return -1;
    int pick = -1;
    if (rng.Draw(10) != 0) {
        pick = m_tree.FirstFit(r.Length, r.Width);
    } else {
        // Any kind that fits, each equally likely: a kind drawn among all
        // left is taken when it fits, else one drawn among those that fit.
        for (int i = 0; i < kAnyKindTries && pick < 0; ++i) {
            const int k = m_tree.Listed(rng.Draw(m_tree.Count()));
            if (m_tree.Fits(k, r.Length, r.Width))
                pick = k;
        }
        if (pick < 0) {
            // All fitting kinds are collected into m_fits only after kAnyKindTries draws have
            // missed.
            m_tree.AllFits(r.Length, r.Width, m_fits);
            if (!m_fits.empty())
                pick = m_fits[size_t(rng.Draw(int(m_fits.size())))];
        }
    }
    if (pick < 0)
        return -1;
    const TD2REle& ele = problem.ele[m_order[size_t(pick)]];
    turned = Fit(problem, ele.Length, ele.Width, ele.Rotation, r, rng) == TFit::Turned;
    return pick;
}

int TD2Candidate::RepeatCount(int raw)
{
    // m_occurrences counts each kind in the chosen layout and is reset to zero afterwards. For
    // example, with kind 3 placed twice and kind 5 once, 7 and 4 panes left and 10 bars left, the
    // result is min(7 / 2, 4 / 1, 10) = 3 repetitions.
    for (const TD2Placed& pane : m_bestPanes)
        ++m_occurrences[size_t(pane.kind)];
    int count = kRepeatStart;
    for (const TD2Placed& pane : m_bestPanes)
        count = std::min(count, m_paneLeft[size_t(pane.kind)] / m_occurrences[size_t(pane.kind)]);
    for (const TD2Placed& pane : m_bestPanes)
        m_occurrences[size_t(pane.kind)] = 0;
    return std::min(count, m_stockLeft[size_t(raw)]);
}

TD2RSchame TD2Candidate::ToSchame(const TD2Problem& problem) const
{
    TD2RSchame schame;
    schame.reserve(qsizetype(m_layouts.size()));
    for (const TD2CandLayout& l : m_layouts) {
        const TD2RRaw& sheet = problem.raw[l.rawIndex];
        TD2RGene gene{l.rawIndex, sheet.DbID, sheet.Name, sheet.Price, sheet.Length, sheet.Width,
                      l.rawCount, {}, {}, l.eleArea, l.maxBin};
        for (int i = l.firstPane; i < l.firstPane + l.paneCount; ++i) {
            const TD2Placed& p = m_panes[size_t(i)];
            const TD2REle& ele = problem.ele[m_order[size_t(p.kind)]];
            // The first field is the pane's position in this candidate's order; the rest of the
            // pane data comes from problem.ele through m_order.
            gene.EleList.append({p.kind, ele.XH, ele.Name, ele.Demo, p.px, p.py, p.length, p.width});
        }
        gene.RectArr = TRectArr(m_rects.begin() + l.firstRect, m_rects.begin() + l.firstRect + l.rectCount);
        schame.append(gene);
    }
    return schame;
}

TD2Score TD2Candidate::Score(const TD2Problem& problem) const
{
    TD2ScoreSum sum;
    for (const TD2CandLayout& l : m_layouts) {
        const TD2RRaw& sheet = problem.raw[l.rawIndex];
        // Each layout adds its sheet's size and price, its bar count, its filled area and its
        // largest offcut to the sum from which the score is taken.
        sum.Add(sheet.Length, sheet.Width, sheet.Price, l.rawCount, l.eleArea, l.maxBin);
    }
    return sum.Score();
}
