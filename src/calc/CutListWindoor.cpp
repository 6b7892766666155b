// The material lists of one window: frame bars, mullions, then every sash
// group in the order its arrangement is visited.
#include "calc/CutList.h"
#include "calc/GlassList.h"
#include "data/BLL.h"
#include "model/Windoor.h"

using namespace CutList;

namespace {

// The steps of one sash group. A sash the group does not have contributes
// nothing; an insect screen is sized by the pane glazed just before it.
class TGroupVisit {
public:
    // Holds references to the window, group and settings, so it must not outlive the CalXcSizes
    // call that creates it. m_pane carries the size of the last glazed pane from Sash to Screen.
    TGroupVisit(TWindoor& win, const WdxShan& group, int index, const TSysSet& sysSet)
        : m_win(win), m_group(group), m_index(index), m_sysSet(sysSet)
    {
    }

    // Frame, beads and the panes of `letter`.
    void Sash(int i, const QString& letter)
    {
        Bars(i, &TShan::SK, QStringLiteral("SK"));
        Bars(i, &TShan::YT, QStringLiteral("YT"));
        // A missing sash resets m_pane to 0 × 0, so a Screen called after it adds nothing.
        const TShan* s = At(i);
        m_pane = s ? AddGlassPanes(m_win.Bolis, s->Region, m_sysSet, letter, m_group.FaBl, m_index) : TPaneSize{};
    }

    void Screen()
    {
        // Uses the window's sash joint f_SIns and whatever pane size the previous Sash left.
        AddScreenLines(m_win.XCSizes, m_group, m_sysSet, m_pane.Height, m_pane.Width, m_index, m_win.f_SIns);
    }

    // Frame, beads, the inner mullion, and the panes above and below it.
    void DividedSash(int i, const QString& upper, const QString& lower)
    {
        Bars(i, &TShan::SK, QStringLiteral("SK"));
        Bars(i, &TShan::YT, QStringLiteral("YT"));
        Bars(i, &TShan::ST, QStringLiteral("ST"));
        // The split ratio is the group's ShuX.AvgDv, the same for every divided sash of the group.
        if (const TShan* s = At(i))
            AddDividedPanes(m_win.XCSizes, m_win.Bolis, *s, m_group.ShuX.AvgDv, m_group.FaBl, upper, lower,
                            m_sysSet, m_index);
    }

    void Louver()
    {
        if (const TShan* s = At(0)) {
            // The strips span the first sash's full outline, arc bulges included.
            const TRegionBounds b = CutList::GetRegionBounds(s->Region);
            AddStripLines(m_win.XCSizes, s->MB, m_sysSet, b.Height, b.Width, m_index);
        }
    }

    // Fixed glazing: beads and pane "A" only.
    void Fixed()
    {
        Bars(0, &TShan::YT, QStringLiteral("YT"));
        if (const TShan* s = At(0))
            AddGlassPanes(m_win.Bolis, s->Region, m_sysSet, QStringLiteral("A"), m_group.FaBl, m_index);
    }

private:
    // Index past the group's sashes gives nullptr, which every step treats as "nothing to add".
    const TShan* At(int i) const { return i < m_group.Shans.size() ? &m_group.Shans[i] : nullptr; }

    // The pointer to member picks the SK, YT or ST array of the sash; Cal2 skips bars without a
    // profile.
    void Bars(int i, TBarArr TShan::*bars, const QString& flag)
    {
        if (const TShan* s = At(i)) {
            for (const TBar& bar : s->*bars)
                m_win.Cal2(bar, m_sysSet, flag, m_index);
        }
    }

    TWindoor& m_win;
    const WdxShan& m_group;
    const int m_index;
    const TSysSet& m_sysSet;
    TPaneSize m_pane;
};

// The call order fixes the order of the lines and which pane each screen is sized by. For TL3,
// sash 2 is glazed as A and screened, sash 1 as C and screened, then sash 0 as B with no screen.
// For PK2T, sash 0's upper and lower panes are A and C, sash 1's are B and D. A type the switch
// does not list adds nothing.
void VisitGroup(TGroupVisit& v, TShanType type)
{
    const QString A = QStringLiteral("A");
    const QString B = QStringLiteral("B");
    const QString C = QStringLiteral("C");
    const QString D = QStringLiteral("D");
    switch (type) {
    case GD:
        v.Fixed();
        break;
    case PK2:
        v.Sash(0, A);
        v.Sash(1, B);
        break;
    case LPK:
    case RPK:
    case TPK:
    case BPK:
    case LTPK:
    case RTPK:
    case ZPK:
        v.Sash(0, A);
        v.Screen();
        break;
    case TL2:
    case TBTL:
        v.Sash(0, A);
        v.Sash(1, B);
        v.Screen();
        break;
    case TL3:
    case TL3DF:
        v.Sash(2, A);
        v.Screen();
        v.Sash(1, C);
        v.Screen();
        v.Sash(0, B);
        break;
    case TL4:
        v.Sash(0, A);
        v.Screen();
        v.Sash(2, D);
        v.Screen();
        v.Sash(1, B);
        v.Sash(3, C);
        break;
    case BYH:
    case BYS:
        v.Louver();
        break;
    case PKLT:
    case PKRT:
        v.DividedSash(0, A, B);
        break;
    case PK2T:
        v.DividedSash(0, A, C);
        v.DividedSash(1, B, D);
        break;
    }
}

} // namespace

// Uses the stored settings from GetSysSet().
void TWindoor::CalXcSizes() { CalXcSizes(GetSysSet()); }

void TWindoor::CalXcSizes(const TSysSet& sysSet)
{
    // Both lists are cleared first, so repeated calls replace rather than append. The order is
    // frame bars ("WK"), mullions ("T"), then groups by position; `i` or `g` is the position kept
    // as the line's index.
    XCSizes.clear();
    Bolis.clear();
    for (int i = 0; i < WK.size(); ++i)
        CalXcSize(WK[i], FormatProfileLength(sysSet, GetBarCutLength(WK[i])), QStringLiteral("WK"), i);
    for (int i = 0; i < TS.size(); ++i)
        CalXcSize(TS[i], FormatProfileLength(sysSet, GetBarCutLength(TS[i])), QStringLiteral("T"), i);
    for (int g = 0; g < SS.size(); ++g) {
        const WdxShan& group = SS.at(g);
        TGroupVisit visit(*this, group, g, sysSet);
        VisitGroup(visit, group.ShuX.ShanType);
    }
}

void TWindoor::CalXcSize(const TBar& bar, const QString& _leng, const QString& _flag, int _index)
{
    if (!HasProfile(bar.XC))
        return;
    TXCSize line;
    // Mullions take the window's mullion joint f_TIns for both ends (45 for D45, else 90). Other
    // bars get their end angles from their two edges: agl1 from the corner at L1.P1 with L2.P1,
    // agl2 from the corner at L1.P2 with L2.P2.
    if (_flag == QLatin1String("T")) {
        line.agl1 = line.agl2 = f_TIns == D45 ? 45 : 90;
    } else {
        line.agl1 = GetVertexAngle(bar.L1.P2, bar.L1.P1, bar.L2.P1);
        line.agl2 = GetVertexAngle(bar.L1.P1, bar.L1.P2, bar.L2.P2);
    }
    line.dbID = bar.XC.ID;
    line.rjLength = _leng;
    line.flag = _flag;
    line.index = _index;
    line.count = 1;
    // The same length text serves as the main rjLength and as the length the auxiliary entries are
    // checked against.
    AddEntryLine(XCSizes, line, _leng);
}

void TWindoor::Cal2(const TBar& bar, const TSysSet& sysSet, const QString& _flag, int _index)
{
    // Checking the profile first keeps a -1 length from being formatted; CalXcSize checks it
    // again.
    if (HasProfile(bar.XC))
        CalXcSize(bar, FormatProfileLength(sysSet, GetBarCutLength(bar)), _flag, _index);
}
