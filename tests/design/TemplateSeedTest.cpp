/*
 * Checks the frame templates seeded into a new database. SeededTemplates creates a database in a
 * temporary directory with a given seeder and reads every template row back, decrypted and read at
 * scale 1 without offsets; Named finds one of them by name. The tests require closed outlines that
 * start at x 0 and span 30 units, all four category ids, given parameter counts on three named
 * templates, and a working BuiltinFrameTemplateSeeder.
 */
#include "data/UnitData.h"
#include "design/FrameTemplate.h"
#include "design/FrameTemplateSeed.h"
#include "design/RecordingCanvas.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TStoredTemplate {
    QString name;
    int cateID = 0;
    TFrame frame;  // read at scale 1 without offsets
};

// Opens a new database with the built-in templates and reads them all back.
QVector<TStoredTemplate> SeededTemplates(const TsysData::Seeder& seeder)
{
    QTemporaryDir dir;
    // No message recorder is passed.
    TsysData data(dir.filePath(QStringLiteral("nuvekMC.mdb")), nullptr, seeder);
    const TResultSet rs = data.OpenQuery(QStringLiteral("SELECT GJName,GJPath,cateID FROM wdx_dsgn_Tkdy ORDER BY GJID"));
    QVector<TStoredTemplate> templates;
    for (const QStringList& row : rs.Rows())
        templates.append({row[0], row[2].toInt(), ReadFrameTemplate(DecodeFrameTemplate(row[1], DefaultCipherKeys()), 1, 0, 0)});
    return templates;
}

const TStoredTemplate* Named(const QVector<TStoredTemplate>& templates, const QString& name)
{
    // Returns a pointer into the given vector, valid only while that vector lives, or nullptr when
    // no name matches.
    for (const TStoredTemplate& t : templates) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

} // namespace

TEST(TemplateSeed, NewDatabaseHoldsClosedOutlinesInAllFourGroups)
{
    const QVector<TStoredTemplate> templates =
        SeededTemplates([](QSqlDatabase& db) { return SeedBuiltinFrameTemplates(db, DefaultCipherKeys()); });
    QSet<int> groups;
    for (const TStoredTemplate& t : templates) {
        SCOPED_TRACE(t.name.toStdString());
        groups.insert(t.cateID);
        const TRegion& lines = t.frame.Region();
        ASSERT_GE(lines.size(), 3);
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].P2, lines[(i + 1) % lines.size()].P1) << "line " << i << " joins the next";
        EXPECT_EQ(t.frame.WPrms().first().Value, 0);
        // The larger extent is 30: either the last width parameter, or the last height parameter
        // minus the first.
        EXPECT_EQ(std::max(t.frame.WPrms().last().Value, t.frame.HPrms().last().Value - t.frame.HPrms().first().Value), 30);
        TRecordingCanvas canvas;
        t.frame.Draw(canvas, false, false);
        // Drawn without the two options, every line, arcs included, must give exactly one
        // primitive.
        EXPECT_EQ(canvas.Primitives().size(), lines.size()) << "every side is drawn";
    }
    // Every one of the four category ids must occur among the templates.
    EXPECT_EQ(groups, (QSet<int>{1, 2, 3, 4}));

    const TStoredTemplate* semicircle = Named(templates, QStringLiteral("半圆拱顶"));
    ASSERT_NE(semicircle, nullptr);
    EXPECT_EQ(semicircle->cateID, 2);
    EXPECT_EQ(semicircle->frame.HPrms().size(), 3) << "apex, spring line and sill";
    EXPECT_EQ(semicircle->frame.APrms().size(), 1);
    const TStoredTemplate* segment = Named(templates, QStringLiteral("弓形拱顶"));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->frame.HPrms().size(), 2);
    EXPECT_EQ(segment->frame.APrms().size(), 1);
    const TStoredTemplate* rectangle = Named(templates, QStringLiteral("矩形"));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->cateID, 1);
    EXPECT_EQ(rectangle->frame.WPrms().size(), 2);
    EXPECT_EQ(rectangle->frame.HPrms().size(), 2);
}

TEST(TemplateSeed, SeederReadsTheInstalledKeys)
{
    // Without nuvek.ini beside the executable the default keys apply.
    const QVector<TStoredTemplate> templates = SeededTemplates(BuiltinFrameTemplateSeeder());
    EXPECT_FALSE(templates.isEmpty());
}
