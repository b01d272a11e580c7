// The key tables that map positions in the Vexa's data blocks to names.
// The simulator keeps a reading of its own of the same places (see
// vexasim/src/KeyTables.hpp); KeyTableAgreementTest compares the two.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vexa::prot {

// Field types of a key table entry.
enum class FieldType : uint8_t {
    Text = 0,
    Characters = 1,
    DateDayFirst = 2,    // ddmmyy, shown in the regional short date format
    Time = 3,            // hhmmss, shown in the regional long time format
    Byte = 4,            // one byte, unsigned decimal
    DateYearFirst = 5,   // yymmdd as yyyymmdd
    Mantissa = 6,        // 8 mantissa digits, 2 sign, 2 exponent
    DateDayFirstIso = 7, // ddmmyy as yyyymmdd
    Hundredths = 8,      // a decimal number times 100
    CpCode = 9,          // two-digit code of the cp value
    Hex = 10,            // hexadecimal digits as decimal
};

struct KeyEntry {
    std::string_view name;
    char letter;
    int32_t position;
    int32_t length;
    FieldType type;
};

// The Vexa's own data, all in the "D" block.
std::span<const KeyEntry> VexaDataTable();
// A Kyto-10 logger's device data, in the "A" and "I" blocks.
std::span<const KeyEntry> Kyto10DataTable();

} // namespace vexa::prot
