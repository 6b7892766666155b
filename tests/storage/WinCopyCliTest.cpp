/*
 * Runs the resize-window command through RunCli, feeding a window document on standard input and
 * checking standard output, standard error and the exit code. The expected output is not written
 * by hand. It is rebuilt with TWinCopy from the window that the input document reads back as, then
 * written with WinsToXml plus a trailing newline. With --width and --height the command scales the
 * whole window as CreateNewWin does. With --old-w, --new-w, --old-h and --new-h it moves mullions
 * as CreateNewWinPrms does. With --encrypted it reads and writes AES-enciphered documents. Bad
 * requests must fail with exactly one line on standard error.
 */
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/UWinCopy.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"
#include "model/WindoorShapes.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

using namespace clitest;
using windoortest::Profiles;

namespace {

// Profile shared by every mullion added in this file.
const TXC kMullion{60, QStringLiteral("t")};

// 1000 × 1500 with verticals at 500.04 and 750 and a transom at 700 in the
// left part; fixed glazing right of 750 and below the transom.
TWins DividedDocumentWindow()
{
    TWindoor win;
    win.f_W = 1000;
    win.f_H = 1500;
    win.f_XlID = QStringLiteral("1000");
    win.CreateWK(windoortest::RectOutline(1000, 1500), Profiles(4, 60, QStringLiteral("wk")));
    // The far end at 1000000 lies beyond the frame, so the bar runs to the edge of the region it
    // splits, and the argument after the profile picks that region. The offset 500.04 still
    // matches a --old-w entry of 500 because positions are compared at one decimal.
    win.AddTing(500.04, 0, 500.04, 1000000, kMullion, 0, false);
    win.AddTing(750, 0, 750, 1000000, kMullion, 1, false);
    win.AddTing(0, 700, 1000000, 700, kMullion, 0, false);
    win.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 1, {}, {});
    win.AddShan({GD, 0.5}, {}, {}, Profiles(4, 20, QStringLiteral("yt")), {}, 3, {}, {});
    TWins wins = WrapWindoor(win);
    wins.f_pjID = QStringLiteral("12");
    return wins;
}

// The unenciphered document as UTF-8 bytes, the form the command reads when --encrypted is absent.
QByteArray Plain(const TWins& wins) { return WinsToXml(wins).toUtf8(); }

// The document the command should print for `derived`, made from the
// window the input document reads back as.
QByteArray Printed(TWindoor derived, const QString& pjID)
{
    TWins wins = WrapWindoor(std::move(derived));
    wins.f_pjID = pjID;
    // The command ends its output with a newline, so the expected bytes get one too.
    return WinsToXml(wins).toUtf8() + '\n';
}

TWindoor ReadBackWindow(const QByteArray& document)
{
    // Expectations are built from this read-back window rather than from the in-memory one. That
    // way they start from the same values the command sees after parsing its input.
    return *LoadWinsXml(QString::fromUtf8(document)).f_wins.front();
}

// Turns a chain of segment lengths into cumulative positions: segments of 700 and 800 give {700,
// 1500}.
Arr RunningTotals(const FLines& chain)
{
    Arr totals;
    double sum = 0;
    for (const FLine& segment : chain)
        totals.append(sum += segment.Length);
    return totals;
}

QStringList Args(std::initializer_list<const char*> items)
{
    // Every call names the subcommand first, so each case lists only its options.
    QStringList list{QStringLiteral("resize-window")};
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

class WinCopyCli : public CliTest {};

} // namespace

TEST_F(WinCopyCli, NewSizePrintsTheScaledWindow)
{
    const QByteArray input = Plain(DividedDocumentWindow());
    const CliRun run = RunCli(Args({"--width", "2000", "--height", "1500"}), input);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Scaling by 2 in width alone: the vertical at 500.04 should land at 1000.08, which the
    // centre-line check below confirms.
    EXPECT_EQ(run.out, Printed(TWinCopy().CreateNewWin(2000, 1500, ReadBackWindow(input)), QStringLiteral("12")));
    const TWins printed = LoadWinsXml(QString::fromUtf8(run.out));
    EXPECT_EQ(printed.f_width, 2000);
    EXPECT_EQ(printed.f_pjID, QStringLiteral("12"));
    const TBar& first = printed.f_wins.front()->TS[0];
    // The bar's centre line is the midpoint of its two edges L1 and L2.
    EXPECT_NEAR((first.L1.P1.X + first.L2.P1.X) / 2, 1000.08, 1e-9);
}

TEST_F(WinCopyCli, EncipheredDocumentsInAndOut)
{
    const TWins wins = DividedDocumentWindow();
    const QByteArray stored = SaveWinsXml(wins, DefaultCipherKeys()).toLatin1();
    const CliRun plain = RunCli(Args({"--width", "1200", "--height", "1800"}), Plain(wins));
    // The same request fed the enciphered form of the same design, so the two outputs must match
    // once deciphered.
    const CliRun run = RunCli(Args({"--width", "1200", "--height", "1800", "--encrypted"}), stored);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The enciphered output is one hex line followed by a newline. It is trimmed before
    // AesDecryptHex with the design key, and the newline is added back to compare with the plain
    // run.
    EXPECT_EQ(AesDecryptHex(QString::fromLatin1(run.out.trimmed()), DefaultCipherKeys().designKey) + u'\n',
              QString::fromUtf8(plain.out));
}

TEST_F(WinCopyCli, NewPositionsMoveMullionsAndWarnAboutDroppedOnes)
{
    const QByteArray input = Plain(DividedDocumentWindow());
    const TWindoor old = ReadBackWindow(input);
    const Arr ownHeights = RunningTotals(old.GetDemoVLine());
    // The vertical chain gives the transom height and the full height. These serve as unchanged
    // heights in the first case.
    ASSERT_EQ(ownHeights, (Arr{700, 1500}));

    const struct {
        QStringList args;
        Arr oldH, oldW, newH, newW;
        QByteArray warning;
    } cases[] = {
        {Args({"--old-w", "500,1000", "--new-w", "450,1000"}), ownHeights, {500, 1000}, ownHeights, {450, 1000},
         "nuvek-cli resize-window: warning: dropped mullions 1 and sash groups 1 (indices in the input window), "
         "which no longer fit\n"},
        {Args({"--old-w", "500,750,1000", "--new-w", "520,760,1000", "--old-h", "700,1500", "--new-h", "650, 1500"}),
         {700, 1500}, {500, 750, 1000}, {650, 1500}, {520, 760, 1000}, {}},
        {Args({"--old-h", "700,1500", "--new-h", "800,1500"}), {700, 1500}, RunningTotals(old.GetDemoHLine()),
         {800, 1500}, RunningTotals(old.GetDemoHLine()), {}},
    };
    // Case one moves 500 to 450 and leaves 750 out of the list, so that mullion and the group it
    // bounds are dropped with a warning on stderr while the exit code stays 0. Case two shows that
    // a space after a comma is accepted. Case three moves only the transom and reuses the
    // horizontal chain for both width lists.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = RunCli(c.args, input);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, c.warning);
        TWindoor expected;
        TWinCopy().CreateNewWinPrms(old, expected, c.oldH, c.oldW, c.newH, c.newW);
        EXPECT_EQ(run.out, Printed(expected, QStringLiteral("12")));
        // Moving mullions leaves the frame outline as it was.
        EXPECT_EQ(LoadWinsXml(QString::fromUtf8(run.out)).f_wins.front()->f_OldReg, old.f_OldReg);
    }
}

TEST_F(WinCopyCli, BadRequestsFailWithOneLineOnStderr)
{
    const QByteArray input = Plain(DividedDocumentWindow());
    const struct {
        QStringList args;
        QByteArray input;
    } cases[] = {
        {Args({}), input},
        {Args({"--width", "2000"}), input},
        {Args({"--width", "0", "--height", "1500"}), input},
        {Args({"--width", "wide", "--height", "1500"}), input},
        {Args({"--width", "2000", "--height", "1500", "--old-w", "500,1000", "--new-w", "450,1000"}), input},
        {Args({"--old-w", "500,1000"}), input},
        {Args({"--old-w", "500,1000", "--new-w", "450"}), input},
        {Args({"--old-w", "500,x", "--new-w", "450,1000"}), input},
        {Args({"--width", "2000", "--height", "1500"}), "XYZ"},
        {Args({"--width", "2000", "--height", "1500"}), "<design"},
        {Args({"--width", "2000", "--height", "1500"}), Plain(windoc::CoupledComposite(windoc::ArchedWindow()))},
    };
    // The cases cover: no options; width without height; a zero or non-numeric size; size mixed
    // with position lists; an old list without a new one; lists of different lengths; a
    // non-numeric list entry; non-XML input; a truncated document; and a composite design. Each
    // must end in a single stderr line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " < " + c.input.left(60).toStdString());
        ExpectOneLineFailure(RunCli(c.args, c.input));
    }
}
