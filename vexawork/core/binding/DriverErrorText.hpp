// The message text for a driver result code, used in every error message of
// an operation, in the language in effect (the German texts below are the
// sources).
#pragma once

#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>
#include <string>

namespace vexa {

// 0 "Kein Fehler"; -1 to -12 "Treiberfehler"; -13 "Timeout";
// -14 "Fehler im Datentelegramm" and why such a logger blocks the readout
// (data longer than the program's buffer); -15 "Fehler in Prüfsumme";
// -16 "Fehlende Telegrammbestätigung";
// -24 "Verbindung zum Vexa konnte nicht hergestellt werden";
// -31 "Abbruch durch den Anwender";
// -36 "Verbindung zum Vexa unterbrochen" and, when systemError (the
// protocol driver's PROT_LINEERROR) is not 0, ": " and the system's text;
// -38 an invalid driver call, -39 a line setting the port does not take,
// -40 an internal fault of a driver;
// any other code "Fehler %d aufgetreten".
std::string DriverErrorText(int32_t code, int32_t systemError = 0);

// The start of every message about a line lost while reading, sending or
// waiting (the readout's and the download's).
// German source; shown through Tr("Driver", ...).
inline constexpr const char* kLineLostText = VEXA_TEXT_NOOP("Driver", "Verbindung zum Vexa unterbrochen");

// The message of an error that brings none of its own (an exception not
// derived from std::exception): every operation ends with it the same way,
// shown as "Fehler: 'unbekannter Fehler'". German source; UnknownErrorText()
// is the text in the language in effect.
inline constexpr const char* kUnknownErrorText = VEXA_TEXT_NOOP("Driver", "unbekannter Fehler");
std::string UnknownErrorText();

} // namespace vexa
