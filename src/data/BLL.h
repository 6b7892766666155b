#pragma once
#include "data/ResultSet.h"

#include <QString>
#include <QStringList>

// The system settings record, one row of wdx_dsgn_SysSet.
struct TSysSet {
    QString cmpName;
    QString phone;
    double Blade = 0;
    int JQD = 0;
    int BLJQD = 1;
    int OptT1 = 0;
    int OptT2 = 0;
    int blYs = 0;
};

// Defaults when the settings table has no row.
TSysSet DefaultSysSet();
TSysSet GetSysSet();

TResultSet OpenSupplierList();
void FillSupplierLists(QStringList& ids, QStringList& names);
TResultSet OpenSeriesOfSupplier(const QString& supplierId);
void FillSeriesLists(QStringList& ids, QStringList& names, const QString& supplierId);
// "0" (after "未找到该厂家数据！") when the series does not exist.
QString GetSeriesSupplierId(const QString& seriesId);
// Empty (after "未找到该厂家数据！") when the series does not exist.
QString GetSeriesName(const QString& seriesId);
TResultSet OpenProjectHeader(const QString& projectId);

// A row of a tree list that the lookups fill without knowing the widget.
class ITreeNode {
public:
    virtual ~ITreeNode() = default;
    virtual void DeleteChildren() = 0;
    // A new child row with the given column texts (column 0 first).
    virtual void AddChild(const QStringList& columns) = 0;
};
// Replaces the children of `node` by the auxiliary profiles of a profile:
// column 1 code, 2 name, 3 "√", 4 id, in id order. A blank id leaves the
// node childless.
void FillAuxProfileNodes(const QString& profileId, ITreeNode& node);
