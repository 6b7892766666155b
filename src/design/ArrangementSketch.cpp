/*
 * Draws a component dialog's arrangement picture. It builds a 1200-unit square window model with
 * one opening of the given type, then draws it scaled into a square of `side` pixels.
 */
#include "design/ArrangementSketch.h"

#include "model/Windoor.h"

namespace {

constexpr double kSize = 1200;
constexpr int kMargin = 8;

TXCS Profiles(int count, double width)
{
    return TXCS(count, TXC{width, QStringLiteral("0")});
}

bool IsSliding(TShanType type) { return type == TL2 || type == TL3 || type == TL4 || type == TL3DF; }

} // namespace

void DrawArrangementSketch(TCanvas& c, TShanType type, int side)
{
    TWindoor win;
    win.f_W = kSize;
    win.f_H = kSize;
    win.CreateWK(MakeRectRegion(0, 0, kSize, kSize), Profiles(4, 60));
    const bool louver = type == BYH || type == BYS;
    const bool divided = type == PKLT || type == PKRT || type == PK2T;
    // Sliding types get eight profile pieces per part instead of four.
    const int count = IsSliding(type) ? 8 : 4;
    // Fixed and louver types get no sash frame. Louvers get no bead but one blade profile, and
    // divided types get one mullion.
    const TXCS frames = type == GD || louver ? TXCS{} : Profiles(count, 50);
    const TXCS beads = louver ? TXCS{} : Profiles(count, 20);
    const TXCS mullion = divided ? Profiles(1, 50) : TXCS{};
    const TXCS blades = louver ? Profiles(1, 100) : TXCS{};
    TShSh screen;
    win.AddShan({type, 0.5}, frames, mullion, beads, blades, 0, screen, {});
    // Model units per pixel inside the margins: side 200 gives 1200/184 ≈ 6.52.
    const double dv = kSize / (side - 2 * kMargin);
    win.Draw(c, kMargin, kMargin, dv, false, false, false, 0);
}
