// The message text for a driver result code, used in every error message of
// an operation.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

// 0 "Kein Fehler"; -1 to -12 "Treiberfehler"; -13 "Timeout";
// -14 "Fehler im Datentelegramm"; -15 "Fehler in Prüfsumme";
// -16 "Fehlende Telegrammbestätigung";
// -24 "Verbindung zum Vexa konnte nicht hergestellt werden";
// -31 "Abbruch durch den Anwender"; any other code "Fehler %d aufgetreten".
std::string DriverErrorText(int32_t code);

// The message of an error that brings none of its own (an exception not
// derived from std::exception): every operation ends with it the same way,
// shown as "Fehler: 'unbekannter Fehler'".
inline constexpr const char* kUnknownErrorText = "unbekannter Fehler";

} // namespace vexa
