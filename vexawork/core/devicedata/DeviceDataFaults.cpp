/*
 * Turns a failed lookup or conversion into a message that starts with the caller's system text and
 * adds, in parentheses, the value's name and where it was looked for. The source in the
 * DeviceDataPlace picks the template. NamedInt64 in DeviceIdentity.cpp chooses between the
 * functions after a failed conversion and asks IsStatusAnswer before it uses the status text. Text
 * that came from the device goes through ToDisplayText before it is filled in.
 */
#include "devicedata/DeviceDataFaults.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {

std::string MissingValueText(const std::string& systemText, std::string_view name,
                             const DeviceDataPlace& place) {
    const std::string key(name);
    const std::string device = ToDisplayText(place.DeviceNo);
    // The Vexa and Kyto10 templates have no slot for a device number, so their callers can leave
    // DeviceNo empty.
    switch (place.Source) {
    case DeviceDataSource::Vexa:
        return Format(Tr("DeviceData", "%s (Wert %s fehlt in den Daten des Vexa)"), {systemText, key});
    case DeviceDataSource::Kyto10:
        return Format(Tr("DeviceData", "%s (Wert %s fehlt in den Gerätedaten eines Kyto-10)"),
                      {systemText, key});
    case DeviceDataSource::Device:
        return Format(Tr("DeviceData", "%s (Wert %s fehlt in den Gerätedaten von Gerät %s)"),
                      {systemText, key, device});
    case DeviceDataSource::ArchiveInfo:
        return Format(Tr("DeviceData", "%s (Wert %s fehlt in der Archivinformation von Gerät %s)"),
                      {systemText, key, device});
    }
    // Reached only when Source holds none of the four enumerators; the caller then still gets the
    // system text.
    return systemText;
}

std::string UnexpectedValueText(const std::string& systemText, std::string_view name,
                                const DeviceDataPlace& place) {
    const std::string key(name);
    const std::string device = ToDisplayText(place.DeviceNo);
    // These templates lack "fehlt" because the value did arrive, and systemText already quotes it:
    // "'12AB' ist kein gültiger Integerwert (Wert VEXASERIALNO in den Daten des Vexa)".
    switch (place.Source) {
    case DeviceDataSource::Vexa:
        return Format(Tr("DeviceData", "%s (Wert %s in den Daten des Vexa)"), {systemText, key});
    case DeviceDataSource::Kyto10:
        return Format(Tr("DeviceData", "%s (Wert %s in den Gerätedaten eines Kyto-10)"), {systemText, key});
    case DeviceDataSource::Device:
        return Format(Tr("DeviceData", "%s (Wert %s in den Gerätedaten von Gerät %s)"),
                      {systemText, key, device});
    case DeviceDataSource::ArchiveInfo:
        return Format(Tr("DeviceData", "%s (Wert %s in der Archivinformation von Gerät %s)"),
                      {systemText, key, device});
    }
    return systemText;
}

std::string StatusInsteadOfDataText(const std::string& systemText, std::string_view name,
                                    std::string_view status) {
    return Format(Tr("DeviceData", "%s (Wert %s in den Gerätedaten eines Kyto-10: das Vexa hat die "
                                   "Statusantwort %s statt der Daten gesandt)"),
                  {systemText, std::string(name), ToDisplayText(status)});
}

std::string EmptyArchiveInfoText(const std::string& systemText, std::string_view name,
                                 std::string_view deviceNo) {
    return Format(Tr("DeviceData", "%s (Wert %s fehlt: das Vexa hat die Archivinformation von Gerät %s "
                                   "ohne eine Zeile gesandt)"),
                  {systemText, std::string(name), ToDisplayText(deviceNo)});
}

bool IsStatusAnswer(std::string_view value) {
    // The size is tested first, which keeps both index reads inside the view. "E0" passes; "E",
    // "E10", "e0" and "E0 " do not, so callers trim beforehand.
    return value.size() == 2 && value[0] == 'E' && value[1] >= '0' && value[1] <= '9';
}

} // namespace vexa
