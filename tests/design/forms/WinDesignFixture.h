#pragma once
#include "app/AppTestSupport.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "design/forms/UWinDesign.h"
#include "storage/WinSave.h"
#include "support/MessageRecorder.h"

#include <QComboBox>
#include <QFile>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <memory>

// A database as the application creates it, with the sample series, its
// frame templates and a scheme of every component kind; seeded once and
// copied for each test.
class WinDesignTest : public ::testing::Test {
protected:
    static inline const QString kSeries = QStringLiteral("1000");

    static void SetUpTestSuite()
    {
        s_seeded = new QTemporaryDir;
        MessageRecorder recorder;
        TsysData seeding(SeededPath(), &recorder, WithSampleData(BuiltinFrameTemplateSeeder()));
        ASSERT_TRUE(seeding.OpenQuery(QStringLiteral("SELECT GJID FROM wdx_dsgn_Tkdy")).RecordCount() > 0);
    }
    static void TearDownTestSuite()
    {
        delete s_seeded;
        s_seeded = nullptr;
    }
    static QString SeededPath() { return s_seeded->filePath(QStringLiteral("seed.mdb")); }

    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("nuvekMC.mdb"));
        ASSERT_TRUE(QFile::copy(SeededPath(), path));
        db = std::make_unique<TsysData>(path, &messages);
    }

    // A new window of W × H millimetres, shown at a fixed size.
    std::unique_ptr<TfrmWinDesign> NewEditor(const QString& W = QStringLiteral("1200"),
                                             const QString& H = QStringLiteral("1500"))
    {
        auto form = std::make_unique<TfrmWinDesign>();
        form->xlID = kSeries;
        form->txtWinW->setText(W);
        form->txtWinH->setText(H);
        form->resize(1000, 700);
        form->show();
        return form;
    }

    // The editor opened on an existing window.
    std::unique_ptr<TfrmWinDesign> EditEditor(const TWindoor& win)
    {
        auto form = std::make_unique<TfrmWinDesign>();
        form->xlID = kSeries;
        form->ISEdit = true;
        form->Windoor = win;
        form->txtWinW->setText(QString::number(win.f_W));
        form->txtWinH->setText(QString::number(win.f_H));
        form->resize(1000, 700);
        form->show();
        return form;
    }

    static QAbstractButton* Button(const QObject* form, const char* name) { return Child<QAbstractButton>(form, name); }
    static void Press(const QObject* form, const char* name) { QTest::mouseClick(Button(form, name), Qt::LeftButton); }

    // "外框": the template `name` in the chooser, then the parameter form confirmed as it opens.
    void ChooseFrame(TfrmWinDesign& form, const QString& name = QStringLiteral("矩形"))
    {
        QStringList titles;
        ModalDriver driver([&](QDialog& d) {
            titles << d.windowTitle();
            if (d.windowTitle() == QStringLiteral("选择外框")) {
                auto* pages = Child<QTabWidget>(&d, "pgGroups");
                for (int g = 0; g < pages->count(); ++g) {
                    auto* list = qobject_cast<QListWidget*>(pages->widget(g));
                    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
                    if (!found.isEmpty()) {
                        pages->setCurrentIndex(g);
                        list->setCurrentItem(found.first());
                    }
                }
                Click(&d, "btnNext");
            } else {
                Click(&d, "btnOK");
            }
        });
        Press(&form, "tlFrame");
        EXPECT_EQ(titles, (QStringList{"选择外框", "外框参数设置"}));
    }

    static QWidget* Surface(const TfrmWinDesign& form) { return Child<QWidget>(&form, "imgPnl"); }

    static QPoint Pixel(const TfrmWinDesign& form, double x, double y)
    {
        return {int(std::lround(x / form.dv())) + form.posX(), int(std::lround(y / form.dv())) + form.posY()};
    }

    // A left click on the drawing at pixel p.
    static void ClickAt(const TfrmWinDesign& form, QPoint p)
    {
        QTest::mousePress(Surface(form), Qt::LeftButton, {}, p);
        QTest::mouseMove(Surface(form), p);
        QTest::mouseRelease(Surface(form), Qt::LeftButton, {}, p);
    }
    // The pointer moved over the drawing with no button held.
    static void Hover(const TfrmWinDesign& form, QPoint p)
    {
        QWidget* surface = Surface(form);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(surface->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
    static void SelectAt(const TfrmWinDesign& form, double x, double y) { ClickAt(form, Pixel(form, x, y)); }

    // A tool button, then a click at pixel p whose dialog is answered by `answer`.
    static int UseTool(const TfrmWinDesign& form, const char* tool, QPoint p, const std::function<void(QDialog&)>& answer)
    {
        Press(&form, tool);
        ModalDriver driver(answer);
        ClickAt(form, p);
        return driver.opened;
    }

    // Confirms a component or mullion dialog, whatever its button is called.
    static void Confirm(QDialog& d)
    {
        for (const char* name : {"btkOK", "btnOK", "btnOk"}) {
            if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(name))) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no confirm button in " << d.windowTitle().toStdString();
    }

    // The mullion dialog answered with its fields.
    static std::function<void(QDialog&)> Mullion(QStringList* seen, const QVector<QPair<const char*, QString>>& typed)
    {
        return [=](QDialog& d) {
            for (const auto& [field, text] : typed) {
                if (seen)
                    *seen << Text(&d, field);
                SetText(&d, field, text);
            }
            Confirm(d);
        };
    }

    // A vertical mullion at x in the region around (x0, y0).
    void AddVertical(TfrmWinDesign& form, double x, double x0, double y0)
    {
        SelectAt(form, x0, y0);
        UseTool(form, "tlVTing", Pixel(form, x, y0), Mullion(nullptr, {{"txtL", QString::number(x)}}));
    }

    // Fixed glazing in the region around (x, y).
    void AddFixed(TfrmWinDesign& form, double x, double y)
    {
        SelectAt(form, x, y);
        UseTool(form, "tlShan", Pixel(form, x, y), [](QDialog& d) { Confirm(d); });
    }

    static QString Document(const TWindoor& win) { return WinsToXml(WrapWindoor(win)); }

    QStringList Rows(const QString& sql, const QVariantMap& params = {})
    {
        QStringList rows;
        const TResultSet rs = db->OpenQuery(sql, params);
        for (const QStringList& row : rs.Rows())
            rows << row.join(u'|');
        return rows;
    }

    static inline QTemporaryDir* s_seeded = nullptr;
    QTemporaryDir dir;
    MessageRecorder messages;
    std::unique_ptr<TsysData> db;
};
