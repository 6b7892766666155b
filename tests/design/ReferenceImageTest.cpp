// Window drawings painted through the Qt backend, compared with reference
// PNGs in testdata/render. After an intended change of the drawing, run
// test_design with NUVEK_UPDATE_REFERENCES=1 to rewrite the references, and
// look at them before keeping them.
#include "design/QtCanvas.h"

#include "DrawTestWindows.h"
#include "ImageCompare.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace drawtest;

namespace {

// Each scene is rendered into a square of this many pixels. The comparison test below uses the
// same size, so its line from x 10 to 290 lies inside the image.
constexpr int kImageSize = 300;

// One parameter of the suite. The name serves both as the test-name suffix and as the stem of the
// reference PNG, so it has to be unique and usable in a file name.
struct TScene {
    const char* name;
    std::function<void(TCanvas&)> draw;
};

// Left a casement sash, right fixed glass.
void Casement(TCanvas& c)
{
    TWindoor win = FramedWindow(1200, 1500);
    AddVerticalMullion(win, 600, 0);
    AddGroup(win, LPK, 0);
    AddGroup(win, GD, 1);
    // At 7 mm per pixel from (20, 20), the 1200 × 1500 frame covers about 20..191 × 20..234. That
    // leaves room for the dimension chains inside the 300-pixel image.
    win.Draw(c, 20, 20, 7, true, false, true, 0);
}

void Sliding(TCanvas& c)
{
    TWindoor win = FramedWindow(1500, 1200);
    AddGroup(win, TL2, 0);
    win.Draw(c, 20, 20, 7, true, false, true, 0);
}

// An arched top over a transom, both fixed; the chain shows the springing.
void ArchedFixed(TCanvas& c)
{
    TWindoor win = FramedWindow(1200, 1500, windoortest::ArchedOutline(1200, 1500, 400, 400));
    AddHorizontalMullion(win, 600, 0);
    AddGroup(win, GD, 0);
    AddGroup(win, GD, 1);
    // This is the only single-window scene that passes true as the second flag, and it is the one
    // whose comment says the chain shows the springing.
    win.Draw(c, 20, 20, 7, true, true, true, 0);
}

// Two windows joined by a coupling bar: fixed glass left, a casement right.
void CoupledScene(TCanvas& c)
{
    TWins wins = Coupled({0, 1});
    AddGroup(*wins.GetWin(0), GD, 0);
    AddGroup(*wins.GetWin(1), RPK, 0);
    wins.Draw(c, {20, 60}, 10, true, 0);
}

// Lets gtest name the parameter in failure output instead of dumping its bytes.
void PrintTo(const TScene& scene, std::ostream* os) { *os << scene.name; }

QImage Render(const TScene& scene)
{
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    // The white fill makes unpainted pixels equal the white background of the references.
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter, DrawingFont());
    scene.draw(canvas);
    return image;
}

class ReferenceImage : public ::testing::TestWithParam<TScene> {};

}  // namespace

TEST_P(ReferenceImage, MatchesTheStoredDrawing)
{
    const TScene& scene = GetParam();
    const QImage image = Render(scene);
    // NUVEK_TEST_DATA is pasted in as a string literal at compile time, and %1 becomes the scene
    // name, e.g. render/casement.png.
    const QString path = QStringLiteral(NUVEK_TEST_DATA "/render/%1.png").arg(QLatin1String(scene.name));
    // In update mode the render replaces the reference and the test is skipped rather than
    // compared, so this mode never fails on a difference.
    if (qEnvironmentVariableIntValue("NUVEK_UPDATE_REFERENCES") == 1) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(image.save(path));
        GTEST_SKIP() << "reference written: " << path.toStdString();
    }
    const QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << "no reference " << path.toStdString()
                                     << "; run with NUVEK_UPDATE_REFERENCES=1 to create it";
    // A mismatch is judged by the number of differing pixels against an allowance; both counts are
    // reported below.
    const TImageComparison result = CompareImages(image, reference);
    if (result.Matches())
        return;
    // On a mismatch, the render goes to nuvek-render under the system temporary directory, named
    // after the scene. The difference image goes there too, but only when the sizes agree.
    const QString outDir = QDir::temp().filePath(QStringLiteral("nuvek-render"));
    QDir().mkpath(outDir);
    const QString stem = QDir(outDir).filePath(QLatin1String(scene.name));
    image.save(stem + QStringLiteral(".png"));
    if (result.sameSize)
        result.differences.save(stem + QStringLiteral("-diff.png"));
    ADD_FAILURE() << scene.name << ": " << result.differentPixels << " pixels differ, "
                  << result.allowedPixels << " allowed; rendered image and differences in "
                  << outDir.toStdString();
}

// The generator names each case after its scene, e.g.
// Windows/ReferenceImage.MatchesTheStoredDrawing/casement.
INSTANTIATE_TEST_SUITE_P(Windows, ReferenceImage,
                         ::testing::Values(TScene{"casement", Casement}, TScene{"sliding", Sliding},
                                           TScene{"arched_fixed", ArchedFixed},
                                           TScene{"coupled", CoupledScene}),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparison itself: faint changes pass, a missing line does not.
TEST(ImageCompare, ToleratesFaintChangesButNotMissingStrokes)
{
    QImage reference(kImageSize, kImageSize, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        p.setPen(Qt::black);
        p.drawLine(10, 150, 290, 150);
    }
    // Every background pixel becomes light grey and the line near-black, so almost every pixel
    // differs slightly from the reference.
    QImage faint = reference;
    faint.fill(QColor(235, 235, 235));
    {
        QPainter p(&faint);
        p.setPen(QColor(20, 20, 20));
        p.drawLine(10, 150, 290, 150);
    }
    QImage blank(reference.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);

    EXPECT_TRUE(CompareImages(reference, reference).Matches());
    EXPECT_TRUE(CompareImages(faint, reference).Matches());
    EXPECT_FALSE(CompareImages(blank, reference).Matches()) << "a line of 281 pixels is missing";
    // Different sizes never match, whatever the content.
    EXPECT_FALSE(CompareImages(reference.scaled(100, 100), reference).Matches());
}
