/*
 * Keeps a composite window's rectangles in f_Rect, the selection in f_Index, the coupling bars in
 * f_PJL and the owned windows in f_wins. SelRect chooses a rectangle by point; the divisions and
 * AddWin act on that selection. A window is tied to its rectangle only by its own f_Index matching
 * the composite's f_Index. AddWin marks the rectangle taken through Delete, which also clears the
 * selection, and DeleteSelWin frees it again through EditRectFlag. Copying deep-copies every
 * window, and equality compares windows by value.
 */
#include "model/UWins.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool StrictlyInside(const TRectF& r, double x, double y)
{
    // Edges are excluded, so a point on a shared border lies in no rectangle.
    return r.px < x && x < r.ex && r.py < y && y < r.ey;
}

// A coupling bar between its two long edges.
TBar CouplingBar(const TXC& xc, TLine L1, TLine L2)
{
    TBar bar;
    bar.RIndex = -1;
    bar.XC = xc;
    bar.L1 = L1;
    bar.L2 = L2;
    bar.CutType = TWindoor::CreateCutType();
    bar.isFT = false;
    return bar;
}

// "40.0%(600.0)": the share of the extent at pos, and that share of total.
QString ShareText(double pos, double extent, int total)
{
    // A zero, negative or NaN extent gives an empty text instead of a division.
    if (!(extent > 0))
        return {};
    const double r = pos / extent;
    // For pos 240, extent 600 and total 1500: r = 0.4, giving "40.0%(600.0)".
    return QString::number(r * 100, 'f', 1) + QStringLiteral("%(") + QString::number(total * r, 'f', 1) + u')';
}

// "600.0": the position scaled from the extent to total.
QString SizeText(double pos, double extent, int total)
{
    if (!(extent > 0))
        return {};
    // Same numbers: 1500 × 240 / 600 gives "600.0".
    return QString::number(total * pos / extent, 'f', 1);
}

// Halves round away from zero, so 600.5 gives 601.
int Rounded(double length) { return static_cast<int>(std::lround(length)); }

std::vector<std::unique_ptr<TWindoor>> CopyWins(const std::vector<std::unique_ptr<TWindoor>>& wins)
{
    std::vector<std::unique_ptr<TWindoor>> copies;
    copies.reserve(wins.size());
    for (const auto& win : wins)
        copies.push_back(std::make_unique<TWindoor>(*win));
    return copies;
}

}  // namespace

TWins::TWins(const TWins& other)
    : f_endX(other.f_endX),
      f_endY(other.f_endY),
      f_width(other.f_width),
      f_height(other.f_height),
      f_Rect(other.f_Rect),
      f_Index(other.f_Index),
      f_PJL(other.f_PJL),
      f_wins(CopyWins(other.f_wins)),
      f_pjID(other.f_pjID)
{
}

TWins& TWins::operator=(const TWins& other)
{
    // The copy is built first and then move-assigned, so a throwing window copy leaves this
    // composite unchanged.
    if (this != &other)
        *this = TWins(other);
    return *this;
}

bool TWins::operator==(const TWins& other) const
{
    return f_endX == other.f_endX && f_endY == other.f_endY && f_width == other.f_width
           && f_height == other.f_height && f_Rect == other.f_Rect && f_Index == other.f_Index
           && f_PJL == other.f_PJL && f_pjID == other.f_pjID
           && std::equal(f_wins.cbegin(), f_wins.cend(), other.f_wins.cbegin(),
                         other.f_wins.cend(),
                         [](const auto& a, const auto& b) { return *a == *b; });
}

void TWins::Add(const TRectF& _rect) { f_Rect.append(_rect); }

TRectF TWins::GetRect(int _index) const { return IsRectIndex(_index) ? f_Rect[_index] : TRectF{}; }

int TWins::RectHigh() const { return static_cast<int>(f_Rect.size()) - 1; }

int TWins::GetPjlHigh() const { return static_cast<int>(f_PJL.size()) - 1; }

int TWins::GetWinHigh() const { return static_cast<int>(f_wins.size()) - 1; }

bool TWins::IsRectIndex(int index) const { return index >= 0 && index < f_Rect.size(); }

bool TWins::IsInsideSelected(double x, double y) const
{
    return IsRectIndex(f_Index) && StrictlyInside(f_Rect[f_Index], x, y);
}

void TWins::SelRect(double _x, double _y)
{
    const auto hit = std::find_if(f_Rect.cbegin(), f_Rect.cend(),
                                  [&](const TRectF& r) { return StrictlyInside(r, _x, _y); });
    // Rectangles are tried in creation order and the first hit wins. Taken rectangles can be
    // selected too, and a miss clears the selection.
    f_Index = hit == f_Rect.cend() ? -1 : static_cast<int>(hit - f_Rect.cbegin());
}

void TWins::AddHLine(double _x, double _y)
{
    if (!IsInsideSelected(_x, _y))
        return;
    // The reference must be used before append, which may reallocate f_Rect; that is also why the
    // new rectangle is built first.
    TRectF& r = f_Rect[f_Index];
    // The new part runs from _y to the old bottom and starts free; the selected rectangle keeps
    // the upper part.
    const TRectF below{false, r.px, _y, r.ex, r.ey};
    r.ey = _y;
    f_Rect.append(below);
}

void TWins::AddVLine(double _x, double _y)
{
    if (!IsInsideSelected(_x, _y))
        return;
    TRectF& r = f_Rect[f_Index];
    const TRectF right{false, _x, r.py, r.ex, r.ey};
    r.ex = _x;
    f_Rect.append(right);
}

void TWins::AddHPjl(const TXC& _xc, double _x, double _y)
{
    if (!IsInsideSelected(_x, _y))
        return;
    // Half the profile width lies on each side. A width of 60 at _y 500 ends the upper rectangle
    // at 470, starts the lower one at 530, and puts the bar's edges at 470 and 530 across the
    // rectangle's width.
    const double c = _xc.Width / 2;
    TRectF& r = f_Rect[f_Index];
    const TRectF below{false, r.px, _y + c, r.ex, r.ey};
    r.ey = _y - c;
    f_PJL.append(CouplingBar(_xc, MakeLine(r.px, _y - c, r.ex, _y - c),
                             MakeLine(r.px, _y + c, r.ex, _y + c)));
    f_Rect.append(below);
}

void TWins::AddVPjl(const TXC& _xc, double _x, double _y)
{
    if (!IsInsideSelected(_x, _y))
        return;
    const double c = _xc.Width / 2;
    TRectF& r = f_Rect[f_Index];
    const TRectF right{false, _x + c, r.py, r.ex, r.ey};
    r.ex = _x - c;
    // The bar's edges span the rectangle's full height; the change to ex does not affect them.
    f_PJL.append(CouplingBar(_xc, MakeLine(_x - c, r.py, _x - c, r.ey),
                             MakeLine(_x + c, r.py, _x + c, r.ey)));
    f_Rect.append(right);
}

void TWins::SetPJLLen(int len)
{
    // A negative length is ignored. A longer length appends default bars; a shorter one drops bars
    // from the end.
    if (len >= 0)
        f_PJL.resize(len);
}

void TWins::Delete(int _index)
{
    if (!IsRectIndex(_index))
        return;
    f_Rect[_index].IsFlag = true;
    // With the selection cleared, a following division or GetSelWin needs a new SelRect first.
    f_Index = -1;
}

void TWins::EditRectFlag(int _index)
{
    if (IsRectIndex(_index))
        f_Rect[_index].IsFlag = false;
}

void TWins::AddWin(TWindoor _win)
{
    f_wins.push_back(std::make_unique<TWindoor>(std::move(_win)));
    // The window's f_Index must already name the selected rectangle, because after this call
    // nothing is selected.
    if (f_Index != -1)
        Delete(f_Index);
}

const TWindoor* TWins::GetWin(int _index) const
{
    return _index >= 0 && _index <= GetWinHigh() ? f_wins[_index].get() : nullptr;
}

TWindoor* TWins::GetWin(int _index)
{
    // Reuses the const overload's bounds check; casting const away is valid here because this
    // object is non-const.
    return const_cast<TWindoor*>(std::as_const(*this).GetWin(_index));
}

int TWins::SelWinIndex() const
{
    if (f_Index == -1)
        return -1;
    const auto hit = std::find_if(f_wins.cbegin(), f_wins.cend(),
                                  [this](const auto& win) { return win->f_Index == f_Index; });
    return hit == f_wins.cend() ? -1 : static_cast<int>(hit - f_wins.cbegin());
}

TWindoor* TWins::GetSelWin() { return GetWin(SelWinIndex()); }

const TWindoor* TWins::GetSelWin() const { return GetWin(SelWinIndex()); }

void TWins::SetSelWin(TWindoor _win)
{
    if (TWindoor* win = GetSelWin())
        *win = std::move(_win);
}

void TWins::DeleteSelWin()
{
    const int index = SelWinIndex();
    if (index == -1)
        return;
    // Only this window is erased. Other windows keep their f_Index, since it names a rectangle
    // rather than a position in f_wins. The selection stays, and its rectangle is marked free.
    f_wins.erase(f_wins.begin() + index);
    EditRectFlag(f_Index);
}

// Rectangles keep their taken flags.
void TWins::FreeWins() { f_wins.clear(); }

int TWins::GetRectWidth() const
{
    // For example, px 10.2 and ex 610.7 give 600.5, which rounds to 601.
    return IsRectIndex(f_Index) ? Rounded(f_Rect[f_Index].ex - f_Rect[f_Index].px) : 0;
}

int TWins::GetRectHeight() const
{
    return IsRectIndex(f_Index) ? Rounded(f_Rect[f_Index].ey - f_Rect[f_Index].py) : 0;
}

QString TWins::GetHPercent(double _x, double _y, int _h) const
{
    // The ratio is taken against the whole drawing height f_endY, not the selected rectangle's
    // height.
    return IsInsideSelected(_x, _y) ? ShareText(_y, f_endY, _h) : QString();
}

QString TWins::GetVPercent(double _x, double _y, int _w) const
{
    return IsInsideSelected(_x, _y) ? ShareText(_x, f_endX, _w) : QString();
}

QString TWins::GetHSize(double _x, double _y, int _h) const
{
    return IsInsideSelected(_x, _y) ? SizeText(_y, f_endY, _h) : QString();
}

QString TWins::GetVSize(double _x, double _y, int _w) const
{
    return IsInsideSelected(_x, _y) ? SizeText(_x, f_endX, _w) : QString();
}
