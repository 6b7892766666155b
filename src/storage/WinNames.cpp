/*
 * Maps the joint, insert and sash-kind enumerations to the strings stored in documents, and back
 * again, through small constant tables searched linearly. One table serves both directions for
 * each spelling, so a name and its value are always paired the same way. Sash kinds have two
 * tables: numeric codes that are read and written, and enumerator spellings that are only read.
 */
#include "storage/WinNames.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

// One table row: an enumerator and its UTF-16 spelling, a literal that lasts for the whole
// program.
template <typename T>
struct TNamed {
    T value;
    const char16_t* name;
};

constexpr TNamed<TInsertType> kInsertTypes[] = {{D45, u"D45"}, {D90SYH, u"D90SYH"}, {D90HYS, u"D90HYS"}};
constexpr TNamed<TJoinType> kJoinTypes[] = {{J45, u"J45"}, {JYK, u"JYK"}, {JCK, u"JCK"}};

constexpr TNamed<TShanType> kShanTypeNames[] = {
    {GD, u"GD"},     {PK2, u"PK2"},   {LPK, u"LPK"},   {RPK, u"RPK"},   {TPK, u"TPK"},
    {BPK, u"BPK"},   {LTPK, u"LTPK"}, {RTPK, u"RTPK"}, {ZPK, u"ZPK"},   {TL2, u"TL2"},
    {TL3, u"TL3"},   {TL4, u"TL4"},   {TBTL, u"TBTL"}, {BYH, u"BYH"},   {BYS, u"BYS"},
    {PKLT, u"PKLT"}, {PKRT, u"PKRT"}, {PK2T, u"PK2T"}, {TL3DF, u"TL3DF"},
};

// Row order does not affect lookup, because both directions search the whole table. Each code and
// each enumerator must appear only once, or the first matching row wins.
constexpr TNamed<TShanType> kShanTypeCodes[] = {
    {GD, u"1"},    {PK2, u"2"},   {LPK, u"3"},   {RPK, u"4"},   {TPK, u"5"},
    {BPK, u"6"},   {LTPK, u"7"},  {RTPK, u"8"},  {ZPK, u"9"},   {TL2, u"10"},
    {TL3, u"11"},  {TL4, u"12"},  {TBTL, u"13"}, {BYH, u"14"},  {BYS, u"15"},
    {TL3DF, u"18"}, {PKLT, u"19"}, {PKRT, u"20"}, {PK2T, u"21"},
};

// A value outside the table (an enumeration field holding a stray number)
// is written as that number, which the readers then reject or default.
template <typename T>
QString NameOf(std::span<const TNamed<T>> table, T value)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const TNamed<T>& row) { return row.value == value; });
    // For example, a TJoinType holding 7 is written as "7", and JoinTypeFromName then returns
    // nullopt for it.
    return it == table.end() ? QString::number(int(value)) : QString::fromUtf16(it->name);
}

template <typename T>
std::optional<T> ValueOf(std::span<const TNamed<T>> table, QStringView name)
{
    // The match is exact and case-sensitive, so "d45" or " D45" finds nothing and gives nullopt.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const TNamed<T>& row) { return name == QStringView(row.name); });
    return it == table.end() ? std::nullopt : std::optional<T>(it->value);
}

} // namespace

// The template argument is spelt out because the array only converts to std::span; deduction alone
// cannot find T through that conversion.
QString InsertTypeName(TInsertType type) { return NameOf<TInsertType>(kInsertTypes, type); }

std::optional<TInsertType> InsertTypeFromName(QStringView name) { return ValueOf<TInsertType>(kInsertTypes, name); }

QString JoinTypeName(TJoinType type) { return NameOf<TJoinType>(kJoinTypes, type); }

std::optional<TJoinType> JoinTypeFromName(QStringView name) { return ValueOf<TJoinType>(kJoinTypes, name); }

QString ShanTypeCode(TShanType type) { return NameOf<TShanType>(kShanTypeCodes, type); }

std::optional<TShanType> ShanTypeFromCode(QStringView code) { return ValueOf<TShanType>(kShanTypeCodes, code); }

std::optional<TShanType> ShanTypeFromName(QStringView name) { return ValueOf<TShanType>(kShanTypeNames, name); }
