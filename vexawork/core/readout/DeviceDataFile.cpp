/*
 * Keeps a logger's data as text under a name no other file has. WriteDeviceDataFile takes content
 * already joined by DeviceDataFileContent and tries the names of DeviceDataFileName in turn. A
 * taken name shows up as EFileExists from the write itself, not from a check beforehand; other
 * errors go straight to the caller.
 */
#include "readout/DeviceDataFile.hpp"

#include "files/OutputFile.hpp"
#include "readout/ReadoutTexts.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {

namespace {

// Names already taken in the same second: enough for every logger a Vexa holds.
constexpr int kMaxAttempts = 1000;

std::string FileNamePart(std::string_view deviceNo) {
    if (deviceNo.empty()) return "unbekannt";
    std::string part;
    // Works byte by byte: "AB/1" becomes "AB_1", and a character of several bytes gives several
    // underscores.
    for (const char c : deviceNo) {
        const bool keep =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        part += keep ? c : '_';
    }
    return part;
}

} // namespace

std::string DeviceDataFileName(std::string_view deviceNo, TDateTime moment, int attempt) {
    std::string name =
        "Geraetedaten_" + FileNamePart(deviceNo) + "_" + FormatDateTime("yyyymmdd_hhnnss", moment);
    if (attempt > 1) name += "_" + std::to_string(attempt);
    return name + ".TXT";
}

std::string DeviceDataFileContent(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return content;
}

std::string WriteDeviceDataFile(const std::string& directory, std::string_view deviceNo, TDateTime moment,
                                std::string_view content) {
    if (directory.empty())
        throw Exception(Tr("Readout", "Kein Verzeichnis für die Gerätedaten gesetzt (LOGPATH)"));
    for (int attempt = 1;; ++attempt) {
        const std::string name = DeviceDataFileName(deviceNo, moment, attempt);
        try {
            WriteFileAtomically(directory, name, content);
            return JoinPath(directory, name);
        } catch (const EFileExists&) {
            // Once the name ending in _1000 is taken too, the error reaches the caller instead of
            // looping on.
            if (attempt == kMaxAttempts) throw;
        }
    }
}

} // namespace vexa
