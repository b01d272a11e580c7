/*
 * Holds the fixed layout of the data blocks as constant tables, where a row says which bytes of
 * which block make up a named value and how they are converted. Positions count from zero within
 * the block of the row's own letter, which is why they start again at 0 with the first "I" row.
 * The accessors return spans over static arrays, so a caller may keep them and has nothing to
 * free.
 */
#include "KeyTables.hpp"

#include <array>

namespace vexa::prot {

namespace {

using enum FieldType;

// The rows join without a gap, from position 0 to the end of the last field at 51, so a changed
// length shifts the positions behind it. The array size has to follow the number of rows: with too
// few rows the rest would be empty entries, and the span would hand those out as well.
constexpr std::array<KeyEntry, 8> kVexaData{{
    {"VEXASERIALNO", 'D', 0, 12, Characters},
    {"VEXAREADER", 'D', 12, 12, Text},
    {"VEXAZUTCODE", 'D', 24, 8, Characters},
    {"VEXADATE", 'D', 32, 6, DateDayFirst},
    {"VEXATIME", 'D', 38, 6, Time},
    {"VEXASWVERSION", 'D', 44, 4, Hundredths},
    {"VEXARIGHTS", 'D', 48, 1, Byte},
    {"VEXAIOSIGN", 'D', 49, 2, Hex},
}};

// Bytes 74 to 85 of the "A" block belong to no entry.
constexpr std::array<KeyEntry, 47> kKyto10Data{{
    {"DEVICE-CUR", 'A', 0, 12, Characters},
    {"DEVSWVERSION", 'A', 12, 4, Characters},
    {"DATE-READOUT", 'A', 16, 6, DateDayFirstIso},
    {"TIME-READOUT", 'A', 22, 6, Characters},
    {"ADJ_COUNTER-CUR", 'A', 28, 8, Characters},
    {"TOT_COUNTER-CUR", 'A', 36, 8, Characters},
    {"STATEREGISTER", 'A', 44, 2, Characters},
    {"CPVALUE-CUR", 'A', 46, 2, CpCode},
    {"INTERVAL-CUR", 'A', 48, 2, Characters},
    {"CUSTOMER-CUR", 'A', 50, 12, Characters},
    {"COUNTER-CUR", 'A', 62, 12, Characters},
    {"READER", 'A', 86, 12, Text},
    {"MECH_COUNTER-LAST", 'A', 98, 8, Characters},
    {"ADJ_COUNTER-BOM", 'A', 106, 8, Characters},
    {"MECH_COUNTER-CUR", 'A', 114, 12, Characters},
    {"TIME_MECH_COUNTER", 'A', 126, 6, Characters},
    {"CUSTOMER-OLD", 'A', 132, 12, Characters},
    {"COUNTER-OLD", 'A', 144, 12, Characters},
    {"DEVICE-OLD", 'A', 156, 12, Characters},
    {"CPVALUE-OLD", 'A', 168, 2, CpCode},
    {"INTERVAL-OLD", 'A', 170, 2, Characters},
    {"ADJ_COUNTER-OLD", 'A', 172, 8, Characters},
    {"ENTRYCODE", 'A', 180, 8, Characters},
    {"DAYMAX-VAL-CURMTH", 'I', 0, 6, Characters},
    {"DAYMAX-DATE-CURMTH", 'I', 6, 6, DateYearFirst},
    {"DAYMAX-TIME-CURMTH", 'I', 12, 6, Characters},
    {"INTMAX-VAL-CURMTH", 'I', 18, 4, Characters},
    {"INTMAX-DATE-CURMTH", 'I', 22, 6, DateYearFirst},
    {"INTMAX-TIME-CURMTH", 'I', 28, 6, Characters},
    {"DAYMAX-VAL-LASTMTH", 'I', 34, 6, Characters},
    {"DAYMAX-DATE-LASTMTH", 'I', 40, 6, DateYearFirst},
    {"DAYMAX-TIME-LASTMTH", 'I', 46, 6, Characters},
    {"DAYCONSUMP-LAST", 'I', 52, 6, Characters},
    {"INTMAX-VAL-LASTMTH", 'I', 58, 4, Characters},
    {"INTMAX-DATE-LASTMTH", 'I', 62, 6, DateYearFirst},
    {"INTMAX-TIME-LASTMTH", 'I', 68, 6, Characters},
    {"INTCONSUMP-LAST", 'I', 74, 4, Characters},
    {"SWITCH_TO_HT", 'I', 78, 4, Characters},
    {"SWITCH_TO_NT", 'I', 82, 4, Characters},
    {"COUNTCPVAL-CUR", 'I', 86, 8, Characters},
    {"CALCFACTOR-CUR", 'I', 94, 12, Mantissa},
    {"VALUE_ID", 'I', 106, 2, Characters},
    {"ALARM-LIMIT", 'I', 108, 8, Characters},
    {"CHANNEL", 'I', 116, 2, Characters},
    {"CONFIGURATION", 'I', 118, 12, Characters},
    {"DAYBEGIN", 'I', 130, 4, Characters},
    {"DIMENSION-CUR", 'I', 134, 12, Text},
}};

} // namespace

std::span<const KeyEntry> VexaDataTable() {
    return kVexaData;
}
// Rows of both blocks come in one span; a caller has to look at the letter before it cuts a field,
// as position 0 occurs in both.
std::span<const KeyEntry> Kyto10DataTable() {
    return kKyto10Data;
}

} // namespace vexa::prot
