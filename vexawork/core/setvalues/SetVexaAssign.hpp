// What the console's "set KEY=VALUE" does to the set-values dialog's model:
// the value goes into the control that shows KEY, typed as the person would
// type it, so the console keeps to the dialog's rules.
#pragma once

#include "setvalues/SetVexaModel.hpp"

#include <string>
#include <string_view>

namespace vexa {

// Keys (without regard to case): those of the edit fields (VEXASERIALNO,
// VEXAREADER, VEXAZUTCODE, VEXAIOSIGN, and VEXADATE for the date and time
// as Edit2 shows them) and VEXARIGHTS ("0" nur Lesen, "1" Setzen und Lesen).
// Returns an empty text when the value was taken, else why not (German):
//   "Unbekannter Wert '%s'"                   no such key
//   "Der Wert '%s' kann nicht gesetzt werden" the read-only version
//   "'%s' ist zu lang für %s (höchstens %d Zeichen)"
//   "'%s' enthält Zeichen, die %s nicht annimmt"
//   "'%s' ist kein gültiger Arbeitsmodus (0 oder 1)"
// A value that is refused leaves the model unchanged.
std::string AssignSetting(SetVexaModel& model, std::string_view key, std::string_view value);

} // namespace vexa
