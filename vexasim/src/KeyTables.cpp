/*
 * Holds the field layouts of the device blocks as constant tables and answers two questions about
 * them: how long a block is and where a named field lies. Both lookups scan whatever table the
 * caller passes, so one pair of functions serves every layout. Positions count from the start of
 * the field's own block, not from the start of the table.
 */
#include "KeyTables.hpp"

#include <algorithm>
#include <array>

namespace vexasim {

namespace {

// The fields follow each other without a gap, so the "D" block ends at 49 + 2 = 51 bytes.
constexpr std::array<KeyField, 8> kVexa{{
    {"VEXASERIALNO", 'D', 0, 12},
    {"VEXAREADER", 'D', 12, 12},
    {"VEXAZUTCODE", 'D', 24, 8},
    {"VEXADATE", 'D', 32, 6},
    {"VEXATIME", 'D', 38, 6},
    {"VEXASWVERSION", 'D', 44, 4},
    {"VEXARIGHTS", 'D', 48, 1},
    {"VEXAIOSIGN", 'D', 49, 2},
}};

// Positions restart at 0 where the letter changes from A to I. In the "A" block, bytes 74 to 85
// belong to no field: COUNTER-CUR ends at 74 and READER starts at 86.
constexpr std::array<KeyField, 47> kKyto10{{
    {"DEVICE-CUR", 'A', 0, 12},          {"DEVSWVERSION", 'A', 12, 4},
    {"DATE-READOUT", 'A', 16, 6},        {"TIME-READOUT", 'A', 22, 6},
    {"ADJ_COUNTER-CUR", 'A', 28, 8},     {"TOT_COUNTER-CUR", 'A', 36, 8},
    {"STATEREGISTER", 'A', 44, 2},       {"CPVALUE-CUR", 'A', 46, 2},
    {"INTERVAL-CUR", 'A', 48, 2},        {"CUSTOMER-CUR", 'A', 50, 12},
    {"COUNTER-CUR", 'A', 62, 12},        {"READER", 'A', 86, 12},
    {"MECH_COUNTER-LAST", 'A', 98, 8},   {"ADJ_COUNTER-BOM", 'A', 106, 8},
    {"MECH_COUNTER-CUR", 'A', 114, 12},  {"TIME_MECH_COUNTER", 'A', 126, 6},
    {"CUSTOMER-OLD", 'A', 132, 12},      {"COUNTER-OLD", 'A', 144, 12},
    {"DEVICE-OLD", 'A', 156, 12},        {"CPVALUE-OLD", 'A', 168, 2},
    {"INTERVAL-OLD", 'A', 170, 2},       {"ADJ_COUNTER-OLD", 'A', 172, 8},
    {"ENTRYCODE", 'A', 180, 8},          {"DAYMAX-VAL-CURMTH", 'I', 0, 6},
    {"DAYMAX-DATE-CURMTH", 'I', 6, 6},   {"DAYMAX-TIME-CURMTH", 'I', 12, 6},
    {"INTMAX-VAL-CURMTH", 'I', 18, 4},   {"INTMAX-DATE-CURMTH", 'I', 22, 6},
    {"INTMAX-TIME-CURMTH", 'I', 28, 6},  {"DAYMAX-VAL-LASTMTH", 'I', 34, 6},
    {"DAYMAX-DATE-LASTMTH", 'I', 40, 6}, {"DAYMAX-TIME-LASTMTH", 'I', 46, 6},
    {"DAYCONSUMP-LAST", 'I', 52, 6},     {"INTMAX-VAL-LASTMTH", 'I', 58, 4},
    {"INTMAX-DATE-LASTMTH", 'I', 62, 6}, {"INTMAX-TIME-LASTMTH", 'I', 68, 6},
    {"INTCONSUMP-LAST", 'I', 74, 4},     {"SWITCH_TO_HT", 'I', 78, 4},
    {"SWITCH_TO_NT", 'I', 82, 4},        {"COUNTCPVAL-CUR", 'I', 86, 8},
    {"CALCFACTOR-CUR", 'I', 94, 12},     {"VALUE_ID", 'I', 106, 2},
    {"ALARM-LIMIT", 'I', 108, 8},        {"CHANNEL", 'I', 116, 2},
    {"CONFIGURATION", 'I', 118, 12},     {"DAYBEGIN", 'I', 130, 4},
    {"DIMENSION-CUR", 'I', 134, 12},
}};

} // namespace

std::span<const KeyField> VexaKeyTable() {
    return kVexa;
}
std::span<const KeyField> Kyto10KeyTable() {
    return kKyto10;
}

// Takes the furthest field end, so gaps count and table order does not matter: "A" gives 180 + 8 =
// 188, "I" gives 134 + 12 = 146. A letter without fields gives 0.
size_t BlockSize(std::span<const KeyField> table, char letter) {
    size_t size = 0;
    for (const KeyField& field : table)
        if (field.Letter == letter) size = std::max(size, field.Position + field.Length);
    return size;
}

// The name must match exactly, case included. The result points into the caller's table, or is
// null when no entry matches.
const KeyField* FindKey(std::span<const KeyField> table, std::string_view name) {
    for (const KeyField& field : table)
        if (field.Name == name) return &field;
    return nullptr;
}

} // namespace vexasim
