// The controls of the set-values dialog "Werte im Vexa setzen" as both front
// ends need them: names, groups and labels, the Tags that choose the
// characters typing may enter, maximum lengths and the key each field shows.
#pragma once

#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

// German sources of the operation's texts, shown through Tr("SetValues", ...).
inline constexpr const char* kSetVexaCaption = VEXA_TEXT_NOOP("SetValues", "Werte im Vexa setzen");
inline constexpr int kSetVexaHelpContext = 700;
inline constexpr const char* kConnectStepText = VEXA_TEXT_NOOP("SetValues", "Verbindungsaufbau zum Vexa");
inline constexpr const char* kLinkLostText = VEXA_TEXT_NOOP("SetValues", "Verbindung zum Vexa abgebrochen!");

// The edit fields, in the order of their numbers. Groups, labels, mode items
// and buttons are the German texts of the Qt form, which translates them
// itself.
enum class SetVexaField : int { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6 };
inline constexpr int kSetVexaFieldCount = 6;

struct SetVexaFieldInfo {
    SetVexaField Field;
    const char* Name;  // "Edit1" ...
    const char* Group; // the group box
    const char* Label; // the label left of it; empty: none
    const char* Key;   // the NAME=VALUE key it shows (Edit2: with VEXATIME)
    int Tag;
    int MaxLength; // characters; 0: no limit
    bool ReadOnly;
    bool TabStop;
    bool Masked; // shown as one asterisk per character
};

inline constexpr std::array<SetVexaFieldInfo, kSetVexaFieldCount> kSetVexaFields{{
    {SetVexaField::Edit1, "Edit1", "Gerät", "Gerätenummer", "VEXASERIALNO", 268, 12, false, true, false},
    {SetVexaField::Edit2, "Edit2", "Datum/Uhrzeit", "", "VEXADATE", 24851, 0, false, true, false},
    {SetVexaField::Edit3, "Edit3", "Auslesen", "Auslesername", "VEXAREADER", 780, 12, false, true, false},
    {SetVexaField::Edit4, "Edit4", "Auslesen", "Zutrittscode", "VEXAZUTCODE", 4, 8, false, false, true},
    {SetVexaField::Edit5, "Edit5", "Auslesen", "I/O-Marke", "VEXAIOSIGN", 259, 3, false, true, false},
    {SetVexaField::Edit6, "Edit6", "Gerät", "Version", "VEXASWVERSION", 2, 0, true, false, false},
}};

inline const SetVexaFieldInfo& FieldInfo(SetVexaField field) {
    return kSetVexaFields[static_cast<std::size_t>(field)];
}

// The field that shows key (exact, upper case), if any.
std::optional<SetVexaField> FieldForKey(std::string_view key);

// RadioGroup1 "Arbeitsmodus" and the key it shows.
inline constexpr const char* kModeGroupCaption = "Arbeitsmodus";
inline constexpr std::array<const char*, 2> kModeItems{"nur Lesen", "Setzen und Lesen"};
inline constexpr const char* kRightsKey = "VEXARIGHTS";
inline constexpr const char* kTimeKey = "VEXATIME";

// The buttons.
inline constexpr const char* kCancelButtonText = "Abbruch";
inline constexpr const char* kHelpButtonText = "Hilfe";
inline constexpr const char* kOkButtonText = "OK";

// The clock step and the connection check.
inline constexpr int kTimerInterval = 1000;
inline constexpr uint32_t kLinkCheckInterval = 30000;

} // namespace vexa
