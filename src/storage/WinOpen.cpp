/*
 * Turns a deciphered design document into a composite window. It parses the text into an element
 * tree, then builds the model from the top: design, rectangles, coupling bars and windows, then
 * their bars, regions and sash groups. Each Read function takes one element and returns a model
 * value. Children are fetched by position with Child(n) and attributes by name with Real, Integer
 * and Text. Windows are filled through their own adding methods. The finished composite passes
 * CheckWinsDocument before it is returned, so a refused document never leaves this file.
 */
#include "storage/WinOpen.h"

#include "storage/DocumentError.h"
#include "storage/WinDocCheck.h"
#include "storage/WinNames.h"
#include "storage/XmlElementTree.h"

namespace {

// Reads the nine geometry attributes in the order the writer's Geometry stores them. IsHas is
// decided by the caller, because bar edges and outline lines spell it differently.
TLine ReadLine(const TXmlElement& e, bool isHas)
{
    TLine line;
    line.Arc.H = e.Real(u"H");
    line.Arc.R = e.Real(u"R");
    line.Arc.A = e.Real(u"A");
    line.Arc.O = {e.Real(u"Ox"), e.Real(u"Oy")};
    line.P1 = {e.Real(u"px"), e.Real(u"py")};
    line.P2 = {e.Real(u"ex"), e.Real(u"ey")};
    line.IsHas = isHas;
    return line;
}

// Bar edges store IsHas as "1" or "0", and only "1" counts as true.
TLine ReadEdge(const TXmlElement& e) { return ReadLine(e, e.Text(u"IsHas") == QLatin1String("1")); }

// Region and sash outlines are always read as real sides; only the frame
// outline keeps its closing lines.
TRegion ReadLines(const TXmlElement& parent, bool keepIsHas)
{
    TRegion lines;
    for (const TXmlElement& e : parent.Children)
        lines.append(ReadLine(e, !keepIsHas || e.Text(u"IsHas") == QLatin1String("true")));
    return lines;
}

TJoinType ReadJoin(const TXmlElement& e, QStringView name)
{
    const QString text = e.Text(name);
    const std::optional<TJoinType> join = JoinTypeFromName(text);
    // Joints are read strictly. An unknown name throws, and the message names the element, the
    // attribute and the text found.
    if (!join)
        throw DocumentError(QStringLiteral("<%1> %2 is not a joint name: \"%3\"").arg(e.Name, name.toString(), text));
    return *join;
}

// RIndex, profile and edges: what every bar stores.
TBar ReadBarBody(const TXmlElement& e)
{
    TBar bar;
    bar.RIndex = e.Integer(u"RIndex");
    // The bar's first child holds the profile (width Dk, id dbId); the second holds exactly the
    // two edges L1 and L2, in that order.
    const TXmlElement& cl = e.Child(0);
    bar.XC = TXC{cl.Real(u"Dk"), cl.Text(u"dbId")};
    const TXmlElement& edges = e.Child(1);
    bar.L1 = ReadEdge(edges.Child(0));
    bar.L2 = ReadEdge(edges.Child(1));
    return bar;
}

TBar ReadBar(const TXmlElement& e)
{
    TBar bar = ReadBarBody(e);
    bar.isFT = e.Text(u"IsFt") == QLatin1String("1");
    bar.CutType = {ReadJoin(e, u"LJoin"), ReadJoin(e, u"RJoin")};
    return bar;
}

TBar ReadCouplingBar(const TXmlElement& e)
{
    TBar bar = ReadBarBody(e);
    bar.isFT = true;
    bar.CutType = {JCK, JCK};
    return bar;
}

TBarArr ReadBars(const TXmlElement& parent)
{
    TBarArr bars;
    for (const TXmlElement& e : parent.Children)
        bars.append(ReadBar(e));
    return bars;
}

TXC ReadScreenProfile(const TXmlElement& e) { return TXC{e.Real(u"width"), e.Text(u"dbId")}; }

TMB ReadMuntin(const TXmlElement& e)
{
    TMB mb;
    mb.LayType = e.Integer(u"LayType");
    mb.Count = e.Integer(u"Count");
    mb.P1 = {e.Real(u"x1"), e.Real(u"y1")};
    mb.P2 = {e.Real(u"x2"), e.Real(u"y2")};
    mb.XC = TXC{e.Real(u"DWidth"), e.Text(u"DbID")};
    return mb;
}

TShan ReadSash(const TXmlElement& e)
{
    TShan sash;
    sash.OpenDir = e.Text(u"OpenDir");
    sash.SK = ReadBars(e.Child(0));
    sash.ST = ReadBars(e.Child(1));
    sash.YT = ReadBars(e.Child(2));
    const TXmlElement& mbs = e.Child(3);
    // An empty mbs element leaves MB empty. Otherwise only the first mb child is read.
    if (!mbs.Children.empty())
        sash.MB = {ReadMuntin(mbs.Children.front())};
    sash.Region = ReadLines(e.Child(4), false);
    return sash;
}

WdxShan ReadGroup(const TXmlElement& e)
{
    WdxShan group;
    group.RIndex = e.Integer(u"rIndex");
    const QString code = e.Text(u"shanType");
    const std::optional<TShanType> type = ShanTypeFromCode(code);
    if (!type)
        throw DocumentError(QStringLiteral("<%1> shanType is not a sash kind code: \"%2\"").arg(e.Name, code));
    group.ShuX = TShuX{*type, e.Real(u"AvgDv")};
    const TXmlElement& screen = e.Child(0);
    group.ShaShan = TShSh{ReadScreenProfile(screen.Child(0)), ReadScreenProfile(screen.Child(1)),
                          ReadScreenProfile(screen.Child(2)), ReadScreenProfile(screen.Child(3))};
    for (const TXmlElement& sash : e.Child(1).Children)
        group.Shans.append(ReadSash(sash));
    for (const TXmlElement& bl : e.Child(2).Children)
        group.FaBl.append(TFaBoli{bl.Text(u"ID"), bl.Text(u"BH"), bl.Text(u"cateID"), {}});
    return group;
}

TInsertType ReadInsert(const TXmlElement& e, QStringView name)
{
    // Unlike joints and sash codes, an unknown or missing insert name does not throw; it quietly
    // falls back to D45.
    return InsertTypeFromName(e.Text(name)).value_or(D45);
}

TWindoor ReadWindow(const TXmlElement& e)
{
    TWindoor win;
    win.f_W = e.Real(u"Width");
    win.f_H = e.Real(u"Height");
    win.f_XlID = e.Text(u"SerID");
    win.f_Index = e.Integer(u"RIndex");
    win.f_KIns = ReadInsert(e, u"KIns");
    win.f_TIns = ReadInsert(e, u"TIns");
    win.f_SIns = ReadInsert(e, u"SIns");
    win.f_YTIns = ReadInsert(e, u"YTIns");
    win.f_wkID = e.Text(u"wkID");
    // The window's children are read by position: wk, ts, fgs, wdxShans, then oldReg as the fifth
    // child.
    for (const TXmlElement& bar : e.Child(0).Children)
        win.AddWK(ReadBar(bar));
    for (const TXmlElement& bar : e.Child(1).Children)
        win.TingAdd2(ReadBar(bar));
    for (const TXmlElement& fg : e.Child(2).Children)
        win.AddFengeQU(ReadLines(fg, false));
    for (const TXmlElement& group : e.Child(3).Children)
        win.InsertShan(ReadGroup(group));
    win.f_OldReg = ReadLines(e.Child(4), true);
    return win;
}

} // namespace

TWins LoadWinsXml(const QString& text)
{
    // Trailing characters of code 0 are cut before parsing. For example, "…</design>" followed by
    // three NULs parses as if it ended at the closing tag.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QChar(u'\0'))
        --end;
    const TXmlElement root = ParseXmlElements(text.left(end));

    TWins wins;
    wins.f_endX = root.Real(u"EndX");
    wins.f_endY = root.Real(u"EndY");
    wins.f_width = root.Real(u"Width");
    wins.f_height = root.Real(u"Height");
    wins.f_pjID = root.Text(u"PjID");
    for (const TXmlElement& rct : root.Child(0).Children)
        wins.Add({rct.Text(u"IsFlag") == QLatin1String("1"), rct.Real(u"px"), rct.Real(u"py"), rct.Real(u"ex"), rct.Real(u"ey")});
    const TXmlElement& pjl = root.Child(1);
    // SetPJLLen sizes the array first, because the loop below assigns by index and needs every
    // slot to exist.
    wins.SetPJLLen(int(pjl.Children.size()));
    for (std::size_t i = 0; i < pjl.Children.size(); ++i)
        wins.f_PJL[qsizetype(i)] = ReadCouplingBar(pjl.Children[i]);
    for (const TXmlElement& win : root.Child(2).Children)
        wins.AddWin(ReadWindow(win));
    // The check runs only after the whole model is built, so a document is refused as a whole and
    // nothing partial is returned.
    CheckWinsDocument(wins);
    return wins;
}
