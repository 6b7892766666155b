/*
 * Writes and reads the glass cutting plan document. GlassPlanText puts the cutting parameters on a
 * CTPL root, then the stock sheets (RLST), the panes (ELST) and the layouts (FYS), one FPB per
 * layout with its placed panes and rectangles. ReadGlassPlan parses that text back and finds each
 * list only by its position among the children, so the writer's order must be kept. GlassPlanRow
 * gives a plan's utilisation rate and layout count. Numeric attributes missing from a list entry
 * read as 0; root parameters that are missing keep the caller's values.
 */
#include "optimize/UnitFileOpt.h"

#include "optimize/D2Select.h"
#include "optimize/OptFormat.h"
#include "optimize/PlanXml.h"
#include "storage/DocNumber.h"

#include <cmath>

namespace {

QString Int(int value)
{
    // Plain digits regardless of locale, as the reader's toInt expects.
    return QString::number(value);
}

// The digit of an enumeration written as 1, 2 or 3; other values leave `field` as it is.
template <class Enum>
void ReadDigit(const TXmlNode& node, const QString& attribute, Enum& field)
{
    // Any other text, a missing attribute included, leaves the caller's value, so a stored value
    // never becomes an enumeration value outside 1..3.
    const QString digit = node.Text(attribute);
    if (digit == QLatin1String("1") || digit == QLatin1String("2") || digit == QLatin1String("3"))
        field = Enum(digit.toInt());
}

void ReadInteger(const TXmlNode& node, const QString& attribute, int& field)
{
    // Guarded by Has, so a missing parameter keeps the caller's value instead of becoming 0.
    if (node.Has(attribute))
        field = node.Integer(attribute);
}

QString LayoutText(const TD2RGene& g)
{
    // Opens a layout with the data of its stock sheet. The closing ">" leaves the element open for
    // the ELS and RCTLST children, which are closed after them.
    QString text = XmlTag(QStringLiteral("FPB"),
                          {XmlAttr(QStringLiteral("RI"), Int(g.RawIndex)), XmlAttr(QStringLiteral("RN"), g.RawName),
                           XmlAttr(QStringLiteral("RL"), FormatDocReal(g.RawLength)),
                           XmlAttr(QStringLiteral("RW"), FormatDocReal(g.RawWidth)),
                           XmlAttr(QStringLiteral("RC"), Int(g.RawCount)),
                           XmlAttr(QStringLiteral("EA"), FormatDocReal(g.EleArea)),
                           XmlAttr(QStringLiteral("MB"), FormatDocReal(g.maxBin)),
                           XmlAttr(QStringLiteral("DBID"), g.RawDbID),
                           XmlAttr(QStringLiteral("PRC"), FormatDocReal(g.RawPrice))},
                          QStringLiteral(">"));
    // Placed panes in list order; ReadGlassPlan reads child 0 of an FPB as this list.
    text += QLatin1String("<ELS>");
    for (const TRectEle& e : g.EleList)
        text += XmlTag(QStringLiteral("EL"),
                       {XmlAttr(QStringLiteral("EI"), Int(e.eIndex)), XmlAttr(QStringLiteral("XH"), Int(e.XH)),
                        XmlAttr(QStringLiteral("EN"), e.Name), XmlAttr(QStringLiteral("DM"), e.Demo),
                        XmlAttr(QStringLiteral("PX"), FormatDocReal(e.px)), XmlAttr(QStringLiteral("PY"), FormatDocReal(e.py)),
                        XmlAttr(QStringLiteral("EL"), FormatDocReal(e.Length)),
                        XmlAttr(QStringLiteral("EW"), FormatDocReal(e.Width))},
                       QStringLiteral("/>"));
    // Rectangle sides keep one decimal, so a width of 12.26 is stored as 12.3 and reads back as
    // 12.3. Positions keep FormatDocReal's form.
    text += QLatin1String("</ELS><RCTLST>");
    for (const TRectR& r : g.RectArr)
        text += XmlTag(QStringLiteral("RCT"),
                       {XmlAttr(QStringLiteral("PX"), FormatDocReal(r.px)), XmlAttr(QStringLiteral("PY"), FormatDocReal(r.py)),
                        XmlAttr(QStringLiteral("RL"), FormatDecimals(r.Length, 1)),
                        XmlAttr(QStringLiteral("RW"), FormatDecimals(r.Width, 1))},
                       QStringLiteral(" />"));
    text += QLatin1String("</RCTLST></FPB>");
    return text;
}

} // namespace

QString GlassPlanText(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                      const TD2RSchame& schame)
{
    QString text = kPlanDeclaration;
    // The root carries the cutting parameters. Enumerations are written as their integer values,
    // which ReadDigit takes back only when they are 1, 2 or 3.
    text += XmlTag(QStringLiteral("CTPL"),
                   {XmlAttr(QStringLiteral("BladeWidth"), FormatDocReal(prm.BladeWidth)),
                    XmlAttr(QStringLiteral("Priority"), Int(int(prm.Priority))),
                    XmlAttr(QStringLiteral("FirstCut"), Int(int(prm.FirstCut))),
                    XmlAttr(QStringLiteral("LayStyle"), Int(int(prm.LayStyle))),
                    XmlAttr(QStringLiteral("EdgL"), Int(prm.Edg.Left)), XmlAttr(QStringLiteral("EdgR"), Int(prm.Edg.Right)),
                    XmlAttr(QStringLiteral("EdgT"), Int(prm.Edg.Top)), XmlAttr(QStringLiteral("EdgB"), Int(prm.Edg.Bottom)),
                    XmlAttr(QStringLiteral("BinL"), Int(prm.Bin.Length)), XmlAttr(QStringLiteral("BinW"), Int(prm.Bin.Width)),
                    XmlAttr(QStringLiteral("wucha"), Int(prm.wucha))},
                   QStringLiteral(">"));
    // Stock sheets first: the reader takes child 0 as the sheets, child 1 as the panes and child 2
    // as the layouts.
    text += QLatin1String("<RLST>");
    for (const TD2RRaw& r : rawArr)
        text += XmlTag(QStringLiteral("RW"),
                       {XmlAttr(QStringLiteral("XH"), Int(r.XH)), XmlAttr(QStringLiteral("RN"), r.Name),
                        XmlAttr(QStringLiteral("DM"), r.Demo), XmlAttr(QStringLiteral("RL"), FormatDocReal(r.Length)),
                        XmlAttr(QStringLiteral("RW"), FormatDocReal(r.Width)), XmlAttr(QStringLiteral("RC"), Int(r.Count)),
                        XmlAttr(QStringLiteral("PRC"), FormatDocReal(r.Price)), XmlAttr(QStringLiteral("PRI"), Int(r.Prio)),
                        XmlAttr(QStringLiteral("DBID"), r.DbID)},
                       QStringLiteral("/>"));
    text += QLatin1String("</RLST><ELST>");
    for (const TD2REle& e : eleArr)
        text += XmlTag(QStringLiteral("ELE"),
                       {XmlAttr(QStringLiteral("XH"), Int(e.XH)), XmlAttr(QStringLiteral("EN"), e.Name),
                        XmlAttr(QStringLiteral("DM"), e.Demo), XmlAttr(QStringLiteral("EL"), FormatDocReal(e.Length)),
                        XmlAttr(QStringLiteral("EW"), FormatDocReal(e.Width)), XmlAttr(QStringLiteral("EC"), Int(e.Count)),
                        XmlAttr(QStringLiteral("XZ"), Int(e.Rotation))},
                       QStringLiteral("/>"));
    text += QLatin1String("</ELST><FYS>");
    // Layouts in plan order, each with its own nested lists.
    for (const TD2RGene& g : schame)
        text += LayoutText(g);
    text += QLatin1String("</FYS></CTPL>");
    return text;
}

bool ReadGlassPlan(const QString& text, TD2RRawArr& rawArr, TD2REleArr& eleArr, TD2RPrm& prm, TD2RSchame& schame)
{
    TXmlNode root;
    // A failed parse or a root other than CTPL returns false before any output is touched.
    if (!ParseXml(text, root) || root.name != QLatin1String("CTPL"))
        return false;

    // BladeWidth keeps the caller's value when absent, as do the other root parameters below.
    if (root.Has(QStringLiteral("BladeWidth")))
        prm.BladeWidth = root.Real(QStringLiteral("BladeWidth"));
    ReadDigit(root, QStringLiteral("Priority"), prm.Priority);
    ReadDigit(root, QStringLiteral("FirstCut"), prm.FirstCut);
    ReadDigit(root, QStringLiteral("LayStyle"), prm.LayStyle);
    ReadInteger(root, QStringLiteral("EdgL"), prm.Edg.Left);
    ReadInteger(root, QStringLiteral("EdgR"), prm.Edg.Right);
    ReadInteger(root, QStringLiteral("EdgT"), prm.Edg.Top);
    ReadInteger(root, QStringLiteral("EdgB"), prm.Edg.Bottom);
    ReadInteger(root, QStringLiteral("BinL"), prm.Bin.Length);
    ReadInteger(root, QStringLiteral("BinW"), prm.Bin.Width);
    ReadInteger(root, QStringLiteral("wucha"), prm.wucha);

    // Serial numbers are given anew by position; the stored ones are not read.
    int position = 0;
    // A document without this child yields Child's empty node, so a missing list reads as no
    // entries rather than as an error.
    for (const TXmlNode& n : root.Child(0).children) {
        TD2RRaw r;
        // The third RW element gets XH 3, whatever XH it was stored with; the sheets are appended
        // to rawArr, not put in its place.
        r.XH = ++position;
        r.Prio = n.Integer(QStringLiteral("PRI"));
        r.Name = n.Text(QStringLiteral("RN"));
        r.Demo = n.Text(QStringLiteral("DM"));
        r.Length = n.Real(QStringLiteral("RL"));
        r.Width = n.Real(QStringLiteral("RW"));
        r.Count = n.Integer(QStringLiteral("RC"));
        r.Price = n.Real(QStringLiteral("PRC"));
        r.DbID = n.Text(QStringLiteral("DBID"));
        rawArr.append(r);
    }
    position = 0;
    // Pane serials likewise restart at 1 and are appended to eleArr.
    for (const TXmlNode& n : root.Child(1).children)
        eleArr.append({++position, n.Text(QStringLiteral("EN")), n.Text(QStringLiteral("DM")),
                       n.Real(QStringLiteral("EL")), n.Real(QStringLiteral("EW")), n.Integer(QStringLiteral("EC")),
                       n.Integer(QStringLiteral("XZ"))});
    // Unlike the two lists above, the layouts replace whatever the caller's plan held.
    schame.clear();
    for (const TXmlNode& n : root.Child(2).children) {
        TD2RGene g;
        g.RawIndex = n.Integer(QStringLiteral("RI"));
        g.RawName = n.Text(QStringLiteral("RN"));
        g.RawPrice = n.Real(QStringLiteral("PRC"));
        g.RawDbID = n.Text(QStringLiteral("DBID"));
        g.RawLength = n.Real(QStringLiteral("RL"));
        g.RawWidth = n.Real(QStringLiteral("RW"));
        g.RawCount = n.Integer(QStringLiteral("RC"));
        g.EleArea = n.Real(QStringLiteral("EA"));
        g.maxBin = n.Real(QStringLiteral("MB"));
        // Within an FPB, child 0 is the ELS list and child 1 the RCTLST list, in the order
        // LayoutText writes them.
        for (const TXmlNode& e : n.Child(0).children)
            g.EleList.append({e.Integer(QStringLiteral("EI")), e.Integer(QStringLiteral("XH")),
                              e.Text(QStringLiteral("EN")), e.Text(QStringLiteral("DM")), e.Real(QStringLiteral("PX")),
                              e.Real(QStringLiteral("PY")), e.Real(QStringLiteral("EL")), e.Real(QStringLiteral("EW"))});
        for (const TXmlNode& r : n.Child(1).children)
            g.RectArr.append({r.Real(QStringLiteral("PX")), r.Real(QStringLiteral("PY")), r.Real(QStringLiteral("RL")),
                              r.Real(QStringLiteral("RW"))});
        schame.append(g);
    }
    // Only the parse and the root name decide the result; missing lists or unreadable numbers
    // still give true.
    return true;
}

TPlanRow GlassPlanRow(const TD2RSchame& schame)
{
    // Areas beyond the double range give no rate; 0 rather than NaN or INF.
    const double uti = ScoreD2(schame).uti * 100;
    // The rate is rounded to two decimals through its text: uti 0.964321 gives 96.4321, then
    // "96.43", then 96.43.
    return {std::isfinite(uti) ? FormatDecimals(uti, 2).toDouble() : 0, int(schame.size())};
}
