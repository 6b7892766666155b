#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/DocumentError.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "WinDocSamples.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace windoc;

namespace {

// A document the reader accepted must survive a write and a read unchanged:
// what it gave back is writable, and writing that again gives the same text.
testing::AssertionResult ReadsBackFully(const TWins& read)
{
    QString written;
    try {
        written = WinsToXml(read);
        const QString again = WinsToXml(LoadWinsXml(written));
        if (again != written)
            return testing::AssertionFailure() << "a second read changes the document:\n"
                                               << written.toStdString() << "\n" << again.toStdString();
    } catch (const DocumentError& e) {
        return testing::AssertionFailure() << "refused what the reader gave: " << e.what() << "\n"
                                           << written.toStdString();
    }
    return testing::AssertionSuccess();
}

const TWins& Sample(std::size_t i)
{
    static const TWins samples[] = {SmallComposite(), CoupledComposite(WindowWithGroup(PK2T)),
                                    CoupledComposite(WindowWithGroup(BYS))};
    return samples[i % std::size(samples)];
}

// Attribute values worth trying in any place: indices at and beyond the
// ends of their lists, sizes at and below zero, numbers at the ends of the
// double range, references to characters XML cannot carry.
const char* const kValues[] = {
    "-1", "0", "1", "2", "3", "20", "10000", "10001", "2147483647", "2147483648", "-0", "0.5", "1E-6",
    "1E15", "1E308", "1.7976931348623157e308", "-1.7976931348623157e308", "1e309", "1e-300", "NaN", "abc",
    "", "J45", "JCK", "D90SYH", "19", "true", "false", "&#1;", "&#x1F;a", "&#0;", "&#xFDD0;", "&#xD800;",
    "&#65535;", "&amp;#1;"};

} // namespace

TEST(WinDocProperties, MutatedDocumentsReadBackFullyOrAreRefused)
{
    std::mt19937 random(20261213);
    const QRegularExpression attribute(QStringLiteral("=\"[^\"]*\""));
    for (int round = 0; round < 1000; ++round) {
        QString text = WinsToXml(Sample(std::size_t(round)));
        QVector<QRegularExpressionMatch> values;
        for (auto it = attribute.globalMatch(text); it.hasNext();)
            values.append(it.next());
        // Up to three values replaced at once: several faults together must
        // not cancel out into a document that is half read.
        const int changes = 1 + int(random() % 3);
        for (int k = 0; k < changes; ++k) {
            const QRegularExpressionMatch& m = values[qsizetype(random() % values.size())];
            const QString value = QLatin1String(kValues[random() % std::size(kValues)]);
            text.replace(m.capturedStart() + 2, m.capturedLength() - 3, value);
            // Positions after the change moved; collect them again.
            values.clear();
            for (auto it = attribute.globalMatch(text); it.hasNext();)
                values.append(it.next());
        }
        TWins read;
        try {
            read = LoadWinsXml(text);
        } catch (const DocumentError&) {
            continue;
        }
        ASSERT_TRUE(ReadsBackFully(read)) << "round " << round << ":\n" << text.toStdString();
    }
}

TEST(WinDocProperties, WhateverTheWriterWritesTheReaderReads)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    const double reals[] = {kMax, -kMax, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), 1.797693134862315e308, 1e-300, -0.0, 0,
                            1.0 / 3, -1, 1e15, 123456789.123456789};
    const int integers[] = {-2147483647 - 1, -1, 0, 1, 2, 3, 10000, 10001, 2147483647};
    const char16_t chars[] = {0, 1, 8, 9, 10, 13, 31, 0xD800, 0xDC00, 0xFDD0, 0xFFFE, 0xFFFF, u'&', u'<',
                              u'"', u'\'', u';', u'#', u'窗', u'a'};
    std::mt19937 random(1213);
    const auto real = [&] { return reals[random() % std::size(reals)]; };
    const auto integer = [&] { return integers[random() % std::size(integers)]; };
    const auto text = [&] {
        QString s;
        for (int n = int(random() % 4); n > 0; --n)
            s += QChar(chars[random() % std::size(chars)]);
        return s;
    };
    int written = 0;
    for (int round = 0; round < 1000; ++round) {
        TWins wins = Sample(std::size_t(round));
        TWindoor& win = *wins.f_wins[0];
        // Two fields changed per round, picked from every kind of value.
        for (int k = 0; k < 2; ++k) {
            switch (random() % 10) {
            case 0: wins.f_width = real(); break;
            case 1: wins.f_Rect[0].ex = real(); break;
            case 2: win.f_H = real(); break;
            case 3: win.f_Index = integer(); break;
            case 4: win.SS[0].RIndex = integer(); break;
            case 5: win.WK[0].L1.Arc.R = real(); break;
            case 6: win.f_XlID = text(); break;
            case 7: win.SS[0].FaBl[0].BH = text(); break;
            case 8:
                win.SS[0].Shans[0].MB = {TMB{{real(), 0}, {600, 900}, TXC{real(), text()}, integer(), integer()}};
                break;
            default: wins.f_pjID = text(); break;
            }
        }
        QString document;
        try {
            document = WinsToXml(wins);
        } catch (const DocumentError&) {
            continue;
        }
        ++written;
        TWins read;
        try {
            read = LoadWinsXml(document);
        } catch (const DocumentError& e) {
            FAIL() << "round " << round << ": the reader refuses what the writer wrote: " << e.what() << "\n"
                   << document.toStdString();
        }
        EXPECT_EQ(read.f_pjID, wins.f_pjID) << "round " << round;
        EXPECT_EQ(read.f_wins[0]->f_XlID, win.f_XlID) << "round " << round;
        ASSERT_EQ(WinsToXml(read).toStdString(), WinsToXml(AsReadBack(wins)).toStdString()) << "round " << round;
    }
    // Most rounds hold a refused value; enough of them must be written for
    // the property to say something.
    EXPECT_GT(written, 100);
}

// Every character XML 1.0 cannot carry, in every kind of text the document
// holds, comes back from the plain document and from the stored cipher text.
TEST(WinDocProperties, ControlCharactersInTextsComeBack)
{
    const CipherKeys keys = DefaultCipherKeys();
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString s = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        TWins wins = Sample(0);
        wins.f_pjID = s;
        TWindoor& win = *wins.f_wins[0];
        win.f_XlID = win.f_wkID = s;
        win.WK[0].XC.ID = s;
        WdxShan& group = win.SS[0];
        group.ShaShan.HLT.ID = s;
        group.Shans[0].OpenDir = s;
        group.Shans[0].SK[0].XC.ID = s;
        group.Shans[0].MB[0].XC.ID = s;
        group.FaBl[0] = TFaBoli{s, s, s, {}};
        wins.f_PJL[0].XC.ID = s;

        const TWins expected = AsReadBack(wins);
        const QString plain = WinsToXml(wins);
        for (const QString& document : {plain, AesDecryptHex(SaveWinsXml(wins, keys), keys.designKey)}) {
            TWins read;
            ASSERT_NO_THROW(read = LoadWinsXml(document)) << "U+" << int(c);
            EXPECT_EQ(WinsToXml(read), WinsToXml(expected)) << "U+" << int(c);
            EXPECT_EQ(read.f_wins[0]->SS[0].FaBl[0].cateID, s) << "U+" << int(c);
        }
    }
}
