/*
 * Fills a new database with the sample catalog through one writer object that keeps its key
 * counters and lookup tables across all inserts. Run needs a fixed order: glass ids and hardware
 * items come before the rules and sets that refer to them, and a series' profiles come before its
 * schemes, which look up profiles by code. The first failing statement throws a TSeedError and
 * ends the run, and SeedSampleData turns that error into its returned text. SeedAfter chains such
 * a step behind another seeder and loads the keys only when the seeder actually runs.
 */
#include "design/SampleData.h"

#include "calc/ComponentKinds.h"
#include "calc/SampleCatalog.h"
#include "data/HardwareComponents.h"
#include "design/FrameTemplate.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <exception>

namespace {

using TValues = QVector<QPair<QString, QVariant>>;

// Raised inside the writer and turned into the seeder's error text.
struct TSeedError {
    // The database's error text, followed by the table or frame template it concerns.
    QString text;
};

class TSampleWriter {
public:
    TSampleWriter(QSqlDatabase& db, const CipherKeys& keys) : m_db(db), m_keys(keys) {}

    void Run()
    {
        // The supplier's explicit key is used as supID in each series row.
        const int supID = Insert("wdx_scm_sup", {{"supID", 1000}, {"shortName", SampleSupplierName()}});
        m_glass = WriteGlass();
        WriteHardware();
        // Read from the database, so the frame templates must already be stored before this runs.
        const QVector<QPair<int, int>> templates = FrameTemplates();
        int series = 1000;
        for (const TSampleSeries& s : SampleSeries()) {
            // Series keys count up from 1000, one per catalog series.
            const int xlID = series++;
            Insert("wdx_scm_xclb", {{"cateID", xlID}, {"cateName", s.name}, {"flag", "1"}, {"supID", supID}});
            WriteProfiles(s, xlID);
            for (const TComponentKind& kind : ComponentKinds())
                WriteKind(s, xlID, kind, templates);
        }
    }

private:
    // Inserts a row; the key the database gave it (or the explicit key).
    int Insert(const char* table, const TValues& values)
    {
        QStringList columns, markers;
        for (const auto& [column, value] : values) {
            columns << column;
            // Each column is bound through a named placeholder of the same name, for example
            // ":xcCode".
            markers << QLatin1Char(':') + column;
        }
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                      .arg(QLatin1String(table), columns.join(u','), markers.join(u',')));
        for (const auto& [column, value] : values)
            q.bindValue(QLatin1Char(':') + column, value);
        if (!q.exec())
            throw TSeedError{q.lastError().text() + QStringLiteral(" (sample ") + QLatin1String(table) + u')'};
        // Returns the key that lastInsertId reports for the new row.
        return q.lastInsertId().toInt();
    }

    QVector<int> WriteGlass()
    {
        QVector<int> ids;
        for (const TSampleGlass& g : SampleGlassKinds()) {
            const int cateID = Insert("wdx_scm_boliCate", {{"cateName", g.name}});
            // Kept in catalog order, so a glass rule's index into the catalog selects its category
            // id.
            ids << cateID;
            for (const auto& [length, width] : SampleGlassSheets())
                Insert("wdx_scm_boli", {{"length", length}, {"width", width}, {"houdu", g.houdu},
                                        {"color", QStringLiteral("透明")}, {"price", g.price}, {"CateID", cateID}});
        }
        return ids;
    }

    void WriteHardware()
    {
        QVector<int> items;
        for (const TSampleHardware& h : SampleHardware())
            items << Insert("wdx_scm_wujin", {{"pjName", h.name}, {"pjType", h.type}, {"danwei", h.unit},
                                              {"price", h.price}, {"bz", QString()}});
        const int fjID = Insert("wdx_dsgn_wujPtCate", {{"fjName", SampleHardwareSetName()}});
        // use.item is a position in the hardware catalog, looked up in items, which holds the
        // inserted row keys in that same order.
        for (const TSampleHardwareUse& use : SampleHardwareSet())
            Insert("wdx_dsgn_wujPt", {{"fjID", fjID}, {"wjID", items[use.item]}, {"wjCount", use.count},
                                      {"bz", HardwareComponentText(use.winGjID)}, {"winGjID", use.winGjID}});
    }

    // Every stored frame template with the number of its frame sides.
    QVector<QPair<int, int>> FrameTemplates()
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SELECT GJID,GJPath FROM wdx_dsgn_Tkdy ORDER BY GJID")))
            throw TSeedError{q.lastError().text()};
        QVector<QPair<int, int>> templates;
        while (q.next()) {
            int sides = 0;
            try {
                // Decoding or parsing a template can throw. The error is rethrown with the
                // template's GJID so the failing row can be identified.
                const TFrame frame = ReadFrameTemplate(DecodeFrameTemplate(q.value(1).toString(), m_keys), 1, 0, 0);
                for (const TLine& line : frame.Region())
                    sides += line.IsHas ? 1 : 0;
            } catch (const std::exception& e) {
                throw TSeedError{QString::fromStdString(e.what()) + QStringLiteral(" (frame template ") +
                                 q.value(0).toString() + u')'};
            }
            templates.append({q.value(0).toInt(), sides});
        }
        return templates;
    }

    void WriteProfiles(const TSampleSeries& s, int xlID)
    {
        for (const TSampleProfile& p : s.profiles) {
            // Profile keys keep counting across series, so the second series continues after the
            // first one's last xcID.
            const int xcID = m_nextProfile++;
            // Each code maps to the row just written. If two series share a code, later lookups
            // find the newer series, which is the one whose schemes are written next.
            m_profiles.insert(p.code, xcID);
            Insert("wdx_scm_xc", {{"xcID", xcID},         {"xcCode", p.code},  {"xcName", p.name},
                                  {"length", p.length},   {"mizh", p.mizh},    {"xlID", xlID},
                                  {"color", s.color},     {"bihou", p.bihou},  {"parID", p.parentCode.isEmpty() ? 0 : m_profiles.value(p.parentCode)},
                                  {"xcCate", p.cate},     {"chVal", 0},        {"zcMin", p.zcMin},
                                  {"zcChVal", 0},         {"price", p.price},  {"fcSl", p.fcSl}});
        }
    }

    // The profile codes of the rows of one list of a kind.
    QStringList RowCodes(const TSampleSeries& s, const TComponentKind& kind, const TSchemeListKind& list, int sides) const
    {
        // Cycles the pattern: pattern {A, B} with 3 rows gives A, B, A.
        auto repeat = [](const QStringList& pattern, int rows) {
            QStringList codes;
            for (int i = 0; i < rows; ++i)
                codes << pattern[i % pattern.size()];
            return codes;
        };
        switch (list.lbID) {
        case lbSashFrame:
            if (kind.flag == 1)
                return repeat({s.frame}, sides);
            if (kind.flag == 101)
                return {s.mullion};
            if (kind.flag == 102)
                return {s.coupling};
            // Kinds with flag 7 to 10 use the series' slidingSides pattern; all others use
            // casementSides. The list's own row count decides the length.
            return repeat(kind.flag >= 7 && kind.flag <= 10 ? s.slidingSides : s.casementSides, list.rows.size());
        case lbBead:
            // Fixed glazing has a row per region line: enough for every template.
            return repeat({s.bead}, kind.flag == 2 ? 8 : list.rows.size());
        case lbScreen:
            return repeat({s.screen}, list.rows.size());
        case lbSashMullion:
            return {s.sashMullion};
        default:
            return {};
        }
    }

    int NewScheme(const QString& name, int gjID, int flag, int xlID, bool isDefault)
    {
        const int tyID = m_nextScheme++;
        Insert("wdx_cl_selType", {{"tyID", tyID}, {"tyNM", name}, {"gjID", gjID}, {"xlID", xlID},
                                  {"flag", flag}, {"def", isDefault ? 100 : 0}});
        return tyID;
    }

    int NewEntry(int tyID, const QString& code, int shxu, int parID, int lbID, const QVariant& clW = {})
    {
        const int id = m_nextEntry++;
        // A code with no written profile gets clID 0.
        TValues values = {{"ID", id}, {"tyID", tyID}, {"clID", m_profiles.value(code)}, {"shxu", shxu},
                          {"val", 0}, {"parID", parID}, {"lbID", lbID}};
        // clW is written only when a value is given, so the column is left out of the insert
        // otherwise.
        if (clW.isValid())
            values.append({"clW", clW});
        Insert("wdx_cl_sel", values);
        return id;
    }

    // A main entry per row and, under it, an entry per auxiliary profile of its profile.
    void WriteList(const TSampleSeries& s, int tyID, int lbID, const QStringList& codes)
    {
        for (int row = 0; row < codes.size(); ++row) {
            // Main entries have parID -1 and take their row index as shxu.
            const int main = NewEntry(tyID, codes[row], row, -1, lbID);
            int shxu = 0;
            // Auxiliary entries follow the catalog order of profiles whose parentCode is the row's
            // code, numbered from 0 under each main entry.
            for (const TSampleProfile& p : s.profiles)
                if (p.parentCode == codes[row])
                    NewEntry(tyID, p.code, shxu++, main, lbID);
        }
    }

    void WriteGlassRules(int tyID, const TComponentKind& kind)
    {
        const TSampleGlassRule rule = SampleGlassRule(kind.flag);
        // The first layer of every pane.
        for (int row = 0; row < kind.glassRows.size(); row += 3)
            Insert("wdx_cl_boli", {{"ID", m_nextRule++}, {"tyID", tyID}, {"cateID", m_glass[rule.glass]},
                                   {"wVal", rule.wVal}, {"hVal", rule.hVal}, {"shuX", row}});
    }

    void WriteScheme(const TSampleSeries& s, int xlID, const TComponentKind& kind, int gjID, int sides,
                     const QString& name, bool isDefault, bool panel)
    {
        const int tyID = NewScheme(name, gjID, kind.flag, xlID, isDefault);
        for (const TSchemeListKind& list : kind.lists)
            WriteList(s, tyID, list.lbID, RowCodes(s, kind, list, sides));
        // Kind 11 always gets a blade entry. Other kinds get a panel entry only in their panel
        // variant.
        if (kind.flag == 11)
            NewEntry(tyID, s.blade, 0, -1, lbSingle, SampleSingleWidth());
        else if (panel)
            NewEntry(tyID, s.panel, 0, -1, lbSingle, SampleSingleWidth());
        WriteGlassRules(tyID, kind);
    }

    void WriteKind(const TSampleSeries& s, int xlID, const TComponentKind& kind, const QVector<QPair<int, int>>& templates)
    {
        const QString name = QStringLiteral("示例%1方案").arg(kind.caption);
        if (kind.flag == 1) {
            // One default scheme per stored frame template, each carrying that template's side
            // count for the frame rows.
            for (const auto& [gjID, sides] : templates)
                WriteScheme(s, xlID, kind, gjID, sides, name, true, false);
            return;
        }
        for (int gjID : kind.gjIDs)
            WriteScheme(s, xlID, kind, gjID, 0, gjID == 2 ? QStringLiteral("示例斜梃方案") : name, true, false);
        if (!kind.single.isEmpty() && kind.flag != 11)
            WriteScheme(s, xlID, kind, 1, 0, QStringLiteral("示例%1(门板)方案").arg(kind.caption), false, true);
    }

    QSqlDatabase& m_db;
    const CipherKeys& m_keys;
    QHash<QString, int> m_profiles;  // code -> xcID
    QVector<int> m_glass;            // glass kind ids in catalog order
    int m_nextProfile = 1000;
    int m_nextScheme = 1000;
    int m_nextEntry = 1000;
    int m_nextRule = 1000;
};

} // namespace

QString SeedSampleData(QSqlDatabase& db, const CipherKeys& keys)
{
    try {
        TSampleWriter(db, keys).Run();
    } catch (const TSeedError& e) {
        // Only TSeedError is caught here; other exceptions reach the caller, where SeedAfter turns
        // them into text.
        return e.text;
    }
    return {};
}

TsysData::Seeder SeedAfter(TsysData::Seeder first,
                           std::function<QString(QSqlDatabase&, const CipherKeys&)> then)
{
    return [first = std::move(first), then = std::move(then)](QSqlDatabase& db) {
        // An empty first seeder is skipped, and a first seeder's error text stops the chain before
        // the keys are read.
        if (first) {
            const QString error = first(db);
            if (!error.isEmpty())
                return error;
        }
        try {
            // Loading the keys inside the call means the file is read only when a database is
            // being created, and a failure to load also becomes the returned text.
            return then(db, LoadCipherKeys(CipherKeysIniPath()));
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
    };
}

TsysData::Seeder WithSampleData(TsysData::Seeder first)
{
    return SeedAfter(std::move(first), SeedSampleData);
}
