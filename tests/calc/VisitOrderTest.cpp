/*
 * Checks the order in which CalXcSizes visits each arrangement type's profiles and glass, by
 * turning a window's computed lists into short strings and comparing them with hand-written
 * sequences. SetUp builds one arrangement scheme and maps its profile ids to letters, so each
 * expected string reads as flag, profile letter, group and repeat count. A second test runs the
 * calculation twice on one window and requires identical lists, so each run replaces the lists
 * instead of appending to them.
 */
#include "SchemeFixture.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

class VisitOrderTest : public SchemeFixture {
protected:
    void SetUp() override
    {
        SchemeFixture::SetUp();
        // Built after the base SetUp, so the scheme is created on a ready fixture.
        s = ArrangementScheme();
        // An id missing from this map prints as the raw id, because names.value falls back to its
        // key.
        names = {{s.frame, "F"},     {s.mullion, "T"},     {s.sash1, "K1"}, {s.sash2, "K2"},
                 {s.bead1, "Y1"},    {s.bead2, "Y2"},      {s.sashMullion, "M"},
                 {s.blade, "B"},     {s.screen, "S"}};
    }

    // The main lines as "flag:entry@group×n", runs of equal lines merged;
    // frame bars and mullions carry their own positions and no group.
    QString Lines(const TWindoor& win) const
    {
        QStringList tokens;
        QString last;
        int run = 0;
        // Emits the pending run; the run > 0 guard keeps the first token and an empty line list
        // from adding anything.
        const auto flush = [&] {
            if (run > 0)
                tokens << QStringLiteral("%1×%2").arg(last).arg(run);
        };
        for (const TXCSize& line : MainLines(win)) {
            QString token = line.flag + u':' + names.value(line.dbID, line.dbID);
            // Frame bars (WK) and mullions (T) get no group suffix, so "WK:F" stays bare while a
            // bead becomes "YT:Y1@0".
            if (line.flag != QLatin1String("WK") && line.flag != QLatin1String("T"))
                token += u'@' + QString::number(line.index);
            // Equal consecutive tokens only extend the run: four identical frame bars become the
            // single token "WK:F×4".
            if (token == last) {
                ++run;
                continue;
            }
            flush();
            last = token;
            run = 1;
        }
        flush();
        return tokens.join(u' ');
    }

    // The pane letter of every glass line with its group, e.g. "A@0 B@1".
    QString Panes(const TWindoor& win) const
    {
        QStringList letters;
        for (const TBoli& pane : win.Bolis)
            letters << QString(QChar(u'A' + int(s.panes.indexOf(pane.ID)))) + u'@' + QString::number(pane.index);
        return letters.join(u' ');
    }

    TArrangementScheme s;
    QHash<QString, QString> names;
};

TEST_F(VisitOrderTest, EveryArrangementIsVisitedInItsOrder)
{
    // Every window starts with four frame bars, one mullion and four group-0 beads; the trailing
    // space lets each case string follow directly.
    const QString head = QStringLiteral("WK:F×4 T:T×1 YT:Y1@0×4 ");
    const QString one = QStringLiteral("SK:K1@1×4 YT:Y1@1×4");
    const QString screen = QStringLiteral("SS:S@1×4");
    const struct {
        TShanType type;
        bool strips;
        QString lines;
        const char* panes;
    } cases[] = {
        {GD, false, "YT:Y1@1×4", "A@0 A@1"},
        {PK2, false, one + ' ' + one, "A@0 A@1 B@1"},
        {LPK, false, one + ' ' + screen, "A@0 A@1"},
        {RPK, false, one + ' ' + screen, "A@0 A@1"},
        {TPK, false, one + ' ' + screen, "A@0 A@1"},
        {BPK, false, one + ' ' + screen, "A@0 A@1"},
        {LTPK, false, one + ' ' + screen, "A@0 A@1"},
        {RTPK, false, one + ' ' + screen, "A@0 A@1"},
        {ZPK, false, one + ' ' + screen, "A@0 A@1"},
        // Sash 0 carries the first four profiles, sash 1 the second four.
        {TL2, false, one + " SK:K2@1×4 YT:Y2@1×4 " + screen, "A@0 A@1 B@1"},
        // Sashes 2 and 1 (the outer ones, with screens), then the middle one.
        {TL3, false, one + ' ' + screen + ' ' + one + ' ' + screen + " SK:K2@1×4 YT:Y2@1×4", "A@0 A@1 C@1 B@1"},
        {TL3DF, false, one + ' ' + screen + ' ' + one + ' ' + screen + " SK:K2@1×4 YT:Y2@1×4", "A@0 A@1 C@1 B@1"},
        {TL4, false,
         "SK:K2@1×4 YT:Y2@1×4 " + screen + " SK:K2@1×4 YT:Y2@1×4 " + screen + ' ' + one + ' ' + one,
         "A@0 A@1 D@1 B@1 C@1"},
        {TBTL, false, one + ' ' + one + ' ' + screen, "A@0 A@1 B@1"},
        {BYH, false, "MB:B@1×1", "A@0"},
        {BYS, false, "MB:B@1×1", "A@0"},
        {PKLT, false, "SK:K1@1×4 YT:Y1@1×8 ST:M@1×1", "A@0 A@1 B@1"},
        {PKRT, false, "SK:K1@1×4 YT:Y1@1×8 ST:M@1×1", "A@0 A@1 B@1"},
        {PKLT, true, one + " ST:M@1×1 MB:B@1×1", "A@0 A@1"},
        {PK2T, false, "SK:K1@1×4 YT:Y1@1×8 ST:M@1×1 SK:K1@1×4 YT:Y1@1×8 ST:M@1×1", "A@0 A@1 C@1 B@1 D@1"},
        {PK2T, true, one + " ST:M@1×1 MB:B@1×1 " + one + " ST:M@1×1 MB:B@1×1", "A@0 A@1 B@1"},
    };
    for (const auto& c : cases) {
        TWindoor win = ArrangementWindow(c.type, s, c.strips);
        win.CalXcSizes();
        // The type and strips flag are streamed so a failing row of the table can be identified.
        EXPECT_EQ(Lines(win), head + c.lines) << c.type << (c.strips ? " with strips" : "");
        EXPECT_EQ(Panes(win), c.panes) << c.type << (c.strips ? " with strips" : "");
    }
}

TEST_F(VisitOrderTest, ListsAreReplacedOnEveryRun)
{
    TWindoor win = ArrangementWindow(TL2, s);
    win.CalXcSizes();
    // Both lists are copied before the second run; equality afterwards shows the second run
    // neither appended nor altered anything.
    const TXCSizeArr first = win.XCSizes;
    const TBolis panes = win.Bolis;
    win.CalXcSizes();
    EXPECT_EQ(win.XCSizes, first);
    EXPECT_EQ(win.Bolis, panes);
}

} // namespace
