#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One profile of wdx_scm_xc; values are texts as the database renders them.
// The defaults are those of a new profile in the add dialog.
struct TProfile {
    QString xcID;
    QString parID = QStringLiteral("0"); // "0" for a main profile
    QString xcCode;
    QString xcName;
    QString length = QStringLiteral("6000");
    QString mizh = QStringLiteral("0");
    QString color;
    QString bihou = QStringLiteral("0");
    QString price = QStringLiteral("0");
    QString zcMin = QStringLiteral("0");
    QString fcSl = QStringLiteral("1");
    QString xcCate;
    QString chVal;

    bool IsAux() const { return !parID.isEmpty() && parID != QLatin1String("0"); }
    bool operator==(const TProfile&) const = default;
};

// A main profile and its auxiliary profiles.
struct TProfileGroup {
    TProfile main;
    QVector<TProfile> aux;
};

// The main profiles of a series ordered by category and code, each with its
// auxiliary profiles in stored order.
QVector<TProfileGroup> LoadSeriesProfiles(const QString& seriesId);
std::optional<TProfile> LoadProfile(const QString& profileId);
// The distinct codes used in a series.
QStringList SeriesCodes(const QString& seriesId);

// True when another profile already has the code where codes must differ:
// among the main profiles of the series, or among the auxiliary profiles of
// the same main profile (one auxiliary profile may serve several mains).
bool ProfileCodeTaken(const TProfile& profile, const QString& seriesId);
// Stores a new profile under the next free id; returns the id, empty on
// failure or when its code is taken.
QString InsertProfile(const TProfile& profile, const QString& seriesId);
// Main profiles keep zcMin 0 and their piece count; auxiliary ones store both.
bool UpdateProfile(const TProfile& profile);
bool DeleteProfile(const QString& profileId);

// A copy of one profile in its series, under an id above every existing one.
bool CopyProfile(const QString& profileId);
// Copies every profile of `fromSeries` into `toSeries` in one statement; the
// copied auxiliary profiles point to the copies of their main profiles.
bool CopySeriesProfiles(const QString& fromSeries, const QString& toSeries);
bool SetSeriesPrice(const QString& seriesId, const QString& price);
bool SetSeriesColor(const QString& seriesId, const QString& color);
// True when the statement ran, also when the series had no profiles.
bool DeleteSeriesProfiles(const QString& seriesId);

// What still refers to a profile, or to any profile of a series: the names of
// the material schemes and of the projects whose cut lists use it.
struct TProfileUses {
    QStringList schemes;
    QStringList projects;
    bool IsEmpty() const { return schemes.isEmpty() && projects.isEmpty(); }
};
TProfileUses ProfileUses(const QString& profileId);
TProfileUses SeriesProfileUses(const QString& seriesId);
