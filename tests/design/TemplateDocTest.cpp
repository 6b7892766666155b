/*
 * Tests the frame template document. FrameTemplateXml writes a frame's lines as t elements in a G
 * root, scaled so the larger extent spans 30 units from the first width and height parameters.
 * ReadFrameTemplate reverses this given a scale and two offsets. EncryptFrameTemplate and
 * DecodeFrameTemplate store the document under the frame template key, and DrawFrameTemplate
 * paints a document on a canvas. With its semicircle counted, the gable spans x 45 … 180 and y 40
 * … 100, so its scale is 135 / 30.
 */
#include "design/FrameTemplate.h"
#include "design/RecordingCanvas.h"
#include "storage/CipherError.h"
#include "storage/DocumentError.h"
#include "storage/KeyedHexCipher.h"

#include <gtest/gtest.h>

namespace {

// A gable in designer pixels, x 60 … 180 and y 40 … 100,
// with a closing bottom line and a semicircle of 30 on the left side.
TFrame Gable()
{
    // The arc joins (60, 70) and (60, 100) with radius 15 about (60, 85), bulging left to x 45.
    // The bottom, the right side and two roof lines meeting at (120, 40) follow.
    return TFrame({MakeArcLine({60, 70}, {60, 100}, 15, true), MakeLine(60, 100, 180, 100),
                   MakeLine(180, 100, 180, 70), MakeLine(180, 70, 120, 40), MakeLine(120, 40, 60, 70)});
}

TRegion WithoutClosingLine(TRegion lines)
{
    // Index 1 is the bottom line. With IsHas false it is still written, but with s="2" where the
    // other lines have s="1".
    lines[1].IsHas = false;
    return lines;
}

} // namespace

TEST(TemplateDoc, LinesAreStoredInThirtyUnitsFromTheFirstParameters)
{
    const TFrame frame(WithoutClosingLine(Gable().Region()));
    // The semicircle's apex widens the frame to x = 45: k = 135 / 30.
    ASSERT_EQ(frame.WPrms().first().Value, 45);
    // Each coordinate is shifted by (45, 40) and divided by 4.5. The apex (120, 40) becomes
    // (16.67, 0), the bottom y 100 becomes 13.33, and the arc's centre (60, 85) and radius 15 give
    // x 3.33, y 10 and h = ri = 3.33. Straight lines carry -1 for the centre and 0 for the arc
    // values.
    const QString expected = QStringLiteral(
        "<G>"
        R"(<t p="2" l="3.33333333333333" t="6.66666666666667" r="3.33333333333333" b="13.3333333333333" h="3.33333333333333" ri="3.33333333333333" a="180" x="3.33333333333333" y="10" s="1"/>)"
        R"(<t p="1" l="3.33333333333333" t="13.3333333333333" r="30" b="13.3333333333333" h="0" ri="0" a="0" x="-1" y="-1" s="2"/>)"
        R"(<t p="1" l="30" t="13.3333333333333" r="30" b="6.66666666666667" h="0" ri="0" a="0" x="-1" y="-1" s="1"/>)"
        R"(<t p="1" l="30" t="6.66666666666667" r="16.6666666666667" b="0" h="0" ri="0" a="0" x="-1" y="-1" s="1"/>)"
        R"(<t p="1" l="16.6666666666667" t="0" r="3.33333333333333" b="6.66666666666667" h="0" ri="0" a="0" x="-1" y="-1" s="1"/>)"
        "</G>");
    EXPECT_EQ(FrameTemplateXml(frame).toStdString(), expected.toStdString());
}

TEST(TemplateDoc, ScaleFollowsTheLargerExtent)
{
    // Only the larger extent sets the scale. A horizontal span of 60 becomes 30; a height of 300
    // becomes 30 and its width 150 becomes 15. A single point has no extent and stays at 0, and an
    // empty frame gives an empty document.
    const struct {
        const char* name;
        TRegion lines;
        const char* first;
    } cases[] = {
        {"all on one horizontal line", {MakeLine(10, 50, 70, 50), MakeLine(70, 50, 40, 50)},
         R"(<G><t p="1" l="0" t="0" r="30" b="0" )"},
        {"taller than wide", {MakeLine(0, 0, 0, 300), MakeLine(0, 300, 150, 300)},
         R"(<G><t p="1" l="0" t="0" r="0" b="30" )"},
        {"one point", {MakeLine(5, 5, 5, 5)}, R"(<G><t p="1" l="0" t="0" r="0" b="0" )"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(FrameTemplateXml(TFrame(c.lines)).startsWith(QLatin1String(c.first)))
            << c.name << ": " << FrameTemplateXml(TFrame(c.lines)).toStdString();
    EXPECT_TRUE(FrameTemplateXml(TFrame()).isEmpty());
}

TEST(TemplateDoc, ReadingScalesAndShiftsBackToTheOutline)
{
    const TFrame gable(WithoutClosingLine(Gable().Region()));
    const double k = 135.0 / 30;
    // Reading multiplies by k and adds the offsets, e.g. the apex x 16.67 × 4.5 + 45 = 120.
    const TFrame read = ReadFrameTemplate(FrameTemplateXml(gable), k, 45, 40);
    ASSERT_EQ(read.LinesCount(), gable.LinesCount());
    for (int i = 0; i < read.LinesCount(); ++i) {
        const TLine& a = read.Region()[i];
        const TLine& b = gable.Region()[i];
        EXPECT_NEAR(a.P1.X, b.P1.X, 1e-9) << i;
        EXPECT_NEAR(a.P1.Y, b.P1.Y, 1e-9) << i;
        EXPECT_NEAR(a.P2.X, b.P2.X, 1e-9) << i;
        EXPECT_NEAR(a.P2.Y, b.P2.Y, 1e-9) << i;
        EXPECT_NEAR(a.Arc.H, b.Arc.H, 1e-9) << i;
        EXPECT_NEAR(a.Arc.R, b.Arc.R, 1e-9) << i;
        EXPECT_EQ(a.Arc.A, b.Arc.A) << i;
        EXPECT_EQ(a.IsHas, b.IsHas) << i;
    }
    // The arc's centre is recomputed on reading, while straight lines get NoPoint.
    EXPECT_NEAR(read.Region()[0].Arc.O.X, 60, 1e-9);
    EXPECT_NEAR(read.Region()[0].Arc.O.Y, 85, 1e-9);
    EXPECT_EQ(read.Region()[1].Arc.O, NoPoint) << "straight lines have no centre";
    EXPECT_EQ(read.APrms().size(), 1);
    EXPECT_EQ(read.WPrms().size(), gable.WPrms().size());
    EXPECT_EQ(read.HPrms().size(), gable.HPrms().size());
    EXPECT_EQ(ReadFrameTemplate(QString(), 4, 30, 30).LinesCount(), 0);
}

TEST(TemplateDoc, StoredUnderTheFrameTemplateKey)
{
    const CipherKeys keys = DefaultCipherKeys();
    const QString document = FrameTemplateXml(Gable());
    const QString stored = EncryptFrameTemplate(document, keys);
    // The stored text is the keyed hex encryption of the document under the frame template key and
    // the default hex key.
    EXPECT_EQ(KeyedHexDecrypt(stored, keys.frameTemplateKey, keys.defaultHexKey), document);
    EXPECT_EQ(DecodeFrameTemplate(stored, keys), document);
    EXPECT_TRUE(DecodeFrameTemplate(QString(), keys).isEmpty());
    // An empty stored value decodes to an empty document, but text that is not valid ciphertext
    // throws.
    EXPECT_THROW(DecodeFrameTemplate(QStringLiteral("G0"), keys), CipherError);
}

TEST(TemplateDoc, MalformedDocumentsAreRejected)
{
    const QString good = FrameTemplateXml(Gable());
    // A truncated document, an element missing its attributes, a non-numeric ri and text that is
    // not XML each throw DocumentError.
    for (const QString& bad : {good.left(good.size() - 1), QStringLiteral("<G><t p=\"1\"/></G>"),
                               QString(good).replace(QLatin1String("ri=\"0\""), QLatin1String("ri=\"x\"")),
                               QStringLiteral("G")})
        EXPECT_THROW(ReadFrameTemplate(bad, 1, 0, 0), DocumentError) << bad.toStdString();
}

TEST(TemplateDoc, DrawnAtTheGivenScaleAndOffsets)
{
    // The 200 × 100 rectangle is stored as 0..30 × 0..15. At scale 2 from (5, 7) it is drawn over
    // 5..65 × 7..37.
    const QString document = FrameTemplateXml(TFrame(MakeRectRegion(0, 0, 200, 100)));
    TRecordingCanvas canvas;
    DrawFrameTemplate(canvas, document, 2, 5, 7, false);
    EXPECT_EQ(canvas.Trace(), (QStringList{"line 5 7 5 37 pen=#000000 width=2 style=solid",
                                           "line 5 37 65 37 pen=#000000 width=2 style=solid",
                                           "line 65 37 65 7 pen=#000000 width=2 style=solid",
                                           "line 65 7 5 7 pen=#000000 width=2 style=solid"}));
}
