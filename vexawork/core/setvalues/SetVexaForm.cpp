/*
 * Finds a field by exact, case-sensitive key comparison; an unknown key gives nullopt.
 */
#include "setvalues/SetVexaForm.hpp"

namespace vexa {

std::optional<SetVexaField> FieldForKey(std::string_view key) {
    for (const SetVexaFieldInfo& info : kSetVexaFields)
        if (key == info.Key) return info.Field;
    return std::nullopt;
}

} // namespace vexa
