#pragma once
#include <QVector>

// How one candidate of a linear run ranks.
struct TD1Score {
    double uti = 0; // used length (kerf included) over stock length
    int patterns = 0;
};

// The best solution so far: its utilisation and its pattern count minus one.
struct TD1Best {
    double BestUti = 0;
    int minCate = 99999;
};

// SelectBest over one population, in order: a solution replaces the best when
// its utilisation is higher, or exactly equal with fewer patterns. Returns the
// position of the last solution that replaced the best, -1 when none did.
int SelectBestD1(const QVector<TD1Score>& population, TD1Best& best);
