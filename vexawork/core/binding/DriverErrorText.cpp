/*
 * Turns a driver result code into a message in the language in effect. A switch picks the codes
 * with wording of their own, a range test then takes the general driver errors, and what remains
 * is shown as its number. The system error is used by the lost-line case alone, so a caller may
 * pass it with another code without changing the text.
 */
#include "binding/DriverErrorText.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

namespace vexa {

std::string DriverErrorText(int32_t code, int32_t systemError) {
    switch (code) {
    case DRV_OK:
        return Tr("Driver", "Kein Fehler");
    case DRV_E_TIMEOUT:
        return Tr("Driver", "Timeout");
    case DRV_E_TELEGRAM:
        return Tr("Driver",
                  "Fehler im Datentelegramm (die Daten sind länger, als das Programm annehmen kann: "
                  "4096 Zeichen je Gerät; ein Gerät mit längeren Daten kann nie ausgelesen werden "
                  "und hält die Geräte dahinter im Vexa zurück)");
    case DRV_E_CHECKSUM:
        return Tr("Driver", "Fehler in Prüfsumme");
    case DRV_E_NOACK:
        return Tr("Driver", "Fehlende Telegrammbestätigung");
    case DRV_E_NOTOPEN:
        return Tr("Driver", "Verbindung zum Vexa konnte nicht hergestellt werden");
    case DRV_E_ABORT:
        return Tr("Driver", "Abbruch durch den Anwender");
    case DRV_E_LINELOST:
        // Zero means no system reason is known, so the text must end without the colon that would
        // introduce one.
        if (systemError == 0) return Tr("Driver", kLineLostText);
        return Format(Tr("Driver", "Verbindung zum Vexa unterbrochen: %s"), {SystemErrorText(systemError)});
    case DRV_E_ARGUMENT:
        return Tr("Driver", "Ungültiger Aufruf des Treibers (Daten fehlen oder Länge negativ)");
    case DRV_E_SETTING:
        return Tr("Driver", "Die Schnittstelle nimmt die Leitungseinstellung nicht an");
    case DRV_E_INTERNAL:
        return Tr("Driver", "Interner Fehler im Treiber");
    default:
        break;
    }
    // The switch has already returned for the codes it names, so -12 gets the general text here,
    // while -17 falls through to "Fehler -17 aufgetreten".
    if (code >= -12 && code <= -1) return Tr("Driver", "Treiberfehler");
    return Format(Tr("Driver", "Fehler %d aufgetreten"), {code});
}

std::string UnknownErrorText() {
    return Tr("Driver", kUnknownErrorText);
}

} // namespace vexa
