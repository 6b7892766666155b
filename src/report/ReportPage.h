#pragma once
#include <QRect>
#include <QString>

// A4 in page units of 1/96 inch, the unit every report is laid out and drawn
// in; printers and PDF files scale the page to their own resolution.
namespace ReportPage {
inline constexpr int Width = 794;
inline constexpr int Height = 1123;
inline constexpr int Margin = 45;
inline constexpr int HeaderTop = 36;
inline constexpr int BodyTop = 142;
inline constexpr int FooterTop = Height - 52;
inline constexpr int BodyBottom = FooterTop - 8;

inline constexpr int TextSize = 11;
inline constexpr int HeaderSize = 12;
inline constexpr int HeadingSize = 13;
inline constexpr int TitleSize = 19;
inline constexpr int CompanySize = 15;

inline constexpr int RowHeight = 18;
inline constexpr int HeaderRowHeight = 20;
inline constexpr int CaptionHeight = 22;
inline constexpr int HeadingHeight = 26;
inline constexpr int CaptionLineHeight = 15;
inline constexpr int BlockGap = 10;
inline constexpr int CellPadding = 4;

inline QRect Body() { return QRect(QPoint(Margin, BodyTop), QPoint(Width - Margin - 1, BodyBottom - 1)); }
inline QRect Paper() { return QRect(0, 0, Width, Height); }
} // namespace ReportPage

// Width of a text in page units at `pixels`, the same for every canvas so
// that the layout never depends on the device: the Chinese face's full
// width for CJK and full-width characters, a little over half of it for the rest.
int ReportTextWidth(const QString& text, int pixels);
// The text cut to `width` with "…" at its end when it is wider.
QString ElideReportText(const QString& text, int pixels, int width);
