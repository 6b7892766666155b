#pragma once
#include "data/ResultSet.h"
#include "library/common/LibraryDb.h"

// Hardware items (wdx_scm_wujin).
TResultSet OpenHardwareItems();
// `item` holds pjName, pjType, danwei, price, bz, and pjID for an update.
bool InsertHardwareItem(const TRecord& item);
bool UpdateHardwareItem(const TRecord& item);
bool DeleteHardwareItem(const QString& pjID);
// The projects whose saved hardware rows still name the item.
QVector<TUsage> HardwareItemUsage(const QString& pjID);

// Hardware sets (wdx_dsgn_wujPtCate) and their lines (wdx_dsgn_wujPt).
TResultSet OpenHardwareSets();
// `set` holds fjName, and fjID for an update.
bool InsertHardwareSet(const TRecord& set);
bool UpdateHardwareSet(const TRecord& set);
// Deletes the set with whatever lines it still has, all or nothing.
bool DeleteHardwareSet(const QString& fjID);

// The set's lines joined with their items, in component order: pjName,
// pjType, wjCount, danwei, bz, ptID.
TResultSet OpenSetLines(const QString& fjID);
// The same lines with the item's price instead of the quantity: pjName,
// pjType, danwei, price, bz, ptID.
TResultSet OpenSetLinePrices(const QString& fjID);
bool DeleteSetLine(const QString& ptID);

// Stores `count` of item `wjID` per component `winGjID` in set `fjID`:
// a new line, or the new quantity of the line the three already identify.
bool StoreSetLine(const QString& fjID, const QString& wjID, int winGjID, const QString& count);
