#include "SchemeFixture.h"
#include "calc/SchemeRowPick.h"
#include "calc/UNuvekClOpt.h"
#include "calc/WinResults.h"
#include "storage/WinSave.h"
#include "support/CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Two frame profiles of a series, each with its own liner: a stored scheme
// whose four frame rows all chose K1, edited and saved again as the scheme
// dialogs do it (load, choose, type, save).
class SchemeReChooseTest : public SchemeFixture {
protected:
    void SetUp() override
    {
        SchemeFixture::SetUp();
        k1 = Profile(QStringLiteral("K1"), QStringLiteral("外框"));
        k2 = Profile(QStringLiteral("K2"), QStringLiteral("宽外框"));
        liner1 = Liner(QStringLiteral("C1"), k1);
        liner2 = Liner(QStringLiteral("C2"), k2);
        SchemeGrid grid = FrameGrid();
        EXPECT_TRUE(PickProfileRow(grid, 0, pbChoose, Picked(k1, QStringLiteral("K1"), true)));
        scheme = opt.SaveFa(grid, QStringLiteral("方案"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("1000"), QStringLiteral("1"));
        ASSERT_FALSE(scheme.isEmpty());
    }

    // An auxiliary profile of `parent`, one piece per bar.
    QString Liner(const QString& code, const QString& parent)
    {
        const QString id = Profile(code, code + QStringLiteral("衬钢"), 0, 1);
        t.exec(QStringLiteral("UPDATE wdx_scm_xc SET parID=%1 WHERE xcID=%2").arg(parent, id));
        return id;
    }

    static SchemeGrid FrameGrid() { return SchemeGrid({"外框1", "外框2", "外框3", "外框4"}); }

    static std::function<TPickedProfile()> Picked(const QString& id, const QString& code, bool allSame = false)
    {
        return [=] { return TPickedProfile{true, id, code, code, true, allSame}; };
    }

    SchemeGrid Loaded()
    {
        SchemeGrid grid = FrameGrid();
        opt.LoadFaCls(scheme, QStringLiteral("1"), grid);
        return grid;
    }

    // The stored auxiliary entries as "row:profile:val", by row.
    QStringList AuxEntries()
    {
        QStringList out;
        for (const QStringList& r : Rows(QStringLiteral("SELECT p.shxu,s.clID,s.val FROM wdx_cl_sel s JOIN wdx_cl_sel p "
                                                        "ON s.parID=p.ID WHERE s.tyID=%1 ORDER BY p.shxu,s.shxu")
                                             .arg(scheme)))
            out << r.join(u':');
        return out;
    }

    static void TypeAuxVal(SchemeGrid& grid, int row, const QString& val)
    {
        grid.Row(row).Children[0].Cells[SchemeGrid::Val] = val;
    }

    TClOpt opt;
    QString k1, k2, liner1, liner2, scheme;
};

TEST_F(SchemeReChooseTest, SavedRowsCarryTheAuxiliaryProfilesOfTheirNewProfile)
{
    SchemeGrid grid = Loaded();
    TypeAuxVal(grid, 3, QStringLiteral("4")); // before any choice
    ASSERT_TRUE(PickProfileRow(grid, 0, pbChoose, Picked(k2, QStringLiteral("K2"))));
    TypeAuxVal(grid, 0, QStringLiteral("3"));   // the new profile's liner
    TypeAuxVal(grid, 1, QStringLiteral("1.5")); // an untouched row, after the choice
    // "同" gives row 2 the profile of row 1: it keeps its own stored liner.
    ASSERT_TRUE(PickProfileRow(grid, 2, pbSame, {}));
    opt.SaveFaVal(grid, scheme, QStringLiteral("1"));

    EXPECT_EQ(AuxEntries(), (QStringList{"0:" + liner2 + ":3", "1:" + liner1 + ":1.5", "2:" + liner1 + ":0",
                                         "3:" + liner1 + ":4"}));

    // Back to K1: its liner comes back as a new entry; K2's goes.
    ASSERT_TRUE(PickProfileRow(grid, 0, pbChoose, Picked(k1, QStringLiteral("K1"))));
    opt.SaveFaVal(grid, scheme, QStringLiteral("1"));
    EXPECT_EQ(AuxEntries(), (QStringList{"0:" + liner1 + ":0", "1:" + liner1 + ":1.5", "2:" + liner1 + ":0",
                                         "3:" + liner1 + ":4"}));

    // Marked "×": the row's entries go, liner included.
    ASSERT_TRUE(PickProfileRow(grid, 0, pbChoose, [] { return TPickedProfile{true, {}, {}, {}, false, false}; }));
    opt.SaveFaVal(grid, scheme, QStringLiteral("1"));
    EXPECT_EQ(AuxEntries(), (QStringList{"1:" + liner1 + ":1.5", "2:" + liner1 + ":0", "3:" + liner1 + ":4"}));
}

// The window's frame bars refer to the scheme's entries: after the frame
// row was changed, its cut lines and stored rows list the new liner.
TEST_F(SchemeReChooseTest, CutListAndStoredRowsListTheNewLiner)
{
    Precision(0, 1);
    SchemeGrid grid = Loaded();
    ASSERT_TRUE(PickProfileRow(grid, 1, pbChoose, Picked(k2, QStringLiteral("K2"))));
    TypeAuxVal(grid, 1, QStringLiteral("-2"));
    opt.SaveFaVal(grid, scheme, QStringLiteral("1"));

    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    win.f_KIns = D45;
    TXCS frames;
    for (int r = 0; r < 4; ++r)
        frames << TXC{60, grid.Cell(r, SchemeGrid::EntryId)};
    win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), frames);
    TWins wins;
    wins.f_width = wins.f_endX = 1200;
    wins.f_height = wins.f_endY = 1500;
    wins.Add({true, 0, 0, 1200, 1500});
    wins.AddWin(win);
    wins.f_pjID = QStringLiteral("1");
    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("1")));

    QStringList lines;
    for (const TXCSzArr& element : wins.f_wins[0]->XCSizes) {
        QString text = element.ZC.xcCode;
        for (const TXCSize& aux : element.FC)
            text += u'+' + aux.xcCode + u'@' + aux.length;
        lines << text;
    }
    const QStringList expected{"K1+C1@1500", "K2+C2@1198", "K1+C1@1500", "K1+C1@1200"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Rows(QStringLiteral("SELECT clCode,length FROM wdx_dsgn_ProCl WHERE winID='w1' ORDER BY rowid")),
              (QVector<QStringList>{{"K1", "1500"}, {"C1", "1500"}, {"K2", "1200"}, {"C2", "1198"},
                                    {"K1", "1500"}, {"C1", "1500"}, {"K1", "1200"}, {"C1", "1200"}}));

    // The command line reckons the same document alike.
    const clitest::CliRun run = clitest::RunCli(
        {QStringLiteral("calc"), QStringLiteral("--db"), t.db->DatabasePath()}, WinsToXml(wins).toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList printed;
    const QJsonArray windows = QJsonDocument::fromJson(run.out).object()[QStringLiteral("windows")].toArray();
    for (const QJsonValue& v : windows[0].toObject()[QStringLiteral("profiles")].toArray()) {
        QString text = v[QStringLiteral("xcCode")].toString();
        for (const QJsonValue& aux : v[QStringLiteral("aux")].toArray())
            text += u'+' + aux[QStringLiteral("xcCode")].toString() + u'@' + aux[QStringLiteral("length")].toString();
        printed << text;
    }
    EXPECT_EQ(printed, expected);
}

} // namespace
