/*
 * Stores the design document read as input into an existing database, as a window of a project or
 * as a library entry, and prints the resulting ID. Both commands open --db only if the file
 * exists, and both re-encrypt the parsed design with SaveWinsXml under the deployed keys before
 * the data layer stores it. With --win, a window replaces that row of the project. Without it, a
 * new row is filed under the series of the first window, which must exist, as it must for a
 * library entry.
 */
#include "calc/NumberText.h"
#include "calc/WinStore.h"
#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "data/BLL.h"
#include "storage/AesCipher.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"

#include <QFileInfo>
#include <memory>

namespace {

// The existing database of --db: opening a missing file would create one.
std::unique_ptr<TCliDatabase> OpenExisting(const CliArgs& a)
{
    const QString path = a.required(QStringLiteral("db"));
    if (!QFileInfo(path).isFile())
        throw CliError(QStringLiteral("no database at %1").arg(path));
    return std::make_unique<TCliDatabase>(path, TDbAccess::ReadWrite);
}

// The series every stored window is filed under: the first window's.
QString SeriesOf(const TWins& wins)
{
    // An empty window list and a first window without a series end in the same error, so callers
    // may use front() afterwards.
    const QString xlID = wins.f_wins.empty() ? QString() : wins.f_wins.front()->f_XlID;
    if (xlID.isEmpty())
        throw CliError(QStringLiteral("the window names no profile series"));
    return xlID;
}

void RequireSeries(TCliDatabase& db, const QString& xlID)
{
    if (db.Query(QStringLiteral("SELECT cateID FROM wdx_scm_xclb WHERE cateID=:id"), {{QStringLiteral("id"), xlID}})
            .IsEmpty())
        throw CliError(QStringLiteral("there is no series %1").arg(xlID));
}

// The hardware set of window type `winID` as stored: saving it again
// without a set must not drop its hardware rows.
QString StoredHardwareSet(TCliDatabase& db, const QString& winID)
{
    // CmdSaveWindow has already checked that this window exists in the project, so row 0 is there.
    const TResultSet row = db.Query(QStringLiteral("SELECT winPath FROM wdx_dsgn_ProWins WHERE winID=:win"),
                                    {{QStringLiteral("win"), winID}});
    try {
        // winPath holds hex ciphertext under the design key; decrypting and parsing it gives the
        // earlier document, whose f_pjID is the set. A failure in either step becomes a CliError
        // that points to --set.
        return LoadWinsXml(AesDecryptHex(row.Value(0, 0), DeployedCipherKeys().designKey)).f_pjID;
    } catch (const std::exception& e) {
        throw CliError(QStringLiteral("the stored design of window %1 cannot be read to keep its hardware set (%2); "
                                      "name the set with --set")
                           .arg(winID, QString::fromStdString(e.what())));
    }
}

QString WholeCount(const CliArgs& a)
{
    const QString count = a.required(QStringLiteral("count")).trimmed();
    bool ok = false;
    // "3" passes; "0" fails on the value; "2.5" and "abc" fail because toLongLong leaves ok false.
    // The trimmed text, not the number, is returned, as the row stores the count as text.
    if (count.toLongLong(&ok) < 1 || !ok)
        throw CliError(QStringLiteral("--count is not a whole number of windows: %1").arg(count));
    return count;
}

} // namespace

int CmdSaveWindow(const QStringList& args)
{
    const CliArgs a(args);
    const std::unique_ptr<TCliDatabase> db = OpenExisting(a);
    const QString proID = a.required(QStringLiteral("project"));
    const QString code = a.required(QStringLiteral("code")).trimmed();
    const QString count = WholeCount(a);
    if (db->Query(QStringLiteral("SELECT proID FROM wdx_Project WHERE proID=:id"), {{QStringLiteral("id"), proID}})
            .IsEmpty())
        throw CliError(QStringLiteral("there is no project %1").arg(proID));
    const QString winID = a.value(QStringLiteral("win"));
    // A --win from another project is refused, since the query matches winID and proID together.
    if (a.has(QStringLiteral("win"))
        && db->Query(QStringLiteral("SELECT winID FROM wdx_dsgn_ProWins WHERE winID=:win AND proID=:pro"),
                     {{QStringLiteral("win"), winID}, {QStringLiteral("pro"), proID}})
               .IsEmpty())
        throw CliError(QStringLiteral("project %1 has no window %2").arg(proID, winID));

    TWins wins = LoadWinsXml(ReadDesignDocument());
    // The set comes from --set, else from the document, else (only when replacing a window) from
    // its stored row, so an update without a set keeps its hardware rows.
    if (a.has(QStringLiteral("set")))
        wins.f_pjID = a.value(QStringLiteral("set"));
    else if (a.has(QStringLiteral("win")) && wins.f_pjID.isEmpty())
        wins.f_pjID = StoredHardwareSet(*db, winID);
    TProjectWinRow row;
    row.proID = proID;
    row.winPath = SaveWinsXml(wins, DeployedCipherKeys());
    row.winCode = code;
    row.winCount = count;
    row.Width = GeneralNumberText(wins.f_width);
    row.Height = GeneralNumberText(wins.f_height);
    row.BeiZhu = a.value(QStringLiteral("remark")).trimmed();

    // An update fills no series fields in row; xlID, chjID and xlName are set only for a new row
    // below. A refused update keeps the earlier rows, and WriteRefusal appends the database's
    // reason.
    if (a.has(QStringLiteral("win"))) {
        if (!UpdateProjectWin(wins, row, winID))
            throw CliError(QStringLiteral("window %1 could not be saved; its previous rows are kept%2")
                               .arg(winID, db->WriteRefusal()));
        WriteLine(winID);
        return 0;
    }

    row.xlID = SeriesOf(wins);
    RequireSeries(*db, row.xlID);
    row.chjID = GetSeriesSupplierId(row.xlID);
    row.xlName = GetSeriesName(row.xlID);
    const QString newID = InsertProjectWin(wins, row, QStringLiteral("0"));
    if (newID.isEmpty())
        throw CliError(QStringLiteral("the window could not be stored in project %1%2").arg(proID, db->WriteRefusal()));
    WriteLine(newID);
    return 0;
}

int CmdLibraryAdd(const QStringList& args)
{
    const CliArgs a(args);
    const std::unique_ptr<TCliDatabase> db = OpenExisting(a);
    const QString name = a.required(QStringLiteral("name")).trimmed();
    if (name.isEmpty())
        throw CliError(QStringLiteral("--name is empty"));

    TWins wins = LoadWinsXml(ReadDesignDocument());
    // SeriesOf also ensures f_wins is not empty, which the front() below needs.
    const QString xlID = SeriesOf(wins);
    RequireSeries(*db, xlID);
    // The frame template the window was built from, as stored, so the
    // library can offer its parameters again.
    const QString wkID = wins.f_wins.front()->f_wkID;
    const TResultSet frame = db->Query(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=:id"),
                                       {{QStringLiteral("id"), wkID}});
    if (frame.IsEmpty())
        throw CliError(QStringLiteral("the window's frame template '%1' is not in the database").arg(wkID));

    const QString tkPath = SaveWinsXml(wins, DeployedCipherKeys());
    // The entry gets the frame template's GJPath as stored beside the re-encrypted design; an
    // empty ID means the insert was refused.
    const QString tkID = InsertLibraryWin(tkPath, frame.Value(0, 0), name, xlID);
    if (tkID.isEmpty())
        throw CliError(QStringLiteral("the window could not be stored in the library%1").arg(db->WriteRefusal()));
    WriteLine(tkID);
    return 0;
}
