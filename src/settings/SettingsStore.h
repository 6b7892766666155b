#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The settings row as the settings form edits it: the free fields as text,
// the codes as positions in the form's lists (-1: nothing chosen).
struct TSysSetRow {
    QString cmpName;
    QString blade;
    int JQD = 0;
    int BLJQD = 0;
    int OptT1 = 0;
    int OptT2 = 0;
    int blYs = 0;
    QString LXFS;
};

// The row of wdx_dsgn_SysSet; nullopt when the table has none.
std::optional<TSysSetRow> LoadSysSetRow();
// Updates the one row; false when nothing was updated.
bool StoreSysSetRow(const TSysSetRow& row);

// The fee-rate columns of wdx_dsgn_ProFei, in the order the form shows them.
const QStringList& FeeColumns();
// The rates as text in FeeColumns order, from the last row; nullopt without a row.
std::optional<QStringList> LoadFeeRates();
// Updates the one row with `rates` in FeeColumns order; false when nothing was updated.
bool StoreFeeRates(const QStringList& rates);
