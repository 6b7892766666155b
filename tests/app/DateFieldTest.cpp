/*
 * Checks both project forms, the add one and the edit one, and both of their date fields. Clicks,
 * wheel turns and arrow or page keys must leave the date alone. The date may change only when a
 * year is typed into the selected section or a day is picked in the calendar popup. Each field is
 * set to kSet first, so every expected date is kSet with one part replaced.
 */
#include "AppTestSupport.h"
#include "app/UProAdd.h"
#include "app/UProEdit.h"
#include "support/TestDb.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QWheelEvent>
#include <memory>

namespace {

const QDate kSet(2027, 3, 15);

// Every way of touching a date field that is neither typing nor the calendar.
void Nudge(QDateEdit* edit)
{
    const int w = edit->width();
    const int h = edit->height();
    // The clicks land near the edges and corners of the field, where a style may draw spin arrows
    // or the popup button.
    for (const QPoint at : {QPoint(w / 2, h - 2), QPoint(w - 4, h - 2), QPoint(w - 4, 2), QPoint(4, h - 1)})
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    for (const int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(w / 2, h / 2), edit->mapToGlobal(QPointF(w / 2, h / 2)), {}, QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(edit, &wheel);
    }
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(edit, key);
}

TEST(DateFieldTest, DatesChangeOnlyByTypingOrTheCalendar)
{
    TestDb t;
    std::unique_ptr<TfrmProFields> forms[] = {std::make_unique<TfrmProAdd>(), std::make_unique<TfrmProEdit>()};
    for (auto& form : forms) {
        form->show();
        for (const char* name : {"dt1", "dt2"}) {
            SCOPED_TRACE(form->windowTitle().toStdString() + " " + name);
            auto* edit = Child<QDateEdit>(form.get(), name);
            edit->setDate(kSet);
            edit->setFocus();
            Nudge(edit);
            EXPECT_EQ(edit->date(), kSet);

            // With the year section selected, typing replaces only the year, so 2027-03-15 becomes
            // 2029-03-15.
            edit->setSelectedSection(QDateTimeEdit::YearSection);
            QTest::keyClicks(edit, "2029");
            EXPECT_EQ(edit->date(), QDate(2029, 3, 15));

            ASSERT_TRUE(edit->calendarPopup());
            emit edit->calendarWidget()->clicked(QDate(2028, 5, 1));
            EXPECT_EQ(edit->date(), QDate(2028, 5, 1));
        }
        form->close();
    }
}

} // namespace
