// The constant tables of the record decoder: bytes and output width per
// field type, and the number of decimals per unit name.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexa::records {

constexpr int32_t FieldTypeCount = 32; // types 0..31

// Record bytes a field of the type occupies (twice as many hex characters).
int32_t FieldSize(int32_t fieldType);
// Output width of the fixed-point formats for the type.
int32_t FieldWidth(int32_t fieldType);

// Decimals for the formats "*" and "+" by the field's name (its unit):
// 5 for an empty name, 4 for a single blank, the table entry for a known
// unit (compared without case and blanks), else 0.
int32_t DecimalsForUnit(std::string_view name);

} // namespace vexa::records
