// Turns the readable record values of a scenario into the bytes of an archive
// record, laid out by the archive's type record.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexasim {

// The items of a description record "(a)(b)..." read as numbers: decimal, or
// hexadecimal after "0x"/"$"; throws std::invalid_argument for any other item.
std::vector<int32_t> ParseNumberItems(std::string_view record);

// Bytes a field of the type occupies (types 0 to 31); throws for other types.
size_t FieldSize(int32_t type);

// Appends the field's bytes; throws std::invalid_argument saying what is wrong.
void EncodeField(int32_t type, const nlohmann::json& value, std::vector<uint8_t>& out);

// A whole record given as hexadecimal digits.
std::vector<uint8_t> DecodeHexText(std::string_view hex);

} // namespace vexasim
