/*
 * Drives the profile run form and the glass run form against a project database, and checks the
 * plans they store, the messages they show and their progress windows. Each run opens one modal
 * progress window per item. ProgressDriver takes over the recorder's modal callback so that each
 * window runs its own event loop, and it reads the window's bars after the window closes. Hooks
 * built by AfterFirstGeneration, or a timer, press a window's commands in the middle of a run,
 * which is how cancel and accept are tested. OptRunForms seeds three items with old plans, and
 * Expect builds the map that the stored plans must equal.
 */
#include "OptTestSupport.h"
#include "ProjectRunFixture.h"
#include "app/AppTestSupport.h"
#include "optimize/forms/UOptBl.h"
#include "optimize/forms/UOptXc.h"
#include "optimize/forms/UnitCulcControler.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using ::PrintTo;

// What one progress window showed when it closed.
struct Window {
    // Read after exec returns, so totalValue is where the total bar stopped: the full generation
    // count on a complete run, and less when a window was accepted early.
    int totalMaximum = 0;
    int totalValue = 0;
    int searchMaximum = 0;
    QString rate;
    bool isOk = false;
};

// Runs every progress window of a run in its own event loop, so the worker's
// reports arrive as they would for the user; `hook(window, index)` may act on
// a window before it is shown.
class ProgressDriver {
public:
    using Hook = std::function<void(TfrmCulcControler&, int)>;
    // Replaces the recorder's modal callback for as long as the driver lives; a second driver
    // built on the same recorder would replace this one's callback.
    explicit ProgressDriver(MessageRecorder& recorder, Hook hook = {}) : m_recorder(recorder), m_hook(std::move(hook))
    {
        m_recorder.modal = [this](QDialog& dialog) {
            // Any other modal dialog during a run fails the test and returns 0 without being
            // shown.
            auto* window = dynamic_cast<TfrmCulcControler*>(&dialog);
            if (!window) {
                ADD_FAILURE() << "unexpected dialog " << qPrintable(dialog.objectName());
                return 0;
            }
            // The index is the number of windows already closed, so 0 is the first item's window.
            // The hook runs before exec, so its connections exist before the worker's first report
            // arrives.
            if (m_hook)
                m_hook(*window, int(windows.size()));
            const int result = dialog.exec();
            // The bars and the rate label are read after exec returns, so they hold the last
            // values the window showed.
            windows.append({Bar(dialog, "pbTotal")->maximum(), Bar(dialog, "pbTotal")->value(),
                            Bar(dialog, "pbSearch")->maximum(), Child<QLabel>(&dialog, "lblRate")->text(),
                            window->isOk});
            return result;
        };
    }
    // The callback captures this, so it is cleared here; otherwise a dialog opened after the
    // driver is gone would run through a dangling pointer.
    ~ProgressDriver() { m_recorder.modal = nullptr; }

    static QProgressBar* Bar(const QDialog& dialog, const char* name) { return Child<QProgressBar>(&dialog, name); }

    QVector<Window> windows;

private:
    MessageRecorder& m_recorder;
    Hook m_hook;
};

void ClickLabel(const QWidget* parent, const char* name)
{
    QTest::mouseClick(Child<QLabel>(parent, name), Qt::LeftButton);
}

// Clicks `command` of window `index` once its total bar shows the first generation.
ProgressDriver::Hook AfterFirstGeneration(int index, const char* command)
{
    // Windows other than the chosen one are left alone, so earlier items run to the end.
    return [index, command](TfrmCulcControler& w, int opened) {
        if (opened != index)
            return;
        // The window is the connection's context, so the slot goes away with the window. A total
        // value of 1 means one generation has finished, so a plan exists to accept or to abandon.
        QObject::connect(ProgressDriver::Bar(w, "pbTotal"), &QProgressBar::valueChanged, &w, [&w, command](int value) {
            if (value == 1)
                ClickLabel(&w, command);
        });
    };
}

QTreeWidget* List(const QWidget& form, const char* name)
{
    return Child<QTreeWidget>(&form, name);
}

QStringList Row(const QTreeWidget* list, int row)
{
    QStringList cells;
    // Callers assert the row count first. Every column is read, so empty cells compare as empty
    // strings.
    const QTreeWidgetItem* item = list->topLevelItem(row);
    for (int c = 0; c < list->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

// The two run forms over three items each (profile codes or glass
// categories), every one with a stored plan from an earlier run.
struct FormKind {
    // Used as the test-name suffix by the instantiation further down.
    const char* name;
    bool profiles;
    // The two forms name their start buttons with different letter case, and the name here must
    // match the object name exactly.
    const char* button;
    const char* field; // kerf or tolerance
    // The single info message a form shows once every item is done.
    QString doneMessage;
};

const FormKind kProfileForm{"profiles", true, "btnOk", "txtBladeWidth", QStringLiteral("型材切割方案计算完毕！")};
const FormKind kGlassForm{"glass", false, "btnOK", "txtGC", QStringLiteral("玻璃切割优化排样方案计算完毕！")};
// Shown instead of the done message when a run is cancelled or a plan cannot be stored.
const QString kStopped = QStringLiteral("已经停止计算!");

class OptRunForms : public ProjectRunFixture {
protected:
    // Lowest effort gives 15 generations, as the effort test pins down, which keeps every run
    // short.
    OptRunForms() { SetEffort(0, 0); }

    // Three items with old plans; returns their keys in list order.
    QStringList AddItems(const FormKind& kind)
    {
        QStringList keys;
        if (kind.profiles) {
            // Each code gets a 6000 stock bar and sizes 2000 and 1500, three of each. Its old plan
            // is stored before the form opens, so a run has to replace it.
            for (const QString code : {"A", "B", "C"}) {
                AddCode(code, 6000, {2000, 1500}, 3);
                AddOldProfilePlan(code);
                keys << code;
            }
        } else {
            for (const QString name : {"5mm白玻", "6mm白玻", "茶色玻璃"}) {
                // Glass keys are the ids returned by AddCategory, because the expected plan maps
                // in these tests are keyed by category id.
                const QString id = AddCategory(name);
                AddSheet(id, 2000, 1000);
                AddPane(id, 1000, 500, 3);
                AddOldGlassPlan(id);
                keys << id;
            }
        }
        return keys;
    }

    std::unique_ptr<TOptRunForm> Open(const FormKind& kind) const
    {
        if (kind.profiles)
            return std::make_unique<TfrmOptXC>(kProID);
        return std::make_unique<TfrmOptBl>(kProID);
    }

    QMap<QString, QString> PlansOf(const FormKind& kind) const
    {
        return kind.profiles ? ProfilePlans() : GlassPlans();
    }

    // An empty state drops the key, meaning the item has no stored plan at all. For example, keys
    // {A,B,C} with states {new,"",new} give {A:new, C:new}.
    static QMap<QString, QString> Expect(const QStringList& keys, const QStringList& states)
    {
        QMap<QString, QString> plans;
        for (int i = 0; i < keys.size(); ++i)
            if (!states[i].isEmpty())
                plans.insert(keys[i], states[i]);
        return plans;
    }
};

class OptRunFormKinds : public OptRunForms, public testing::WithParamInterface<FormKind> {};

TEST_P(OptRunFormKinds, RunStoresEveryItemAndReplacesTheOldPlans)
{
    const QStringList keys = AddItems(GetParam());
    const auto form = Open(GetParam());
    ProgressDriver driver(t.messages);
    Click(form.get(), GetParam().button);
    EXPECT_EQ(driver.windows.size(), 3);
    EXPECT_EQ(PlansOf(GetParam()), Expect(keys, {"new", "new", "new"}));
    EXPECT_EQ(t.messages.infos, QStringList{GetParam().doneMessage});
    const QProgressBar* overall = Child<QProgressBar>(form.get(), "pbAll");
    // pbAll counts finished items, so a full run ends at 3 of 3.
    EXPECT_EQ(overall->value(), 3);
    EXPECT_EQ(overall->maximum(), 3);
}

TEST_P(OptRunFormKinds, EffortSetsTheGenerationsAndTheTotalBar)
{
    AddItems(GetParam());
    const struct {
        int effort;
        int generations;
    } cases[] = {{0, 15}, {1, 30}, {2, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effort);
        SetEffort(c.effort, c.effort);
        // The form is reopened for each case so that it reads the new effort setting.
        const auto form = Open(GetParam());
        ProgressDriver driver(t.messages);
        Click(form.get(), GetParam().button);
        ASSERT_EQ(driver.windows.size(), 3);
        for (const Window& w : driver.windows) {
            EXPECT_EQ(w.totalMaximum, c.generations);
            // A complete run leaves the total bar at its maximum and isOk set.
            EXPECT_EQ(w.totalValue, c.generations);
            EXPECT_EQ(w.searchMaximum, 30);
            EXPECT_TRUE(w.isOk);
        }
    }
}

TEST_P(OptRunFormKinds, CancelStopsTheRunAndKeepsThePlansNotReplaced)
{
    const QStringList keys = AddItems(GetParam());
    const auto form = Open(GetParam());
    // Cancels the second item's window once its first generation is done.
    ProgressDriver driver(t.messages, AfterFirstGeneration(1, "lblCancel"));
    Click(form.get(), GetParam().button);
    // No third window opens after the cancel, and the first item's new plan stays stored.
    ASSERT_EQ(driver.windows.size(), 2);
    EXPECT_FALSE(driver.windows[1].isOk);
    EXPECT_EQ(PlansOf(GetParam()), Expect(keys, {"new", "old", "old"}));
    EXPECT_EQ(t.messages.infos, QStringList{kStopped});
    // Only the first item is counted as done.
    EXPECT_EQ(Child<QProgressBar>(form.get(), "pbAll")->value(), 1);
}

TEST_P(OptRunFormKinds, RefusedStoreStopsTheRunAndKeepsThePlansNotReplaced)
{
    const QStringList keys = AddItems(GetParam());
    const bool profiles = GetParam().profiles;
    // The trigger aborts the insert of the second item's plan row, so storing fails after that
    // item's window closes. The key column is named differently in the two plan tables.
    t.exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN CAST(NEW.%2 AS TEXT)='%3' BEGIN SELECT RAISE(ABORT, 'full'); END")
               .arg(profiles ? "wdx_dsgn_ProXcCut" : "wdx_dsgn_ProBlCut", profiles ? "clCode" : "blCateID", keys[1]));
    const auto form = Open(GetParam());
    ProgressDriver driver(t.messages);
    Click(form.get(), GetParam().button);
    // The run stops at the failed item. That item and the one after it keep their old plans, and
    // the stop message replaces the done message.
    EXPECT_EQ(driver.windows.size(), 2);
    EXPECT_EQ(PlansOf(GetParam()), Expect(keys, {"new", "old", "old"}));
    EXPECT_EQ(t.messages.infos, QStringList{kStopped});
}

TEST_P(OptRunFormKinds, BadKerfOrToleranceDeletesNothing)
{
    const QStringList keys = AddItems(GetParam());
    // Kerf is refused for letters, a negative value, empty text and a unit suffix. Tolerance is
    // also refused for a decimal such as 1.5.
    const QStringList bad = GetParam().profiles ? QStringList{"abc", "-1", "", "5 mm"}
                                                          : QStringList{"1.5", "x", "-2", ""};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        t.messages.clear();
        const auto form = Open(GetParam());
        SetText(form.get(), GetParam().field, text);
        ProgressDriver driver(t.messages);
        Click(form.get(), GetParam().button);
        // Validation fails before any window opens, so every old plan stays.
        EXPECT_TRUE(driver.windows.isEmpty());
        EXPECT_EQ(t.messages.infos, QStringList{"数字非法！"});
        EXPECT_EQ(PlansOf(GetParam()), Expect(keys, {"old", "old", "old"}));
    }
}

// Names the two instances profiles and glass, taken from FormKind::name.
INSTANTIATE_TEST_SUITE_P(Forms, OptRunFormKinds, testing::Values(kProfileForm, kGlassForm),
                         [](const testing::TestParamInfo<FormKind>& info) { return std::string(info.param.name); });

// ---- the profile form

TEST_F(OptRunForms, ProfileListsShowCodesStockLengthsAndSizes)
{
    SetEffort(0, 0);
    // Blade comes from the system settings and shows in the kerf field as 3.5.
    t.exec("UPDATE wdx_dsgn_SysSet SET blade=3.5");
    AddCode("A", 6000, {1200, 800, 1200}, 2);
    AddCode("B", 5800, {700});
    TfrmOptXC form(kProID);
    EXPECT_EQ(Text(&form, "txtBladeWidth"), "3.5");
    EXPECT_EQ(Child<QComboBox>(&form, "cbSizeCate")->currentText(), "不限");
    const QTreeWidget* codes = List(form, "lstXcList");
    ASSERT_EQ(codes->topLevelItemCount(), 2);
    // Rows are numbered from 1 and show the code and its stock length.
    EXPECT_EQ(Row(codes, 0), (QStringList{"1", "A", "6000"}));
    EXPECT_EQ(Row(codes, 1), (QStringList{"2", "B", "5800"}));
    // Code rows start ticked.
    EXPECT_EQ(codes->topLevelItem(1)->checkState(0), Qt::Checked);
    // The sizes list stays empty until a code is made current.
    EXPECT_EQ(List(form, "lstSize")->topLevelItemCount(), 0);

    List(form, "lstXcList")->setCurrentItem(codes->topLevelItem(0));
    EXPECT_EQ(Child<QGroupBox>(&form, "grpSize")->title(), "A / 6000 的下料尺寸：");
    const QTreeWidget* sizes = List(form, "lstSize");
    ASSERT_EQ(sizes->topLevelItemCount(), 2);
    // Sizes are merged and sorted in ascending order. The two 1200 entries with count 2 each make
    // one row of 4, and 800 with count 2 comes first.
    EXPECT_EQ(Row(sizes, 0), (QStringList{"1", "800", "2"}));
    EXPECT_EQ(Row(sizes, 1), (QStringList{"2", "1200", "4"}));
}

TEST_F(OptRunForms, UntickedProfileRowsAreSkipped)
{
    const QStringList keys = AddItems(kProfileForm);
    TfrmOptXC form(kProID);
    // Unticking B leaves two windows, and pbAll ends at 2.
    List(form, "lstXcList")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ProgressDriver driver(t.messages);
    Click(&form, "btnOk");
    EXPECT_EQ(driver.windows.size(), 2);
    // As after the run the plans of the project are those it made.
    EXPECT_EQ(ProfilePlans(), Expect(keys, {"new", "", "new"}));
    EXPECT_EQ(t.messages.infos, QStringList{kProfileForm.doneMessage});
    EXPECT_EQ(Child<QProgressBar>(&form, "pbAll")->value(), 2);
}

TEST_F(OptRunForms, CodeOnTwoStockLengthsKeepsTheBetterPlan)
{
    // Rows come shorter stock first: A fills one 6000 bar exactly (the
    // second row wins), B fits a 3000 bar far better (the first row wins).
    for (const double stock : {3000.0, 6000.0}) {
        // Each code gets two rows, one per stock length, four rows in all, but only one plan per
        // code is kept.
        AddCode("A", stock, {2000}, 3);
        AddCode("B", stock, {2900}, 1);
    }
    // With no kerf the sums are exact. A fits three 2000s on a 6000 bar for 100.00, but only one
    // per 3000 bar for 66.67. B's 2900 gives 2900/3000 = 96.67 against 2900/6000 = 48.33.
    t.exec("UPDATE wdx_dsgn_SysSet SET blade=0");
    TfrmOptXC form(kProID);
    ASSERT_EQ(List(form, "lstXcList")->topLevelItemCount(), 4);
    ProgressDriver driver(t.messages);
    Click(&form, "btnOk");
    EXPECT_EQ(driver.windows.size(), 4);
    const struct {
        const char* code;
        double stock;
        const char* rate;
    } expected[] = {{"A", 6000, "100.00"}, {"B", 3000, "96.67"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        const ProfilePlan plan = ReadProfilePlan(e.code);
        ASSERT_EQ(plan.raws.size(), 1);
        EXPECT_EQ(plan.raws[0].Length, e.stock);
        EXPECT_EQ(plan.rst.UtiRate, e.rate);
    }
}

TEST_F(OptRunForms, AcceptStoresTheBestPlanSoFarAndTheRunGoesOn)
{
    // Effort 2 gives 60 generations, which leaves room for an accept to land before the end.
    SetEffort(2, 2);
    QVector<double> lengths;
    // Forty distinct lengths from 900 to 2343 in steps of 37, three of each, make 120 pieces.
    for (int i = 0; i < 40; ++i)
        lengths << 900 + 37 * i;
    AddCode("A", 6000, lengths, 3);
    AddCode("B", 6000, {2000}, 3);
    // Accepting from a progress report, and from a timer of the user-interface thread.
    const struct {
        const char* name;
        ProgressDriver::Hook hook;
    } cases[] = {
        {"report", AfterFirstGeneration(0, "lblAccept")},
        {"timer",
         [](TfrmCulcControler& w, int opened) {
             if (opened != 0)
                 return;
             // Ticks while the worker runs; accepts once a plan has been found.
             auto* timer = new QTimer(&w);
             QObject::connect(timer, &QTimer::timeout, &w, [&w, timer] {
                 if (ProgressDriver::Bar(w, "pbTotal")->value() >= 1) {
                     timer->stop();
                     // Image2 is the second accept command beside lblAccept, as the last test in
                     // this file checks.
                     ClickLabel(&w, "Image2");
                 }
             });
             timer->start(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        TfrmOptXC form(kProID);
        ProgressDriver driver(t.messages, c.hook);
        Click(&form, "btnOk");
        ASSERT_EQ(driver.windows.size(), 2);
        const Window& accepted = driver.windows[0];
        EXPECT_TRUE(accepted.isOk);
        // The accepted window stopped before 60 generations, while the next item, B, still runs
        // all 60.
        EXPECT_LT(accepted.totalValue, 60);
        EXPECT_EQ(driver.windows[1].totalValue, 60);
        // The plan stored is the one the window reported last: "<rate>%:<patterns>".
        const ProfilePlan plan = ReadProfilePlan("A");
        // The pattern count after the colon of the last rate text equals the number of patterns in
        // the stored plan.
        EXPECT_EQ(QString::number(plan.rst.GeneArr.size()), accepted.rate.section(':', 1));
        // All 40 × 3 = 120 pieces are cut even though the search was cut short.
        EXPECT_EQ(plan.rst.CutCount, 120);
        EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "new"}, {"B", "new"}}));
        EXPECT_EQ(t.messages.infos, QStringList{kProfileForm.doneMessage});
    }
}

// ---- the glass form

void ChooseCategory(TfrmOptBl& form, int index)
{
    QComboBox* names = Child<QComboBox>(&form, "cbCateName");
    names->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, and activated is the signal the form reacts to, so
    // it is emitted by hand the way a user's choice would emit it.
    emit names->activated(index);
}

TEST_F(OptRunForms, GlassListsFollowTheChosenCategory)
{
    const QString clear = AddCategory("5mm白玻");
    const QString tinted = AddCategory("茶色玻璃");
    AddSheet(clear, 3300, 2140, "5");
    AddSheet(tinted, 2440, 1830, "6");
    AddPane(clear, 600, 1200, 2);
    AddPane(tinted, 700, 800, 1);
    TfrmOptBl form(kProID);
    const QComboBox* names = Child<QComboBox>(&form, "cbCateName");
    EXPECT_EQ(names->count(), 2);
    EXPECT_EQ(names->currentText(), "5mm白玻");
    // The tolerance field starts at 0.
    EXPECT_EQ(Text(&form, "txtGC"), "0");
    ASSERT_EQ(List(form, "lstBlYp")->topLevelItemCount(), 1);
    // Sheet rows have an empty first cell, then length, width and the last value passed to
    // AddSheet.
    EXPECT_EQ(Row(List(form, "lstBlYp"), 0), (QStringList{"", "3300", "2140", "5"}));
    ASSERT_EQ(List(form, "lstBlList")->topLevelItemCount(), 1);
    EXPECT_EQ(Row(List(form, "lstBlList"), 0), (QStringList{"1", "C1", "600", "1200", "2"}));

    ChooseCategory(form, 1);
    EXPECT_EQ(Child<QComboBox>(&form, "cbCateID")->currentText(), tinted);
    ASSERT_EQ(List(form, "lstBlYp")->topLevelItemCount(), 1);
    EXPECT_EQ(Row(List(form, "lstBlYp"), 0), (QStringList{"", "2440", "1830", "6"}));
    // The sheets of a newly shown category start ticked.
    EXPECT_EQ(List(form, "lstBlYp")->topLevelItem(0)->checkState(0), Qt::Checked);
    ASSERT_EQ(List(form, "lstBlList")->topLevelItemCount(), 1);
    EXPECT_EQ(Row(List(form, "lstBlList"), 0), (QStringList{"1", "C1", "700", "800", "1"}));
}

TEST_F(OptRunForms, SheetTicksCarryIntoTheRun)
{
    const QString clear = AddCategory("5mm白玻");
    const QString tinted = AddCategory("茶色玻璃");
    AddSheet(clear, 3300, 2140, "5");
    AddSheet(clear, 1800, 1000, "8");
    // The first category has two sheets so that one can be unticked, and the second category
    // always runs.
    AddSheet(tinted, 2000, 1000);
    AddPane(clear, 900, 900, 2);
    AddPane(tinted, 1000, 500, 2);

    const auto untickFirst = [](TfrmOptBl& form) {
        List(form, "lstBlYp")->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    };
    const auto command = [](const char* name) {
        return [name](TfrmOptBl& form) { Child<QAction>(&form, name)->trigger(); };
    };
    const struct {
        const char* name;
        std::vector<std::function<void(TfrmOptBl&)>> acts; // on the first category
        QVector<double> sheets; // of the first category's plan; none: skipped
    } cases[] = {
        {"every sheet", {}, {3300, 1800}},
        {"one unticked", {untickFirst}, {1800}},
        {"all cleared", {command("N2")}, {}},
        {"cleared then all ticked", {command("N2"), command("A1")}, {3300, 1800}},
    };
    // Going by the expected results, N2 unticks every sheet, so the first category is skipped, and
    // A1 ticks them all again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        TfrmOptBl form(kProID);
        ChooseCategory(form, 0);
        for (const auto& act : c.acts)
            act(form);
        ChooseCategory(form, 1); // ticks are kept while another category is shown
        ProgressDriver driver(t.messages);
        Click(&form, "btnOK");
        // A skipped category opens no window, yet the run still ends with the done message.
        EXPECT_EQ(driver.windows.size(), c.sheets.isEmpty() ? 1 : 2);
        EXPECT_EQ(t.messages.infos, QStringList{kGlassForm.doneMessage});
        EXPECT_TRUE(GlassPlans().contains(tinted));
        ASSERT_EQ(GlassPlans().contains(clear), !c.sheets.isEmpty());
        if (c.sheets.isEmpty())
            continue;
        QVector<double> used;
        for (const TD2RRaw& raw : ReadGlassPlan(clear).raws)
            used << raw.Length;
        EXPECT_EQ(used, c.sheets);
    }
}

TEST_F(OptRunForms, GlassCategoryWithoutSheetsIsSkipped)
{
    // A category with panes but no sheets gets no window and no plan.
    const QString bare = AddCategory("夹胶玻璃");
    const QString clear = AddCategory("5mm白玻");
    AddSheet(clear, 2000, 1000);
    AddPane(bare, 600, 600, 1);
    AddPane(clear, 600, 600, 1);
    TfrmOptBl form(kProID);
    ProgressDriver driver(t.messages);
    Click(&form, "btnOK");
    EXPECT_EQ(driver.windows.size(), 1);
    EXPECT_EQ(GlassPlans(), (QMap<QString, QString>{{clear, "new"}}));
}

// ---- the progress window

TEST(CulcControler, TimeLabelShowsMinutesAndSeconds)
{
    const struct {
        int ticks;
        const char* text;
    } cases[] = {{0, "0.00"}, {1, "0:1"}, {59, "0:59"}, {60, "1:0"}, {61, "1:1"}, {600, "10:0"}};
    for (const auto& c : cases) {
        TfrmCulcControler w;
        for (int i = 0; i < c.ticks; ++i)
            w.Timer1Timer();
        EXPECT_EQ(Child<QLabel>(&w, "lblTime")->text(), c.text) << c.ticks;
        // tm counts the ticks one for one.
        EXPECT_EQ(w.tm, c.ticks);
    }
}

TEST(CulcControler, ReportsMoveTheBarsAndTheRate)
{
    TfrmCulcControler w;
    EXPECT_EQ(Child<QLabel>(&w, "lblRate")->text(), "00.00%");
    w.SetTotalMaximum(15);
    // ReciveProcess2 sets the search bar. Each ReciveProcess call advances the total bar by one
    // and replaces the rate label, so two reports give 2 of 15.
    w.ReciveProcess2(7);
    w.ReciveProcess("96.4%:7");
    w.ReciveProcess("97.1%:6");
    EXPECT_EQ(Child<QProgressBar>(&w, "pbSearch")->value(), 7);
    EXPECT_EQ(Child<QProgressBar>(&w, "pbTotal")->value(), 2);
    EXPECT_EQ(Child<QLabel>(&w, "lblRate")->text(), "97.1%:6");
    EXPECT_FALSE(w.isOk);
    // isOk stays false until ReciveMsg is called.
    w.ReciveMsg();
    EXPECT_TRUE(w.isOk);
}

TEST(CulcControler, AcceptKeepsTheWindowOpenAndCancelClosesIt)
{
    const struct {
        const char* command;
        bool accepts;
    } cases[] = {{"Image2", true}, {"lblAccept", true}, {"imgCancel", false}, {"lblCancel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        TfrmCulcControler w;
        int accepted = 0;
        int cancelled = 0;
        QObject::connect(&w, &TfrmCulcControler::calcAccept, [&] { ++accepted; });
        QObject::connect(&w, &TfrmCulcControler::calcCancel, [&] { ++cancelled; });
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape); // no way out but the two commands
        EXPECT_TRUE(w.isVisible());
        ClickLabel(&w, c.command);
        EXPECT_EQ(accepted, c.accepts ? 1 : 0);
        EXPECT_EQ(cancelled, c.accepts ? 0 : 1);
        EXPECT_EQ(w.isOk, c.accepts);
        // Accept leaves the window shown and sets isOk. Cancel hides the window and leaves isOk
        // false.
        EXPECT_EQ(w.isVisible(), c.accepts);
    }
}

} // namespace
