#pragma once
#include "app/AppTestSupport.h"
#include "support/TestDb.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

// Column headings of a grid.
inline QStringList Headings(const QTableWidget* grid)
{
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c)
        texts << grid->horizontalHeaderItem(c)->text();
    return texts;
}

// The texts of one column of the grid named `name`.
inline QStringList GridColumn(const QObject* form, const char* name, int column = 0)
{
    const auto* grid = Child<QTableWidget>(form, name);
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << grid->item(r, column)->text();
    return texts;
}

// Every row of the grid named `name`, cells joined by "|".
inline QStringList GridRows(const QObject* form, const char* name)
{
    const auto* grid = Child<QTableWidget>(form, name);
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->item(r, c)->text();
        rows << cells.join('|');
    }
    return rows;
}

// Makes the row whose cell in `column` reads `text` the current one.
inline void SelectGridRow(const QObject* form, const char* name, const QString& text, int column = 0)
{
    auto* grid = Child<QTableWidget>(form, name);
    const int row = int(GridColumn(form, name, column).indexOf(text));
    ASSERT_GE(row, 0) << qPrintable(text);
    grid->selectRow(row);
}

inline QString PageCaption(const QObject* form, const char* name)
{
    return Child<QTabWidget>(form, name)->tabText(0);
}

// Rows of `sql`, fields joined by "|".
inline QStringList Rows(TestDb& t, const QString& sql)
{
    const TResultSet rs = t.db->OpenQuery(sql);
    QStringList rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows << rs.Rows()[r].join('|');
    return rows;
}

// A command that needs a row and the message it shows without one.
struct TButtonRefusal {
    const char* button;
    const char* message;
};

// Clicking each button shows exactly its message and opens no dialog.
inline void ExpectRefusals(TestDb& t, QWidget& frm, std::initializer_list<TButtonRefusal> cases)
{
    ModalDriver driver([](QDialog&) {});
    for (const TButtonRefusal& c : cases) {
        SCOPED_TRACE(c.button);
        t.messages.clear();
        Click(&frm, c.button);
        EXPECT_EQ(t.messages.all, QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(driver.opened, 0);
}
