/*
 * Writes and reads the profile cutting plan document, one element or closing tag per line.
 * ProfilePlanText puts the parameters and result totals on the CTPL root. It then writes the stock
 * (RLST), the pieces (ELST), the stock use (RUS) and one FPB per cutting pattern with its pieces.
 * ReadProfilePlan parses the text back, finding each list only by its position. ProfilePlanRow
 * gives a plan's utilisation rate and pattern count.
 */
#include "optimize/UnitFileOpt.h"

#include "optimize/PlanXml.h"
#include "storage/DocNumber.h"

namespace {

// Lines are separated by CR LF, and one also follows the last line: the lines a, b and c give
// "a\r\nb\r\nc\r\n".
const QString kLineEnd = QStringLiteral("\r\n");

QString Int(int value)
{
    return QString::number(value);
}

} // namespace

QString ProfilePlanText(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm, const TD1Result& rst)
{
    QStringList lines;
    lines << kPlanDeclaration;
    // Priority is always written as 1 and is never read back. UtiRate is stored as the text it
    // already is and read back unconverted.
    lines << XmlTag(QStringLiteral("CTPL"),
                    {XmlAttr(QStringLiteral("BladeWidth"), FormatDocReal(prm.BladeWidth)),
                     XmlAttr(QStringLiteral("Priority"), QStringLiteral("1")),
                     XmlAttr(QStringLiteral("MaxCutCate"), Int(prm.MaxCutCate)),
                     XmlAttr(QStringLiteral("BS"), Int(prm.BinSize)),
                     XmlAttr(QStringLiteral("eleLength"), FormatDocReal(rst.eleLength)),
                     XmlAttr(QStringLiteral("eleCount"), Int(rst.eleCount)),
                     XmlAttr(QStringLiteral("CutLength"), FormatDocReal(rst.CutLength)),
                     XmlAttr(QStringLiteral("CutCount"), Int(rst.CutCount)),
                     XmlAttr(QStringLiteral("rawUseLength"), FormatDocReal(rst.rawUseLength)),
                     XmlAttr(QStringLiteral("rawUseCount"), Int(rst.rawUseCount)),
                     XmlAttr(QStringLiteral("UtiRate"), rst.UtiRate)},
                    QStringLiteral(">"));
    lines << QStringLiteral("<RLST>");
    // Each stock entry carries only its length and count here, with no width or price.
    for (const TD1Raw& r : rawArr)
        lines << XmlTag(QStringLiteral("RW"),
                        {XmlAttr(QStringLiteral("XH"), Int(r.XH)), XmlAttr(QStringLiteral("RN"), r.Name),
                         XmlAttr(QStringLiteral("DM"), r.Demo), XmlAttr(QStringLiteral("RL"), FormatDocReal(r.Length)),
                         XmlAttr(QStringLiteral("RC"), Int(r.Count)), XmlAttr(QStringLiteral("DBID"), r.DbID)},
                        QStringLiteral("/>"));
    lines << QStringLiteral("</RLST>") << QStringLiteral("<ELST>");
    for (const TD1Ele& e : eleArr)
        lines << XmlTag(QStringLiteral("ELE"),
                        {XmlAttr(QStringLiteral("XH"), Int(e.XH)), XmlAttr(QStringLiteral("EN"), e.Name),
                         XmlAttr(QStringLiteral("DM"), e.Demo), XmlAttr(QStringLiteral("EL"), FormatDocReal(e.Length)),
                         XmlAttr(QStringLiteral("EC"), Int(e.Count))},
                        QStringLiteral("/>"));
    lines << QStringLiteral("</ELST>") << QStringLiteral("<RUS>");
    // Stock use in result order; the reader takes RUS as child 2 and, unlike the stock and piece
    // lists, keeps the stored XH.
    for (const TD1RawUse& u : rst.RawUseList)
        lines << XmlTag(QStringLiteral("RU"),
                        {XmlAttr(QStringLiteral("XH"), Int(u.XH)), XmlAttr(QStringLiteral("RN"), u.Name),
                         XmlAttr(QStringLiteral("DM"), u.Demo), XmlAttr(QStringLiteral("RL"), FormatDocReal(u.Length)),
                         XmlAttr(QStringLiteral("UC"), Int(u.UseCount))},
                        QStringLiteral("/>"));
    lines << QStringLiteral("</RUS>") << QStringLiteral("<FYS>");
    // One pattern per FPB; the reader takes FYS as child 3 and each FPB's child 0 as its pieces.
    for (const TD1Gene& g : rst.GeneArr) {
        lines << XmlTag(QStringLiteral("FPB"),
                        {XmlAttr(QStringLiteral("RI"), Int(g.rawIndex)), XmlAttr(QStringLiteral("RN"), g.RawName),
                         XmlAttr(QStringLiteral("RL"), FormatDocReal(g.rawLength)),
                         XmlAttr(QStringLiteral("RC"), Int(g.UseCount)), XmlAttr(QStringLiteral("DBID"), g.RawDbID),
                         XmlAttr(QStringLiteral("UL"), FormatDocReal(g.UseLength))},
                        QStringLiteral(">"));
        lines << QStringLiteral("<ELS>");
        for (const TD1Pot& p : g.PotArr)
            lines << XmlTag(QStringLiteral("EL"),
                            {XmlAttr(QStringLiteral("EI"), Int(p.eIndex)),
                             XmlAttr(QStringLiteral("EL"), FormatDocReal(p.Length))},
                            QStringLiteral("/>"));
        lines << QStringLiteral("</ELS>") << QStringLiteral("</FPB>");
    }
    lines << QStringLiteral("</FYS>") << QStringLiteral("</CTPL>");
    // The trailing line end is added after the join, so the text ends with CR LF.
    return lines.join(kLineEnd) + kLineEnd;
}

bool ReadProfilePlan(const QString& text, TD1RawArr& rawArr, TD1EleArr& eleArr, TD1Prm& prm, TD1Result& rst)
{
    TXmlNode root;
    // A failed parse or a root other than CTPL returns false and leaves every output as it was.
    if (!ParseXml(text, root) || root.name != QLatin1String("CTPL"))
        return false;

    // Unlike the glass reader, every root value is assigned, so a missing attribute becomes 0 (an
    // empty text for UtiRate) and overwrites the caller's value.
    prm.BladeWidth = root.Real(QStringLiteral("BladeWidth"));
    prm.BinSize = root.Integer(QStringLiteral("BS"));
    prm.MaxCutCate = root.Integer(QStringLiteral("MaxCutCate"));
    rst.eleLength = root.Real(QStringLiteral("eleLength"));
    rst.eleCount = root.Integer(QStringLiteral("eleCount"));
    rst.CutLength = root.Real(QStringLiteral("CutLength"));
    rst.CutCount = root.Integer(QStringLiteral("CutCount"));
    rst.rawUseLength = root.Real(QStringLiteral("rawUseLength"));
    rst.rawUseCount = root.Integer(QStringLiteral("rawUseCount"));
    rst.UtiRate = root.Text(QStringLiteral("UtiRate"));

    // Serial numbers are given anew by position; the stored ones are not read.
    int position = 0;
    // Stock entries are appended, not put in place of rawArr's contents, with serials restarting
    // at 1 by position.
    for (const TXmlNode& n : root.Child(0).children)
        rawArr.append({++position, n.Text(QStringLiteral("RN")), n.Text(QStringLiteral("DM")),
                       n.Real(QStringLiteral("RL")), n.Integer(QStringLiteral("RC")), n.Text(QStringLiteral("DBID"))});
    position = 0;
    // Pieces are likewise appended to eleArr, with serials by position.
    for (const TXmlNode& n : root.Child(1).children)
        eleArr.append({++position, n.Text(QStringLiteral("EN")), n.Text(QStringLiteral("DM")),
                       n.Real(QStringLiteral("EL")), n.Integer(QStringLiteral("EC"))});
    // The stock use list and the patterns replace whatever the caller's result held.
    rst.RawUseList.clear();
    for (const TXmlNode& n : root.Child(2).children)
        rst.RawUseList.append({n.Integer(QStringLiteral("XH")), n.Text(QStringLiteral("RN")),
                               n.Text(QStringLiteral("DM")), n.Real(QStringLiteral("RL")),
                               n.Integer(QStringLiteral("UC"))});
    rst.GeneArr.clear();
    for (const TXmlNode& n : root.Child(3).children) {
        // The braces fill TD1Gene in its declaration order, so the attributes listed here must
        // follow that order; PotArr starts empty for the loop below.
        TD1Gene g{n.Integer(QStringLiteral("RI")), n.Real(QStringLiteral("RL")), n.Text(QStringLiteral("RN")),
                  n.Text(QStringLiteral("DBID")), n.Real(QStringLiteral("UL")), n.Integer(QStringLiteral("RC")), {}};
        for (const TXmlNode& p : n.Child(0).children)
            g.PotArr.append({p.Integer(QStringLiteral("EI")), p.Real(QStringLiteral("EL"))});
        rst.GeneArr.append(g);
    }
    return true;
}

TPlanRow ProfilePlanRow(const TD1Result& rst)
{
    // The stored text gives the rate directly, so "96.4" gives 96.4; text that is not a number
    // gives 0.
    return {rst.UtiRate.toDouble(), int(rst.GeneArr.size())};
}
