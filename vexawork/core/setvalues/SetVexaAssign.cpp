/*
 * Checks a console assignment completely before it touches the model, because TypeInto drops the
 * characters it refuses and stores the rest. The rights key sets the radio group; other keys must
 * name a writable field, fit its maximum length in code points and hold only characters its Tag
 * allows.
 */
#include "setvalues/SetVexaAssign.hpp"

#include "setvalues/FieldChars.hpp"
#include "setvalues/Utf8Chars.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {

std::string AssignSetting(SetVexaModel& model, std::string_view key, std::string_view value) {
    const std::string upperKey = UpperCase(key);
    if (upperKey == kRightsKey) {
        if (value != "0" && value != "1")
            return Format(Tr("SetValues", "'%s' ist kein gültiger Arbeitsmodus (0 oder 1)"), {value});
        model.SetRadioIndex(value == "1" ? 1 : 0);
        return {};
    }
    const std::optional<SetVexaField> field = FieldForKey(upperKey);
    if (!field) return Format(Tr("SetValues", "Unbekannter Wert '%s'"), {key});
    const SetVexaFieldInfo& info = FieldInfo(*field);
    if (info.ReadOnly) return Format(Tr("SetValues", "Der Wert '%s' kann nicht gesetzt werden"), {upperKey});
    if (info.MaxLength > 0 && Utf8CodePoints(value).size() > static_cast<std::size_t>(info.MaxLength))
        return Format(Tr("SetValues", "'%s' ist zu lang für %s (höchstens %d Zeichen)"),
                      {value, upperKey, info.MaxLength});

    for (const char32_t ch : Utf8CodePoints(value)) {
        // Control characters are tested separately because a Tag without classes, such as the 4 of
        // VEXAZUTCODE, accepts everything.
        if (ch < 0x20 || ch == 0x7F || !IsFieldCharacter(info.Tag, ch))
            return Format(Tr("SetValues", "'%s' enthält Zeichen, die %s nicht annimmt"), {value, upperKey});
    }
    model.TypeInto(*field, value);
    return {};
}

} // namespace vexa
