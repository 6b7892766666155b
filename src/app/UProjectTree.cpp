/*
 * Fills the project tree from the stored project header, with the given name as root and code,
 * customer, start date and end date as its children, the dates in the UI locale's short format.
 */
#include "app/UProjectTree.h"

#include "app/AppInfo.h"
#include "data/BLL.h"

#include <QDate>

namespace {

// Text that does not parse as an ISO date is shown exactly as stored, so an empty or irregular
// field still gets its row.
QString ShortDate(const QString& isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? UiLocale().toString(date, QLocale::ShortFormat) : isoDate;
}

} // namespace

TProjectTree::TProjectTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvProject"));
    setHeaderHidden(true);
    setColumnCount(1);
}

void TProjectTree::ShowProjectHeader(const QString& proID, const QString& proName)
{
    const TResultSet header = OpenProjectHeader(proID);
    if (!header.IsEmpty()) {
        clear();
        // The root shows the name passed in by the caller, not a field read from the header.
        auto* root = new QTreeWidgetItem(this, {proName});
        for (const QString& text : {header.FieldByName(QStringLiteral("proCode")),
                                    header.FieldByName(QStringLiteral("custName")),
                                    ShortDate(header.FieldByName(QStringLiteral("begDt"))),
                                    ShortDate(header.FieldByName(QStringLiteral("endDt")))})
            new QTreeWidgetItem(root, {text});
    }
    expandAll();
}
