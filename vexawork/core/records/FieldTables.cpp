/*
 * Holds the fixed lookups behind the record decoder. Field size decides how far a record line is
 * read per field, width how far a number is padded, and the unit's decimals how an integer is
 * scaled. A field type outside the tables raises std::out_of_range.
 */
#include "records/FieldTables.hpp"

#include "vexa/common/Text.hpp"

#include <array>
#include <string>

namespace vexa::records {

namespace {

// Indexed by field type. A size of 0 gives an empty field that takes no characters from the
// record.
constexpr std::array<int32_t, FieldTypeCount> FieldSizes = {
    0, 0, 1, 2, 4, 1, 2, 4, 4, 6, 8, 4, 2, 3, 4, 5, 6, 8, 10, 12, 16, 0, 24, 0, 32, 40, 0, 0, 62, 0, 6, 8};

constexpr std::array<int32_t, FieldTypeCount> FieldWidths = {0,  0, 4,  6,  11, 5, 7,  12, 9,  14, 19,
                                                             0,  2, 3,  4,  5,  6, 8,  10, 12, 16, 0,
                                                             24, 0, 32, 40, 0,  0, 62, 0,  6,  8};

// DecimalsForUnit upper-cases the name before comparing, so a lower-case entry would never match.
// Octal escapes end after three digits; a hex escape would take the following C or F as a further
// digit.
struct UnitEntry {
    std::string_view unit; // code page 1252, upper case
    int32_t decimals;
};

constexpr int32_t DecimalsNoMatch = 0;
constexpr int32_t DecimalsEmptyName = 5;
constexpr int32_t DecimalsBlankName = 4;

// Unit names arrive in code page 1252: the degree sign is the byte B0.
constexpr std::array<UnitEntry, 11> UnitDecimals = {{
    {"\260C", 2}, // octal 260 is the byte B0
    {"\260F", 2},
    {"K", 2},
    {"BAR", 5},
    {"PSI", 3},
    {"KWH|M3", 3},
    {"KWH|FT3", 5},
    {"KG|M3", 4},
    {"KG|FT3", 6},
    {"M3|H", 1},
    {"FT3|H", 1},
}};

} // namespace

int32_t FieldSize(int32_t fieldType) {
    return FieldSizes.at(static_cast<std::size_t>(fieldType));
}

int32_t FieldWidth(int32_t fieldType) {
    return FieldWidths.at(static_cast<std::size_t>(fieldType));
}

int32_t DecimalsForUnit(std::string_view name) {
    if (name.empty()) return DecimalsEmptyName;
    // Must be tested before the trimming, which would turn the blank into an empty text and give 0
    // instead of 4.
    if (name == " ") return DecimalsBlankName;
    const std::string unit = Trim(UpperCase(name));
    for (const UnitEntry& entry : UnitDecimals)
        if (entry.unit == unit) return entry.decimals;
    return DecimalsNoMatch;
}

} // namespace vexa::records
