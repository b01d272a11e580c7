#include "binding/DriverErrorText.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/Drivers.h"

namespace vexa {

std::string DriverErrorText(int32_t code, int32_t systemError) {
    switch (code) {
    case DRV_OK:
        return "Kein Fehler";
    case DRV_E_TIMEOUT:
        return "Timeout";
    case DRV_E_TELEGRAM:
        return "Fehler im Datentelegramm";
    case DRV_E_CHECKSUM:
        return "Fehler in Prüfsumme";
    case DRV_E_NOACK:
        return "Fehlende Telegrammbestätigung";
    case DRV_E_NOTOPEN:
        return "Verbindung zum Vexa konnte nicht hergestellt werden";
    case DRV_E_ABORT:
        return "Abbruch durch den Anwender";
    case DRV_E_LINELOST:
        if (systemError == 0) return kLineLostText;
        return std::string(kLineLostText) + ": " + SystemErrorText(systemError);
    default:
        break;
    }
    if (code >= -12 && code <= -1) return "Treiberfehler";
    return Format("Fehler %d aufgetreten", {code});
}

} // namespace vexa
