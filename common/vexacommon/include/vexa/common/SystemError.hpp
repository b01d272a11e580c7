// The system's text for an error number, in the language of the program's
// messages: a German message gets the German system text where the system
// has a translation ("Keine Berechtigung", not "Permission denied").
#pragma once

#include <string>

namespace vexa {

// The language the system texts follow: a locale name such as "de_DE.UTF-8"
// or "en_US.UTF-8". German until a front end switches it. Falls back to the
// untranslated texts when the locale is not installed.
void SetSystemTextLocale(const std::string& localeName);

// The text for `error` (an errno value), never empty.
std::string SystemErrorText(int error);

} // namespace vexa
