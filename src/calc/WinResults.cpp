/*
 * Turns a stored window type into project result rows: profile cuts in wdx_dsgn_ProCl, glass panes
 * in wdx_dsgn_ProBls and hardware items in wdx_dsgn_ProPJ. TResultRows gathers every row as a
 * statement with its values, querying the database for coupling-bar names and hardware-set items
 * as it goes. WriteWinResults then executes the rows in order and stops at the first failed
 * insert. SaveWinResults wraps that write in a transaction of its own. Counts are scaled by the
 * whole number of windows parsed from winCount.
 */
#include "calc/WinResults.h"

#include "calc/NumberText.h"
#include "data/UnitData.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kInsertProfile = QStringLiteral(
    "INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,clCode,clName,length,clCount,Angl1,Angl2) "
    "VALUES(:proID,:winID,:clID,:clCode,:clName,:length,:clCount,:Angl1,:Angl2)");
const QString kInsertGlass = QStringLiteral(
    "INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,cateType,polPs,flag) "
    "VALUES(:proID,:winID,:blID,:length,:width,:blCount,:cateType,:polPs,:flag)");
const QString kInsertHardware =
    QStringLiteral("INSERT INTO wdx_dsgn_ProPJ(proID,winID,wjID,pjCount) VALUES(:proID,:winID,:wjID,:pjCount)");

// "45°": whole degrees and the degree sign.
QString AngleText(double degrees) { return FixedPointText(degrees, 0) + QStringLiteral("°"); }

// One row to insert: the statement and its values in marker order.
struct TResultRow {
    // Points at one of the statement constants above, so a row never owns its SQL; names and
    // values are kept the same length, pair by pair.
    const QString* sql;
    QStringList names;
    QStringList values;
};

// The rows of one stored window, collected before anything is written.
class TResultRows {
public:
    TResultRows(const QString& proID, const QString& winID, const QString& winCount, qint64 count)
        : m_proID(proID), m_winID(winID), m_winCount(winCount), m_count(count)
    {
    }

    void CouplingBar(const TBar& bar)
    {
        // The bar's length is the larger of its horizontal and vertical extent, e.g. from (0,0) to
        // (3,1500) gives 1500.
        const double length = std::max(std::abs(bar.L1.P2.X - bar.L1.P1.X), std::abs(bar.L1.P2.Y - bar.L1.P1.Y));
        const TResultSet rs = SysData().OpenQuery(
            QStringLiteral("SELECT xcCode,xcName FROM wdx_scm_xc,wdx_cl_sel "
                           "WHERE wdx_scm_xc.xcID=wdx_cl_sel.clID AND wdx_cl_sel.ID=:id"),
            {{QStringLiteral("id"), bar.XC.ID}});
        // Each coupling bar gives one line counted once per window (m_winCount as text), cut
        // square at both ends.
        Profile(bar.XC.ID, rs.Value(0, QStringLiteral("xcCode")), rs.Value(0, QStringLiteral("xcName")),
                GeneralNumberText(length), m_winCount, AngleText(90), AngleText(90));
    }

    void Window(TWindoor& win, const QString& pjID)
    {
        // Recomputed first so the lists read below match the current design and not an earlier
        // calculation.
        win.CalXcSizes();
        for (const TXCSzArr& element : win.XCSizes) {
            ProfileLine(element.ZC);
            for (const TXCSize& aux : element.FC)
                ProfileLine(aux);
        }
        for (const TBoli& pane : win.Bolis)
            Add(&kInsertGlass, {"blID", "length", "width", "blCount", "cateType", "polPs", "flag"},
                {pane.cateID, pane.L, pane.W, m_winCount, QStringLiteral("1"), QString(), pane.flag});
        // One lookup per frame bar, e.g. four bars add the set's frame-bar items four times.
        for (qsizetype i = 0; i < win.WK.size(); ++i)
            Hardware(pjID, kFrameBarComponent);
        for (const WdxShan& group : win.SS) {
            const int component = HardwareComponentOf(group.ShuX.ShanType);
            // Arrangements mapped to 0, such as fixed glazing, use no hardware.
            if (component != 0)
                Hardware(pjID, component);
        }
    }

    const QVector<TResultRow>& Rows() const { return m_rows; }

private:
    void Add(const QString* sql, const QStringList& names, const QStringList& values)
    {
        // proID and winID lead both lists, so every statement binds them and names stay aligned
        // with values.
        m_rows.append({sql, QStringList{"proID", "winID"} + names, QStringList{m_proID, m_winID} + values});
    }

    void Profile(const QString& clID, const QString& code, const QString& name, const QString& length,
                 const QString& count, const QString& angle1, const QString& angle2)
    {
        Add(&kInsertProfile, {"clID", "clCode", "clName", "length", "clCount", "Angl1", "Angl2"},
            {clID, code, name, length, count, angle1, angle2});
    }

    void ProfileLine(const TXCSize& line)
    {
        // The piece count is windows times pieces per window, e.g. 3 windows with 2 pieces each
        // gives 6.
        Profile(line.dbID, line.xcCode, line.xcName, line.length, GeneralNumberText(double(m_count) * line.count),
                AngleText(line.agl1), AngleText(line.agl2));
    }

    void Hardware(const QString& pjID, int component)
    {
        const TResultSet rs = SysData().OpenQuery(
            QStringLiteral("SELECT wjID,wjCount FROM wdx_dsgn_wujPt WHERE fjID=:fj AND winGJID=:component ORDER BY ptID"),
            {{QStringLiteral("fj"), pjID}, {QStringLiteral("component"), component}});
        // A set may ask for part of an item per component (1.5 m of seal):
        // the quantity is carried as the number it is.
        for (int r = 0; r < rs.RecordCount(); ++r) {
            // Per-component quantities may be fractional: 1.5 for 4 windows is stored as 6.
            const double each = TextNumber(rs.Value(r, QStringLiteral("wjCount")));
            Add(&kInsertHardware, {"wjID", "pjCount"},
                {rs.Value(r, QStringLiteral("wjID")), GeneralNumberText(double(m_count) * each)});
        }
    }

    QString m_proID;
    QString m_winID;
    QString m_winCount;
    qint64 m_count;
    QVector<TResultRow> m_rows;
};

} // namespace

int HardwareComponentOf(TShanType type)
{
    switch (type) {
    case TL2:
        return 2;
    case TL3:
    case TL3DF:
        return 3;
    case TL4:
        return 4;
    case TBTL:
        return 5;
    case LPK:
    case RPK:
    case PKLT:
    case PKRT:
        return 6;
    case TPK:
    case BPK:
        return 7;
    case PK2:
    case PK2T:
        return 8;
    case ZPK:
        return 9;
    case LTPK:
    case RTPK:
        return 10;
    case BYH:
    case BYS:
        return 12;
    case GD:
        return 0;
    }
    // Reached only for values outside the listed arrangements.
    return 0;
}

bool WriteWinResults(TWins& wins, const QString& proID, const QString& winID, const QString& winCount)
{
    bool whole = false;
    // Trimmed first, so "12 " is accepted, while "2.5" or an empty string fails and returns false
    // before any query runs.
    const qint64 count = winCount.trimmed().toLongLong(&whole);
    if (!whole)
        return false;
    TResultRows rows(proID, winID, winCount.trimmed(), count);
    for (const TBar& bar : wins.f_PJL)
        rows.CouplingBar(bar);
    for (const auto& win : wins.f_wins)
        rows.Window(*win, wins.f_pjID);

    TsysData& db = SysData();
    // Parameters are bound by name from the parallel lists. Rows already inserted before a failure
    // stay unless the surrounding transaction rolls back.
    for (const TResultRow& row : rows.Rows()) {
        db.SetCommonSql(*row.sql);
        for (int i = 0; i < row.names.size(); ++i)
            db.SetCommonParam(row.names[i], row.values[i]);
        if (!db.ExecCommon())
            return false;
    }
    return true;
}

bool SaveWinResults(TWins& wins, const QString& proID, const QString& winID, const QString& winCount)
{
    return SysData().InTransaction([&] { return WriteWinResults(wins, proID, winID, winCount); });
}
