#include "design/FrameTemplateSeed.h"

#include "design/FrameTemplate.h"
#include "storage/CipherError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

struct TBuiltinTemplate {
    int cateID;
    QString name;
    TRegion lines;
};

// Outlines in template units, the larger extent 0 … 30, each starting with
// its left side running down and going round counter-clockwise on screen,
// as the designer asks its users to draw.
TRegion Polygon(const QVector<TPointF>& corners)
{
    TRegion lines;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const TPointF a = corners[i];
        const TPointF b = corners[(i + 1) % corners.size()];
        lines.append(MakeLine(a.X, a.Y, b.X, b.Y));
    }
    return lines;
}

// A rectangle 0 … 30 wide whose sides rise to `spring` and whose top is an
// arc over the whole width rising by `rise` above the spring line.
TRegion Arched(double spring, double rise)
{
    TRegion lines = Polygon({{0, spring}, {0, 30}, {30, 30}, {30, spring}});
    lines.last() = MakeArcLine({30, spring}, {0, spring}, rise, true);
    return lines;
}

// Groups: 1 四边形, 2 圆弧窗, 3 三角形, 4 多边形.
QVector<TBuiltinTemplate> BuiltinTemplates()
{
    return {
        {1, QStringLiteral("矩形"), Polygon({{0, 0}, {0, 30}, {30, 30}, {30, 0}})},
        {1, QStringLiteral("斜顶梯形"), Polygon({{0, 10}, {0, 30}, {30, 30}, {30, 0}})},
        {2, QStringLiteral("半圆拱顶"), Arched(15, 15)},
        {2, QStringLiteral("弓形拱顶"), Arched(8, 6)},
        {3, QStringLiteral("三角形"), Polygon({{15, 0}, {0, 30}, {30, 30}})},
        {3, QStringLiteral("直角三角形"), Polygon({{0, 0}, {0, 30}, {30, 30}})},
        {4, QStringLiteral("人字顶五边形"), Polygon({{0, 12}, {0, 30}, {30, 30}, {30, 12}, {15, 0}})},
        {4, QStringLiteral("八边形"),
         Polygon({{0, 9}, {0, 21}, {9, 30}, {21, 30}, {30, 21}, {30, 9}, {21, 0}, {9, 0}})},
    };
}

} // namespace

QString SeedBuiltinFrameTemplates(QSqlDatabase& db, const CipherKeys& keys)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO wdx_dsgn_Tkdy(gjPath,GJName,cateID) VALUES(:gjPath,:GJName,:cateID)")))
        return q.lastError().text();
    for (const TBuiltinTemplate& t : BuiltinTemplates()) {
        q.bindValue(QStringLiteral(":gjPath"), EncryptFrameTemplate(FrameTemplateXml(TFrame(t.lines)), keys));
        q.bindValue(QStringLiteral(":GJName"), t.name);
        q.bindValue(QStringLiteral(":cateID"), t.cateID);
        if (!q.exec())
            return q.lastError().text() + QStringLiteral(" (frame template ") + t.name + u')';
    }
    return {};
}

bool MatchesBuiltinFrameTemplate(int cateID, const QString& name, const QString& document)
{
    const QVector<TBuiltinTemplate> builtins = BuiltinTemplates();
    return std::any_of(builtins.begin(), builtins.end(), [&](const TBuiltinTemplate& t) {
        return t.cateID == cateID && t.name == name && FrameTemplateXml(TFrame(t.lines)) == document;
    });
}

TsysData::Seeder BuiltinFrameTemplateSeeder()
{
    return [](QSqlDatabase& db) {
        try {
            return SeedBuiltinFrameTemplates(db, LoadCipherKeys(CipherKeysIniPath()));
        } catch (const CipherError& e) {
            return QString::fromStdString(e.what());
        }
    };
}
