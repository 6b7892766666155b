#include "data/CsvText.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvStrictTest, QuotesOutsideQuotedFieldsAndControlCharactersAreRefusedWithTheirLine)
{
    const struct {
        QString text;
        int line;
        QString error;
    } cases[] = {
        // A bare quote must not open a field that swallows the next rows.
        {"代码,名称,原材长\nQ1,6\" 框,6000\nQ2,框,6000\nQ3,\"扇\",6000\n", 2, "引号只能出现在用引号括起的字段中"},
        {"a,b\nc,\"d\"e\n", 2, "引号括起的字段后面只能是逗号或换行"},
        {"a,b\nc, \"d\"\n", 2, "引号只能出现在用引号括起的字段中"},
        {"a\n\"b\nc\n", 2, "引号没有结束"},
        {QStringLiteral("a\nb,c") + QChar(0) + "d\n", 2, "含有控制字符 U+0000"},
        {"a\n\"x\ny\",\"z\tw\"\n", 3, "含有控制字符 U+0009"},
        {"a\nb\x1b[31m\n", 2, "含有控制字符 U+001B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TCsvText csv = ParseCsv(c.text);
        EXPECT_EQ(csv.errorLine, c.line);
        EXPECT_EQ(csv.error, c.error);
        EXPECT_TRUE(csv.records.isEmpty());
    }
}

TEST(CsvStrictTest, CellsASpreadsheetWouldRunAsFormulasAreGuarded)
{
    const struct {
        QString cell;
        QString written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "+1"}, // a number is no formula
        {"+A1", "'+A1"},
        {"-1.5", "-1.5"},
        {"-x", "'-x"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"'=x", "''=x"}, // an apostrophe of the text itself survives
        {"'a", "'a"},
        {"a=b", "a=b"},
        {"", ""},
    };
    QStringList cells;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(CsvLine({c.cell}), c.written + "\n");
        cells << c.cell;
    }
    const TCsvText csv = ParseCsv(CsvLine(cells));
    ASSERT_EQ(csv.records.size(), 1);
    EXPECT_EQ(csv.records[0].fields, cells);
    // A guard typed in a spreadsheet is taken off as well.
    EXPECT_EQ(ParseCsv("'=1+2,'-3\n").records.value(0).fields, (QStringList{"=1+2", "-3"}));
}

} // namespace
