// The constant key tables of temp file types 2 and 3: per key, which value
// goes there, in which format, and when the line is left out.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vexa {

struct TCAndSRecord {
    uint8_t ValueId;
    uint8_t FormatCode;
    bool Omit; // leave the line out when the value equals OmitText
    std::string_view OmitText;
};

struct KeyRow {
    std::string_view Key;
    TCAndSRecord Record;
};

// How the value series follows the key lines.
enum class ValueLineForm { HexLines, XLines };

struct KeyTable {
    std::string_view Section;     // the line before the key lines
    std::string_view NextSection; // the line after them
    std::span<const KeyRow> Rows;
    ValueLineForm ValueLines;
};

// Type 2: "[COMMON]" ... "[DATA]".
const KeyTable& CommonKeyTable();
// Type 3: "[COMMONDATA]" ... "[IVDATA]".
const KeyTable& CommonDataKeyTable();

} // namespace vexa
