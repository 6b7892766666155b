/*
 * Serialises a composite window into the design document text, and can then encipher it.
 * TDocWriter appends everything to one QString. Put adds raw markup; Attr adds an escaped
 * attribute with its leading blank; Real, Enum, Integer and Flag format values through Attr and
 * refuse what the reader could not read back. The element methods nest the way the document does:
 * Design calls Bars and Window, Window calls Lines and Group, Group calls Sash. Each writes its
 * attributes before its first child, since no attribute can follow the closing ">". WinsToXml
 * validates the composite before writing, and SaveWinsXml enciphers that text.
 */
#include "storage/WinSave.h"

#include "storage/AesCipher.h"
#include "storage/DocNumber.h"
#include "storage/DocumentError.h"
#include "storage/WinDocCheck.h"
#include "storage/WinNames.h"
#include "storage/XmlElementTree.h"

#include <cmath>
#include <optional>

// Attribute order and spacing follow the stored format exactly, so that a
// document written here is identical to one written by any other copy of
// the system: every attribute is preceded by one blank; the start tags of
// design, bar and win end with " >"; rct, cl, L, line and bl close with
// " />", mb with "/>"; CL has an explicit end tag.

namespace {

class TDocWriter {
public:
    QString Text() const { return m_text; }

    void Put(QStringView raw) { m_text += raw; }
    // Opens only attribute-less start tags; elements with attributes are started with Put and
    // closed with " >", ">" or a self-closing end.
    void Open(QStringView tag)
    {
        m_text += u'<';
        m_text += tag;
        m_text += u'>';
    }
    void Close(QStringView tag)
    {
        m_text += u"</";
        m_text += tag;
        m_text += u'>';
    }
    // Only the value is escaped. The name goes in as it is, which works because every name passed
    // here is a literal attribute name.
    void Attr(QStringView name, const QString& value)
    {
        m_text += u' ';
        m_text += name;
        m_text += u"=\"";
        m_text += XmlEscape(value);
        m_text += u'"';
    }
    void Real(QStringView name, double value)
    {
        // The reader takes finite numbers only.
        if (!std::isfinite(value))
            throw DocumentError(QStringLiteral("%1 %2 cannot be stored").arg(name.toString(), FormatDocReal(value)));
        Attr(name, FormatDocReal(value));
    }
    // An enumeration holding a value outside its table would be written as a
    // number the reader refuses or reads as something else.
    template <typename T>
    void Enum(QStringView name, const QString& text, std::optional<T> (*read)(QStringView))
    {
        // This is a round-trip check. For example, a join holding a stray 7 is named "7";
        // JoinTypeFromName("7") gives nullopt, so the writer throws before writing the attribute.
        if (!read(text))
            throw DocumentError(QStringLiteral("%1 %2 is not a stored value").arg(name.toString(), text));
        Attr(name, text);
    }
    void Integer(QStringView name, int value) { Attr(name, QString::number(value)); }
    // The reader treats only "1" as true for these flags, so they must never be written as "true".
    void Flag(QStringView name, bool value) { Attr(name, value ? QStringLiteral("1") : QStringLiteral("0")); }

    // H, R, A, Ox, Oy, px, py, ex, ey of a line.
    void Geometry(const TLine& line)
    {
        Real(u"H", line.Arc.H);
        Real(u"R", line.Arc.R);
        Real(u"A", line.Arc.A);
        Real(u"Ox", line.Arc.O.X);
        Real(u"Oy", line.Arc.O.Y);
        Real(u"px", line.P1.X);
        Real(u"py", line.P1.Y);
        Real(u"ex", line.P2.X);
        Real(u"ey", line.P2.Y);
    }

    // A bar edge: IsHas as "1"/"0".
    void Edge(const TLine& line)
    {
        // Bar edges use "1"/"0" for IsHas, which ReadEdge expects. Region lines below use
        // "true"/"false", which ReadLines expects.
        Put(u"<L");
        Flag(u"IsHas", line.IsHas);
        Geometry(line);
        Put(u" />");
    }

    // A region or outline line: IsHas as "true"/"false".
    void Line(const TLine& line)
    {
        Put(u"<line");
        Attr(u"IsHas", line.IsHas ? QStringLiteral("true") : QStringLiteral("false"));
        Geometry(line);
        Put(u" />");
    }

    void Lines(QStringView tag, const TRegion& lines)
    {
        Open(tag);
        for (const TLine& line : lines)
            Line(line);
        Close(tag);
    }

    void Bar(const TBar& bar)
    {
        Put(u"<bar");
        Integer(u"RIndex", bar.RIndex);
        Flag(u"IsFt", bar.isFT);
        Enum(u"LJoin", JoinTypeName(bar.CutType.LJoin), JoinTypeFromName);
        Enum(u"RJoin", JoinTypeName(bar.CutType.RJoin), JoinTypeFromName);
        // From here the bar's children follow by position: the profile first, then line2 with
        // exactly two edges, as ReadBarBody reads them.
        Put(u" >");
        Put(u"<cl");
        // code and name are written empty; the reader takes only dbId and Dk from this element.
        Attr(u"code", {});
        Attr(u"name", {});
        Attr(u"dbId", bar.XC.ID);
        Real(u"Dk", bar.XC.Width);
        Put(u" />");
        Open(u"line2");
        Edge(bar.L1);
        Edge(bar.L2);
        Close(u"line2");
        Close(u"bar");
    }

    void Bars(QStringView tag, const TBarArr& bars)
    {
        Open(tag);
        for (const TBar& bar : bars)
            Bar(bar);
        Close(tag);
    }

    void ScreenProfile(const TXC& xc)
    {
        Put(u"<CL");
        Attr(u"code", {});
        Attr(u"Nam", {});
        Attr(u"dbId", xc.ID);
        Real(u"width", xc.Width);
        // The screen profile has an explicit end tag, unlike the self-closing cl of a bar.
        Put(u"></CL>");
    }

    void Sash(const TShan& sash)
    {
        Put(u"<shan");
        Attr(u"OpenDir", sash.OpenDir);
        Put(u">");
        Bars(u"sk", sash.SK);
        Bars(u"st", sash.ST);
        Bars(u"yt", sash.YT);
        Open(u"mbs");
        // Only the first louver fill is stored.
        if (!sash.MB.isEmpty()) {
            const TMB& mb = sash.MB.first();
            Put(u"<mb");
            Integer(u"LayType", mb.LayType);
            Integer(u"Count", mb.Count);
            Real(u"x1", mb.P1.X);
            Real(u"y1", mb.P1.Y);
            Real(u"x2", mb.P2.X);
            Real(u"y2", mb.P2.Y);
            Attr(u"DbID", mb.XC.ID);
            Real(u"DWidth", mb.XC.Width);
            // The louver record ends with "/>" and no blank, unlike the other self-closing
            // elements.
            Put(u"/>");
        }
        Close(u"mbs");
        Lines(u"Reg", sash.Region);
        Close(u"shan");
    }

    void Group(const WdxShan& group)
    {
        Put(u"<shans");
        Integer(u"rIndex", group.RIndex);
        // Sash kinds are stored as numeric codes; ShanTypeFromCode confirms the code reads back as
        // a kind.
        Enum(u"shanType", ShanTypeCode(group.ShuX.ShanType), ShanTypeFromCode);
        Real(u"AvgDv", group.ShuX.AvgDv);
        Put(u">");
        Open(u"sha");
        for (const TXC* xc : {&group.ShaShan.HLT, &group.ShaShan.HLB, &group.ShaShan.VLL, &group.ShaShan.VLR})
            ScreenProfile(*xc);
        Close(u"sha");
        // The container and each sash inside it are both named shan. The reader finds them by
        // position (the group's second child), not by name.
        Open(u"shan");
        for (const TShan& sash : group.Shans)
            Sash(sash);
        Close(u"shan");
        Open(u"faBl");
        for (const TFaBoli& glass : group.FaBl) {
            Put(u"<bl");
            Attr(u"ID", glass.ID);
            Attr(u"BH", glass.BH);
            Attr(u"cateID", glass.cateID);
            Put(u" />");
        }
        Close(u"faBl");
        Close(u"shans");
    }

    void Window(const TWindoor& win)
    {
        Put(u"<win");
        Real(u"Width", win.f_W);
        Real(u"Height", win.f_H);
        Attr(u"SerID", win.f_XlID);
        Integer(u"RIndex", win.f_Index);
        Enum(u"KIns", InsertTypeName(win.f_KIns), InsertTypeFromName);
        Enum(u"TIns", InsertTypeName(win.f_TIns), InsertTypeFromName);
        Enum(u"SIns", InsertTypeName(win.f_SIns), InsertTypeFromName);
        Enum(u"YTIns", InsertTypeName(win.f_YTIns), InsertTypeFromName);
        Attr(u"wkID", win.f_wkID);
        Put(u" >");
        Bars(u"wk", win.WK);
        Bars(u"ts", win.TS);
        // Each region becomes one fg element, and the reader re-adds them in the same order with
        // AddFengeQU.
        Open(u"fgs");
        for (const TRegion& region : win.f_Regions)
            Lines(u"fg", region);
        Close(u"fgs");
        Open(u"wdxShans");
        for (const WdxShan& group : win.SS)
            Group(group);
        Close(u"wdxShans");
        Lines(u"oldReg", win.f_OldReg);
        Close(u"win");
    }

    void Design(const TWins& wins)
    {
        // The declaration is part of the returned text, and the reader parses the text with it
        // included.
        Put(u"<?xml version=\"1.0\" encoding=\"gb2312\"?>");
        Put(u"<design");
        Real(u"EndX", wins.f_endX);
        Real(u"EndY", wins.f_endY);
        Real(u"Width", wins.f_width);
        Real(u"Height", wins.f_height);
        Attr(u"PjID", wins.f_pjID);
        Put(u" >");
        Open(u"rcts");
        for (const TRectF& rect : wins.f_Rect) {
            Put(u"<rct");
            Flag(u"IsFlag", rect.IsFlag);
            Real(u"px", rect.px);
            Real(u"py", rect.py);
            Real(u"ex", rect.ex);
            Real(u"ey", rect.ey);
            Put(u" />");
        }
        Close(u"rcts");
        Bars(u"pjl", wins.f_PJL);
        Open(u"wins");
        for (const auto& win : wins.f_wins)
            Window(*win);
        Close(u"wins");
        Close(u"design");
    }

private:
    QString m_text;
};

} // namespace

// The window is taken by value so that it can be moved into the composite. Its f_Index is set to 0
// so that it names the single rectangle added here, which CheckWinsDocument requires.
TWins WrapWindoor(TWindoor win)
{
    TWins wins;
    wins.f_endX = wins.f_width = win.f_W;
    wins.f_endY = wins.f_height = win.f_H;
    wins.Add({false, 0, 0, win.f_W, win.f_H});
    wins.f_Index = 0;
    win.f_Index = 0;
    wins.AddWin(std::move(win));
    return wins;
}

QString WinsToXml(const TWins& wins)
{
    // The composite is checked before writing begins. Non-finite values and stray enumerations
    // still throw partway through, and the writer's text is then discarded.
    CheckWinsDocument(wins);
    TDocWriter writer;
    writer.Design(wins);
    return writer.Text();
}

QString SaveWinsXml(const TWins& wins, const CipherKeys& keys)
{
    return AesEncryptHex(WinsToXml(wins), keys.designKey, kAesDefaultKeyBits);
}
