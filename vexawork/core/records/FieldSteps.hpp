// The per-field steps of the record decoder: the type step turns a field's
// hex characters into a number text, the format step lays that text out.
#pragma once

#include "records/HexToText.hpp"

#include <string>
#include <string_view>

namespace vexa::records {

// The field's text after its type step (integer, fixed-point, time stamp);
// types without a step keep their hex characters. `hex` is not empty.
std::string ApplyTypeStep(const THexField& field, std::string_view hex);

// Applies the field's format step to `text` in place. Raises EConvertError
// for format 17 on a non-integer text, format 35 on a non-hex pair.
void ApplyFormatStep(const THexField& field, std::string& text);

} // namespace vexa::records
