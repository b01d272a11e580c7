#include "setvalues/SetVexaForm.hpp"

namespace vexa {

std::optional<TSetVexaField> FieldForKey(std::string_view key) {
    for (const TSetVexaFieldInfo& info : kSetVexaFields)
        if (key == info.Key) return info.Field;
    return std::nullopt;
}

} // namespace vexa
