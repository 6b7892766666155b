/*
 * Exercises the design commands of the command-line tool against the same library code run
 * in-process. JSON recipes go to build-window, whose output must equal WinsToXml of a window built
 * here with the matching TWindoor calls. render --trace must match a TRecordingCanvas trace from
 * DrawWinsXml, and the template commands read a database made by init. Further tests check the
 * encoding (output is GBK, and input is decoded by its declaration). Text outside GBK, malformed
 * input and inside-out geometry must each end in a one-line failure that names the faulty place.
 */
#include "data/UnitData.h"
#include "design/FrameTemplate.h"
#include "design/RecordingCanvas.h"
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/GbkText.h"
#include "storage/WinDrawXml.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include "support/CliRun.h"

#include <QFileInfo>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace clitest;

namespace {

// Builds a JSON array of n identical profiles. For example, ProfileJson("yt", 20, 2) gives [{"id":
// "yt", "width": 20}, {"id": "yt", "width": 20}]. The counts used in the recipes match the TXCS
// counts in RecipeWindow.
QByteArray ProfileJson(const char* id, double width, int n)
{
    QByteArrayList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral(R"({"id": "%1", "width": %2})").arg(QLatin1String(id)).arg(width).toUtf8();
    return '[' + items.join(", ") + ']';
}

// A 1200 × 1500 window of series 1000 with a mullion at 600: a sliding pair
// on the right, fixed glazing on the left.
const QByteArray kWindowRecipe =
    R"({"width": 1200, "height": 1500, "series": "1000", "template": "1",
        "joints": {"frame": "D45", "mullion": "D90SYH", "sash": "D90HYS", "bead": "D45"},
        "frame": [{"id": "wk", "width": 60}],
        "ops": [
          {"op": "mullion", "x1": 600, "y1": 0, "x2": 600, "y2": 1000000, "profile": {"id": "t", "width": 60}, "region": 0},
          {"op": "sash", "region": 1, "type": "TL2", "avgDv": 0.5, "clK": )"
    + ProfileJson("sk", 50, 8) + R"(, "clYt": )" + ProfileJson("yt", 20, 8) + R"(,
           "screen": )" + ProfileJson("sc", 15, 4) + R"(, "glass": [{"id": "5", "bh": "A", "cateID": "3"}]},
          {"op": "sash", "region": 0, "type": "GD", "clYt": )" + ProfileJson("yt", 20, 4) + R"(}
        ]})";

// The frame that every recipe here shares: 1200 × 1500, four 60 mm "wk" profiles over the full
// rectangle, and the mullion and sash joints set to D90SYH and D90HYS.
TWindoor FramedWindow()
{
    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    // The recipe's series and template values must end up in f_XlID and f_wkID.
    win.f_XlID = QStringLiteral("1000");
    win.f_wkID = QStringLiteral("1");
    win.f_TIns = D90SYH;
    win.f_SIns = D90HYS;
    win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), TXCS(4, TXC{60, QStringLiteral("wk")}));
    return win;
}

const TXC kMullion{60, QStringLiteral("t")};

// The in-process twin of kWindowRecipe: each op becomes the TWindoor call the command should make,
// in the same order.
TWindoor RecipeWindow()
{
    TWindoor win = FramedWindow();
    // The recipe's y2 of 1000000 is passed through unchanged.
    win.AddTing(600, 0, 600, 1000000, kMullion, 0, false);
    // The sliding sash goes into region 1 with eight sash and eight bead profiles, four screen
    // profiles of width 15 and one glass.
    win.AddShan({TL2, 0.5}, TXCS(8, TXC{50, QStringLiteral("sk")}), {}, TXCS(8, TXC{20, QStringLiteral("yt")}), {}, 1,
                TShSh{TXC{15, QStringLiteral("sc")}, TXC{15, QStringLiteral("sc")}, TXC{15, QStringLiteral("sc")},
                      TXC{15, QStringLiteral("sc")}},
                {TFaBoli{QStringLiteral("5"), QStringLiteral("A"), QStringLiteral("3"), {}}});
    // Without a screen in the recipe, the dialogs' empty screen.
    const TXC noScreen{0, QStringLiteral("-1")};
    // The recipe gives the fixed sash no avgDv, so the command must fill in 0.5 for the output to
    // match.
    win.AddShan({GD, 0.5}, {}, {}, TXCS(4, TXC{20, QStringLiteral("yt")}), {}, 0,
                TShSh{noScreen, noScreen, noScreen, noScreen}, {});
    return win;
}

// The commands end their output with one newline.
QByteArray Line(const QString& text) { return text.toUtf8() + '\n'; }

// Draws the document as the render command should: DrawWinsXml on a square.
QByteArray InProcessTrace(const QString& document, int size, int blColor, bool dims)
{
    TRecordingCanvas canvas;
    // blColor 0 or 1 and dims stand for the absence or presence of --colorless and --dims in the
    // render cases.
    DrawWinsXml(canvas, QSize(size, size), document, blColor, dims);
    return (canvas.Trace().join(u'\n') + u'\n').toUtf8();
}

// Each test gets its own temporary folder for databases and images.
class DesignCli : public CliTest {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_F(DesignCli, BuildWindowPrintsTheDocumentOfTheModelOperations)
{
    const CliRun run = RunCli({QStringLiteral("build-window")}, kWindowRecipe);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The plain output must be the document of RecipeWindow wrapped by WrapWindoor.
    EXPECT_EQ(run.out, Line(WinsToXml(WrapWindoor(RecipeWindow()))));
    // Reading the output back checks the model as well as the text: two entries in SS, the first
    // of type TL2 holding two Shans.
    const TWindoor read = *LoadWinsXml(QString::fromUtf8(run.out)).f_wins[0];
    ASSERT_EQ(read.SS.size(), 2);
    EXPECT_EQ(read.SS[0].ShuX.ShanType, TL2);
    EXPECT_EQ(read.SS[0].Shans.size(), 2);

    // With --encrypted the same document comes out as AES hex under the default design key.
    // Decrypting it and adding a newline gives the plain output.
    const CliRun encrypted = RunCli({QStringLiteral("build-window"), QStringLiteral("--encrypted")}, kWindowRecipe);
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err.toStdString();
    EXPECT_EQ(AesDecryptHex(QString::fromLatin1(encrypted.out.trimmed()), DefaultCipherKeys().designKey) + u'\n',
              QString::fromUtf8(run.out));
}

TEST_F(DesignCli, BuildWindowEditsLikeTheDesignEditor)
{
    const QByteArray mullion =
        R"({"op": "mullion", "x1": 600, "y1": 0, "x2": 600, "y2": 1000000, "profile": {"id": "t", "width": 60}, "region": 0})";
    const QByteArray fixed = R"({"op": "sash", "region": 0, "type": "GD", "clYt": )" + ProfileJson("yt", 20, 4) + "}";
    // Each edit lists the TWindoor calls that its ops should amount to on FramedWindow. Selecting
    // (600, 700) picks the mullion, and move-mullion with dx -50 moves it from 600 to 550.
    // Deleting the mullion expects only UpdateWaik. Deleting the only sash expects the bare frame.
    const struct {
        const char* name;
        QByteArray ops;
        std::function<void(TWindoor&)> edit;
    } cases[] = {
        {"move the mullion",
         mullion + R"(, {"op": "select", "x": 600, "y": 700}, {"op": "move-mullion", "dx": -50})",
         [](TWindoor& w) { w.AddTing(550, 0, 550, 1000000, kMullion, 0, false); }},
        {"delete the mullion",
         mullion + R"(, {"op": "select", "x": 600, "y": 700}, {"op": "delete-mullion"})",
         [](TWindoor& w) { w.UpdateWaik(); }},
        {"delete the sash",
         fixed + R"(, {"op": "select", "x": 300, "y": 700}, {"op": "delete-sash"})",
         [](TWindoor&) {}},
        {"rebuild", mullion + R"(, {"op": "rebuild"})",
         [](TWindoor& w) {
             w.AddTing(600, 0, 600, 1000000, kMullion, 0, false);
             w.UpdateWaik();
         }},
    };
    for (const auto& c : cases) {
        // Joints name only the mullion and the sash, matching FramedWindow, and no frame joint is
        // given.
        const QByteArray recipe = R"({"width": 1200, "height": 1500, "series": "1000", "template": "1",
            "joints": {"mullion": "D90SYH", "sash": "D90HYS"}, "frame": [{"id": "wk", "width": 60}], "ops": [)"
                                  + c.ops + "]}";
        const CliRun run = RunCli({QStringLiteral("build-window")}, recipe);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err.toStdString();
        TWindoor expected = FramedWindow();
        c.edit(expected);
        EXPECT_EQ(run.out, Line(WinsToXml(WrapWindoor(expected)))) << c.name;
    }
}

TEST_F(DesignCli, BuildWindowPlacesWindowsInTheRectanglesOfAComposite)
{
    // The window recipe has no size, so the composite must size each window from the rectangle it
    // fills.
    const QByteArray window = R"({"frame": [{"id": "wk", "width": 60}]})";
    const QByteArray recipe = R"({"composite": {"width": 2460, "height": 1500, "pjID": "9", "ops": [
        {"op": "select", "x": 100, "y": 100},
        {"op": "vpjl", "x": 1230, "y": 700, "profile": {"id": "pj", "width": 60}},
        {"op": "window", "recipe": )" + window + R"(},
        {"op": "select", "x": 2000, "y": 700},
        {"op": "hline", "x": 2000, "y": 500},
        {"op": "window", "recipe": )" + window + R"(}]}})";
    const CliRun run = RunCli({QStringLiteral("build-window")}, recipe);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // The composite built by hand with the calls its ops should make: one rectangle over 2460 ×
    // 1500 and a 60 mm vertical bar at x 1230. That leaves (2460 − 60) / 2 = 1200 for each side,
    // so the windows are 1200 × 1500 and then 1200 × 500 after the horizontal line.
    TWins expected;
    expected.f_endX = expected.f_width = 2460;
    expected.f_endY = expected.f_height = 1500;
    expected.f_pjID = QStringLiteral("9");
    expected.Add({false, 0, 0, 2460, 1500});
    expected.SelRect(100, 100);
    expected.AddVPjl(TXC{60, QStringLiteral("pj")}, 1230, 700);
    const auto place = [&](double W, double H) {
        TWindoor win;
        win.f_W = W;
        win.f_H = H;
        win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, TXC{60, QStringLiteral("wk")}));
        // Copies f_Index at the moment of placing, so the order of the SelRect and place calls
        // decides which rectangle each window takes.
        win.f_Index = expected.f_Index;
        expected.AddWin(win);
    };
    place(1200, 1500);
    expected.SelRect(2000, 700);
    expected.AddHLine(2000, 500);
    place(1200, 500);
    EXPECT_EQ(run.out, Line(WinsToXml(expected)));
}

TEST_F(DesignCli, RenderTraceDrawsPlainAndEncipheredDocumentsAlike)
{
    const QString document = WinsToXml(WrapWindoor(RecipeWindow()));
    // The same design as SaveWinsXml stores it under the default keys, taken as Latin-1 bytes.
    // render must draw both forms identically.
    const QByteArray stored = SaveWinsXml(WrapWindoor(RecipeWindow()), DefaultCipherKeys()).toLatin1();
    const struct {
        QStringList args;
        int size;
        int blColor;
        bool dims;
    } cases[] = {
        {{"render", "--trace"}, 400, 0, false},
        {{"render", "--trace", "--size", "200", "--dims", "--colorless"}, 200, 1, true},
    };
    for (const auto& c : cases) {
        const QByteArray expected = InProcessTrace(document, c.size, c.blColor, c.dims);
        // The stored form is fed with a trailing newline, the way command output ends.
        for (const QByteArray& input : {document.toUtf8(), stored + '\n'}) {
            const CliRun run = RunCli(c.args, input);
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, expected) << c.args.join(u' ').toStdString();
        }
    }
    // Guards against an empty trace, which would let the comparisons pass vacuously: the first
    // drawn element must be a polygon.
    EXPECT_TRUE(InProcessTrace(document, 400, 0, false).startsWith("polygon "));
}

TEST_F(DesignCli, RenderWritesASquarePng)
{
    const QString png = dir.filePath(QStringLiteral("w.png"));
    const CliRun run = RunCli({QStringLiteral("render"), QStringLiteral("--out"), png, QStringLiteral("--size"),
                               QStringLiteral("120"), QStringLiteral("--dims")},
                              WinsToXml(WrapWindoor(RecipeWindow())).toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(png);
    // --size sets both sides of the PNG.
    EXPECT_EQ(image.size(), QSize(120, 120));
    // The middle of the fixed pane, (300, 700) mm at 1500 / 70 mm per pixel.
    EXPECT_EQ(QColor(image.pixel(15, 34)), QColor(203, 232, 246));
}

TEST_F(DesignCli, TemplateCommandsReadTheSeededDatabase)
{
    const QString db = dir.filePath(QStringLiteral("t.mdb"));
    // init seeds the database. The expected template output comes from reading the GJID 1 row
    // directly and decoding it with DecodeFrameTemplate.
    ASSERT_EQ(RunCli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    QString stored;
    {
        // The inner scope ends TsysData before the commands open the same file.
        TsysData data(db);
        stored = data.OpenQuery(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=1")).Value(0, 0);
    }
    const QString document = DecodeFrameTemplate(stored, DefaultCipherKeys());
    ASSERT_TRUE(document.startsWith(QLatin1String("<G><t p=\"1\"")));

    const CliRun run = RunCli({QStringLiteral("template"), QStringLiteral("--db"), db, QStringLiteral("--id"), QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, Line(document));

    const QString png = dir.filePath(QStringLiteral("t.png"));
    // With no --size, render-template must write a 400 × 400 PNG.
    const CliRun render = RunCli({QStringLiteral("render-template"), QStringLiteral("--db"), db, QStringLiteral("--id"),
                                  QStringLiteral("2"), QStringLiteral("--out"), png, QStringLiteral("--notes")});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(400, 400));
}

TEST_F(DesignCli, BadInputFailsWithOneLineOnStderr)
{
    const QString db = dir.filePath(QStringLiteral("t.mdb"));
    ASSERT_EQ(RunCli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    const QByteArray frame = R"("frame": [{"id": "wk", "width": 60}])";
    // Cases: non-JSON, a non-object, a missing size, a width given as a string, an unknown key, a
    // frame list of two, an unknown op, a mullion without y2, a mullion in region 3, an unknown
    // sash type, delete-mullion with nothing selected, an unknown joint, and a composite window
    // with no select. Then come unreadable render input, a size of 5, and render with neither
    // --out nor --trace. Last are template commands with no id, an absent id, a non-numeric id,
    // and a missing database.
    const struct {
        QStringList args;
        QByteArray input;
    } cases[] = {
        {{"build-window"}, "not json"},
        {{"build-window"}, "[]"},
        {{"build-window"}, "{" + frame + "}"},
        {{"build-window"}, R"({"width": "1200", "height": 1500, )" + frame + "}"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, "colour": "red", )" + frame + "}"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, "frame": [{"id": "wk", "width": 60}, {"id": "wk", "width": 60}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, )" + frame + R"(, "ops": [{"op": "paint"}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, )" + frame + R"(, "ops": [{"op": "mullion", "x1": 600, "y1": 0, "x2": 600, "profile": {"id": "t", "width": 60}, "region": 0}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, )" + frame + R"(, "ops": [{"op": "mullion", "x1": 600, "y1": 0, "x2": 600, "y2": 9, "profile": {"id": "t", "width": 60}, "region": 3}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, )" + frame + R"(, "ops": [{"op": "sash", "region": 0, "type": "TL5"}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, )" + frame + R"(, "ops": [{"op": "delete-mullion"}]})"},
        {{"build-window"}, R"({"width": 1200, "height": 1500, "joints": {"frame": "D30"}, )" + frame + "}"},
        {{"build-window"}, R"({"composite": {"width": 1200, "height": 1500, "ops": [{"op": "window", "recipe": {)" + frame + "}}]}}"},
        {{"render", "--trace"}, "XYZ"},
        {{"render", "--trace"}, "<design"},
        {{"render", "--trace", "--size", "5"}, WinsToXml(WrapWindoor(RecipeWindow())).toUtf8()},
        {{"render"}, WinsToXml(WrapWindoor(RecipeWindow())).toUtf8()},
        {{"template", "--db", db}, {}},
        {{"template", "--db", db, "--id", "999"}, {}},
        {{"template", "--db", db, "--id", "one"}, {}},
        {{"template", "--db", dir.filePath(QStringLiteral("missing.mdb")), "--id", "1"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " < " + c.input.left(120).toStdString());
        ExpectOneLineFailure(RunCli(c.args, c.input));
    }
    // The failed template command must not create the missing database file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing.mdb"))));
}

// The documents declare gb2312: what the commands print is GBK, and what
// they read is decoded as its declaration says.
TEST_F(DesignCli, DocumentsTravelInTheEncodingTheyDeclare)
{
    // The same recipe with a Chinese series, so that the document holds characters whose GBK bytes
    // differ from their UTF-8 bytes.
    QByteArray recipe = kWindowRecipe;
    recipe.replace(R"("series": "1000")", QStringLiteral(R"("series": "推拉窗")").toUtf8());
    TWindoor win = RecipeWindow();
    win.f_XlID = QStringLiteral("推拉窗");
    const QString document = WinsToXml(WrapWindoor(win));
    const QByteArray gbk = ToGbk(document);
    ASSERT_NE(gbk, document.toUtf8());

    const CliRun built = RunCli({QStringLiteral("build-window")}, recipe);
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    // build-window must print GBK bytes, not UTF-8.
    EXPECT_EQ(built.out, gbk + '\n');

    const QByteArray trace = InProcessTrace(document, 400, 0, false);
    QString utf8Document = document;
    // Three inputs must trace alike: GBK as declared, UTF-8 relabelled as UTF-8, and UTF-8 cut
    // from the first '<' after position 0, which drops the leading declaration.
    utf8Document.replace(QLatin1String("encoding=\"gb2312\""), QLatin1String("encoding=\"UTF-8\""));
    for (const QByteArray& input : {gbk, utf8Document.toUtf8(), (utf8Document.mid(utf8Document.indexOf(u'<', 1))).toUtf8()}) {
        const CliRun run = RunCli({QStringLiteral("render"), QStringLiteral("--trace")}, input);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, trace) << input.left(60).toStdString();
    }

    // aes-decrypt of a stored document must print it in GBK. aes-encrypt of those GBK bytes must
    // reproduce the stored text exactly, so the commands and SaveWinsXml agree byte for byte.
    const QString stored = SaveWinsXml(WrapWindoor(win), DefaultCipherKeys());
    const CliRun decrypted = RunCli({QStringLiteral("aes-decrypt")}, stored.toLatin1());
    ASSERT_EQ(decrypted.exitCode, 0) << decrypted.err.toStdString();
    EXPECT_EQ(decrypted.out, gbk + '\n');
    const CliRun encrypted = RunCli({QStringLiteral("aes-encrypt")}, gbk);
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err.toStdString();
    EXPECT_EQ(encrypted.out, stored.toLatin1() + '\n');

    // Bytes that are not GBK although the declaration says so: the first
    // character of the series becomes a lead byte without its trail byte.
    QByteArray broken = gbk;
    ASSERT_TRUE(broken.contains("\xCD\xC6"));
    // The replacement keeps the length the same, so only the encoding is wrong. In GBK, 0x20
    // cannot follow a lead byte, so decoding must fail rather than substitute.
    broken.replace("\xCD\xC6", "\x81\x20");
    ExpectOneLineFailure(RunCli({QStringLiteral("render"), QStringLiteral("--trace")}, broken));
}

TEST_F(DesignCli, TextOutsideGbkIsRefusedAtInput)
{
    // One character lies outside the Basic Multilingual Plane and one inside it. The message must
    // name the series field and give the character as U+ followed by its hex code.
    const struct {
        QString series;
        const char* character;
    } cases[] = {
        {QStringLiteral("推拉窗😀"), "U+1F600"},
        {QStringLiteral("x\u0E01"), "U+0E01"},  // Thai, which GBK lacks
    };
    for (const auto& c : cases) {
        QByteArray recipe = kWindowRecipe;
        recipe.replace(R"("series": "1000")", QStringLiteral(R"("series": "%1")").arg(c.series).toUtf8());
        const CliRun run = RunCli({QStringLiteral("build-window")}, recipe);
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains("series")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.character)) << run.err.toStdString();
    }
}

// Values that would draw a window inside out are refused, and the message
// names the operation that holds them.
TEST_F(DesignCli, BuildWindowRefusesValuesThatTurnTheWindowInsideOut)
{
    // Builds a 1200 × 1500 recipe from a frame width and an op list, so each case changes a single
    // value.
    const auto window = [](const char* frameWidth, const QByteArray& ops) {
        return QStringLiteral(R"({"width": 1200, "height": 1500, "frame": [{"id": "wk", "width": %1}], "ops": [%2]})")
            .arg(QLatin1String(frameWidth), QString::fromUtf8(ops))
            .toUtf8();
    };
    const QByteArray mullion = R"({"op": "mullion", "x1": 600, "y1": 0, "x2": 600, "y2": 1500, "region": 0, "profile": )";
    const QByteArray sash = R"({"op": "sash", "region": 0, "type": "LPK", )";
    const QByteArray sk = ProfileJson("sk", 50, 4);
    const QByteArray yt = ProfileJson("yt", 20, 4);
    // Places are JSON paths into the recipe, with ops counted from 0. Frames of 600 per side meet
    // in the middle of 1200. A mullion of 1080 fills the whole 1200 − 2 × 60 = 1080 inside the
    // frame. Sash profiles of 540 meet in that same 1080.
    const struct {
        const char* what;
        QByteArray recipe;
        const char* place;
    } cases[] = {
        {"frame without width", window("0", ""), "frame[0].width"},
        {"frame of negative width", window("-60", ""), "frame[0].width"},
        {"frames meeting in the middle", window("600", ""), "frame[0].width"},
        {"mullion without width", window("60", mullion + R"({"id": "t", "width": 0}})"), "ops[0].profile.width"},
        {"mullion wider than its region", window("60", mullion + R"({"id": "t", "width": 1080}})"),
         "ops[0].profile.width"},
        {"sash share above 1", window("60", sash + R"("avgDv": 1.5, "clK": )" + sk + R"(, "clYt": )" + yt + "}"),
         "ops[0].avgDv"},
        {"negative sash share", window("60", sash + R"("avgDv": -0.1, "clK": )" + sk + R"(, "clYt": )" + yt + "}"),
         "ops[0].avgDv"},
        {"sash frames meeting in the middle",
         window("60", sash + R"("clK": )" + ProfileJson("sk", 540, 4) + R"(, "clYt": )" + yt + "}"), "ops[0].clK[0].width"},
        {"second op's blades of negative width",
         window("60", R"({"op": "select", "x": 600, "y": 700}, {"op": "sash", "region": 0, "type": "BYH", "clMb": )"
                          + ProfileJson("mb", -30, 1) + "}"),
         "ops[1].clMb[0].width"},
        {"second op's blades finer than a millimetre",
         window("60", R"({"op": "select", "x": 600, "y": 700}, {"op": "sash", "region": 0, "type": "BYH", "clMb": )"
                          + ProfileJson("mb", 0.5, 1) + "}"),
         "ops[1]"},
        {"coupling bar wider than the rectangle",
         R"({"composite": {"width": 2400, "height": 1500, "ops": [{"op": "select", "x": 100, "y": 100},
             {"op": "vpjl", "x": 200, "y": 700, "profile": {"id": "pj", "width": 500}}]}})",
         "composite.ops[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = RunCli({QStringLiteral("build-window")}, c.recipe);
        ExpectOneLineFailure(run);
        // The message must contain the path of the offending value.
        EXPECT_TRUE(run.err.contains(c.place)) << run.err.toStdString();
    }
}

TEST_F(DesignCli, TemplateRefusesARowThatIsNotATemplate)
{
    const QString db = dir.filePath(QStringLiteral("t.mdb"));
    ASSERT_EQ(RunCli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    const CipherKeys keys = DefaultCipherKeys();
    // Each row replaces template 1 in turn: a design document, a short G document, plain text, and
    // a bare "0" that is not ciphertext at all.
    const QString rows[] = {
        EncryptFrameTemplate(QStringLiteral("<design EndX=\"1\"/>"), keys),
        EncryptFrameTemplate(QStringLiteral("<G><t p=\"1\" l=\"0\"/></G>"), keys),
        EncryptFrameTemplate(QStringLiteral("窗型 not a document"), keys),
        QStringLiteral("0"),
    };
    for (const QString& row : rows) {
        {
            // Each update runs in its own scope, so TsysData is gone before the command reads the
            // file.
            TsysData data(db);
            data.SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_Tkdy SET GJPath=:p WHERE GJID=1"));
            data.SetCommonParam(QStringLiteral("p"), row);
            ASSERT_TRUE(data.ExecCommon());
        }
        SCOPED_TRACE(row.toStdString());
        ExpectOneLineFailure(
            RunCli({QStringLiteral("template"), QStringLiteral("--db"), db, QStringLiteral("--id"), QStringLiteral("1")}));
    }
}
