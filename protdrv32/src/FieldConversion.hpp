// Turns one field of a Vexa data block into its value text.
#pragma once

#include "KeyTables.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vexa::prot {

// The value text of a field, or nothing when the field cannot be converted
// (a group that is no number, an impossible date or time, an unreadable
// number). Characters below the blank come back as blanks.
std::optional<std::string> ConvertField(FieldType type, std::string_view field, const RegionalSettings& rs);

// Two-digit year of the Vexa: below 80 means 20yy, else 19yy.
int ExpandYear(int twoDigitYear);

} // namespace vexa::prot
