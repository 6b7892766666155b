/*
 * Fills a TReportSource for one project through the data module: the page header from the project
 * and system settings, then the window types and their profile, glass and hardware lines, all
 * limited to one window type when winID is given. Lines are read in their stored row order, and
 * IndexWindows then groups them by window ID for lookups through Win.
 */
#include "report/ReportSource.h"

#include "calc/NumberText.h"
#include "data/BLL.h"
#include "data/UnitData.h"

#include <QDate>

namespace {

// Text that does not parse as a number, or a missing value, reads as 0.
double Num(const TResultSet& rs, int r, const char* name) { return rs.Value(r, QString::fromLatin1(name)).toDouble(); }
QString Txt(const TResultSet& rs, int r, const char* name) { return rs.Value(r, QString::fromLatin1(name)); }

} // namespace

QString TLengthFormat::ProfileLength(double length) const { return ShopLengthText(length, Profile); }

QString TLengthFormat::GlassLength(double length) const { return ShopLengthText(length, Glass); }

QString TLengthFormat::GlassSize(double length, double width) const
{
    // Length and width joined with "×", each formatted with the glass setting.
    return GlassLength(length) + QStringLiteral("×") + GlassLength(width);
}

void TReportSource::IndexWindows()
{
    // Indexes are positions in the vectors, so this must run again after Wins or any line vector
    // changes. A repeated winID keeps the last window's position.
    m_byWin.clear();
    for (int i = 0; i < Wins.size(); ++i)
        m_byWin[Wins[i].winID].Win = i;
    for (int i = 0; i < Profiles.size(); ++i)
        m_byWin[Profiles[i].winID].Profiles.append(i);
    for (int i = 0; i < Glass.size(); ++i)
        m_byWin[Glass[i].winID].Glass.append(i);
    for (int i = 0; i < Hardware.size(); ++i)
        m_byWin[Hardware[i].winID].Hardware.append(i);
}

const TReportWin* TReportSource::Win(const QString& winID) const
{
    const auto it = m_byWin.constFind(winID);
    // Null for an unknown ID or an entry without a window. The pointer lasts only as long as Wins
    // stays unchanged.
    return it == m_byWin.constEnd() || it->Win < 0 ? nullptr : &Wins[it->Win];
}

QString ReportNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Trailing zeros are stripped only after a decimal point, so 120 with 0 decimals stays "120",
    // while 12.50 becomes "12.5".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative value that rounds to zero prints as "-0", for example -0.001 at 2 decimals;
    // it is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool LoadReportSource(const QString& proID, const QString& winID, TReportSource& s)
{
    TsysData& db = SysData();
    // The project query binds only the ID. The line queries also bind :win when a window type is
    // given.
    const QVariantMap pid{{QStringLiteral("id"), proID}};
    QVariantMap id = pid;
    if (!winID.isEmpty())
        id.insert(QStringLiteral("win"), winID);
    // The condition on the window type, added to each line query below.
    const auto only = [&](const char* table) {
        // Given a table prefix such as "c.", this yields " AND c.winID=:win". With no window type
        // it adds nothing.
        return winID.isEmpty() ? QString() : QStringLiteral(" AND %1winID=:win").arg(QLatin1String(table));
    };
    const TResultSet pro = db.OpenQuery(QStringLiteral("SELECT proCode,proName,custName FROM wdx_Project WHERE proID=:id"), pid);
    // An unknown project returns false before `s` is touched.
    if (pro.IsEmpty())
        return false;
    const TSysSet set = GetSysSet();
    s.proID = proID;
    s.blColor = set.blYs;
    s.Lengths = {set.JQD, set.BLJQD};
    s.Header.Company = set.cmpName;
    s.Header.Contact = set.phone;
    s.Header.ProCode = Txt(pro, 0, "proCode");
    s.Header.ProName = Txt(pro, 0, "proName");
    s.Header.CustName = Txt(pro, 0, "custName");
    s.Header.Date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

    const TResultSet wins = db.OpenQuery(
        QStringLiteral("SELECT winID,winCode,xlName,winPath,BeiZhu,Width,Height,winCount FROM wdx_dsgn_ProWins "
                       "WHERE proID=:id") + only("") + QStringLiteral(" ORDER BY winID"), id);
    // Rows are appended, so anything already in `s` stays ahead of them.
    for (int r = 0; r < wins.RecordCount(); ++r)
        s.Wins.append({Txt(wins, r, "winID"), Txt(wins, r, "winCode"), Txt(wins, r, "xlName"), Txt(wins, r, "winPath"),
                       Txt(wins, r, "BeiZhu"), Num(wins, r, "Width"), Num(wins, r, "Height"), Num(wins, r, "winCount")});

    // The LEFT JOINs keep profile lines that have no matching selection or material; their missing
    // values read as 0.
    const TResultSet cl = db.OpenQuery(
        QStringLiteral("SELECT c.winID AS winID,c.clCode AS clCode,c.clName AS clName,c.length AS length,"
                       "c.clCount AS clCount,c.Angl1 AS Angl1,c.Angl2 AS Angl2,x.mizh AS mizh,x.price AS price "
                       "FROM wdx_dsgn_ProCl c LEFT JOIN wdx_cl_sel s ON c.clID=s.ID "
                       "LEFT JOIN wdx_scm_xc x ON s.clID=x.xcID WHERE c.proID=:id") + only("c.") + QStringLiteral(" ORDER BY c.rowid"), id);
    for (int r = 0; r < cl.RecordCount(); ++r)
        s.Profiles.append({Txt(cl, r, "winID"), Txt(cl, r, "clCode"), Txt(cl, r, "clName"), Num(cl, r, "length"),
                           Num(cl, r, "clCount"), Txt(cl, r, "Angl1"), Txt(cl, r, "Angl2"), Num(cl, r, "mizh"),
                           Num(cl, r, "price")});

    // The glass price is the first price of the line's category, ordered by blID. A category with
    // no price reads as 0.
    const TResultSet bl = db.OpenQuery(
        QStringLiteral("SELECT b.winID AS winID,b.blID AS blID,c.cateName AS cateName,b.length AS length,"
                       "b.width AS width,b.blCount AS blCount,b.flag AS flag,"
                       "(SELECT price FROM wdx_scm_boli k WHERE k.CateID=b.blID ORDER BY k.blID LIMIT 1) AS price "
                       "FROM wdx_dsgn_ProBls b LEFT JOIN wdx_scm_boliCate c ON b.blID=c.cateID "
                       "WHERE b.proID=:id") + only("b.") + QStringLiteral(" ORDER BY b.rowid"), id);
    for (int r = 0; r < bl.RecordCount(); ++r)
        s.Glass.append({Txt(bl, r, "winID"), Txt(bl, r, "blID"), Txt(bl, r, "cateName"), Num(bl, r, "length"),
                        Num(bl, r, "width"), Num(bl, r, "blCount"), Txt(bl, r, "flag"), Num(bl, r, "price")});

    const TResultSet pj = db.OpenQuery(
        QStringLiteral("SELECT p.winID AS winID,p.wjID AS wjID,w.pjName AS pjName,w.pjType AS pjType,"
                       "w.danwei AS danwei,p.pjCount AS pjCount,w.price AS price "
                       "FROM wdx_dsgn_ProPJ p LEFT JOIN wdx_scm_wujin w ON p.wjID=w.pjID "
                       "WHERE p.proID=:id") + only("p.") + QStringLiteral(" ORDER BY p.rowid"), id);
    for (int r = 0; r < pj.RecordCount(); ++r)
        s.Hardware.append({Txt(pj, r, "winID"), Txt(pj, r, "wjID"), Txt(pj, r, "pjName"), Txt(pj, r, "pjType"),
                           Txt(pj, r, "danwei"), Num(pj, r, "pjCount"), Num(pj, r, "price")});
    // IndexWindows runs last, after all four vectors are filled, because the index stores
    // positions in them.
    s.IndexWindows();
    return true;
}
