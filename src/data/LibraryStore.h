#pragma once
#include <QString>

// Suppliers (wdx_scm_sup) and their profile series (wdx_scm_xclb).
// Every write binds its values; each returns true when a row was affected.
bool InsertSupplier(const QString& name);
bool UpdateSupplier(const QString& supplierId, const QString& name);
bool DeleteSupplier(const QString& supplierId);

bool InsertSeries(const QString& name, const QString& supplierId);
bool UpdateSeries(const QString& seriesId, const QString& name);
bool DeleteSeries(const QString& seriesId);
