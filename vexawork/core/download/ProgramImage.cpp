/*
 * Checks the lines of a program file as Intel hex before anything is sent. CheckProgramImage runs
 * RecordProblem over the lines in order and throws through Refuse at the first one with a problem,
 * then makes sure that the last one is the end record. RecordProblem goes from form to content:
 * first character, digits, length, type, checksum, so the later tests can rely on the earlier
 * ones.
 */
#include "download/ProgramImage.hpp"

#include "download/DownloadError.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace vexa {
namespace {

enum class RecordType : uint8_t {
    Data = 0x00,
    EndOfFile = 0x01,
    ExtendedSegmentAddress = 0x02,
    StartSegmentAddress = 0x03,
    ExtendedLinearAddress = 0x04,
    StartLinearAddress = 0x05,
};

// Count, two address bytes, type and checksum.
constexpr std::size_t kRecordOverhead = 5;
constexpr std::size_t kCountIndex = 0;
constexpr std::size_t kTypeIndex = 3;
// The type check accepts everything up to this value, so the enumerators must stay without gaps
// from zero.
constexpr uint8_t kLastType = static_cast<uint8_t>(RecordType::StartLinearAddress);

// The data length each type other than data must have.
std::optional<std::size_t> FixedLength(RecordType type) {
    switch (type) {
    case RecordType::Data:
        return std::nullopt;
    case RecordType::EndOfFile:
        return 0;
    case RecordType::ExtendedSegmentAddress:
    case RecordType::ExtendedLinearAddress:
        return 2;
    case RecordType::StartSegmentAddress:
    case RecordType::StartLinearAddress:
        return 4;
    }
    return std::nullopt;
}

// The mask keeps the result at two digits, which with the closing zero fits text.
std::string HexByte(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
    return text;
}

// The reason a line is no Intel hex record, or none; endRecord tells
// whether it is the end record.
std::optional<std::string> RecordProblem(const std::string& line, bool& endRecord) {
    endRecord = false;
    if (line.empty()) return Tr("Download", "leere Zeile");
    // Tested before the ':' so that an S-record gets its own reason and not just the general one.
    if (line.front() == 'S' && line.size() > 1 && line[1] >= '0' && line[1] <= '9')
        return Tr("Download", "Motorola-S-Record; das Vexa nimmt nur Intel-Hex-Dateien");
    if (line.front() != ':') return Tr("Download", "beginnt nicht mit ':'");
    std::vector<uint8_t> bytes;
    for (std::size_t i = 1; i < line.size(); i += 2) {
        const int high = HexDigitValue(line[i]);
        // A missing second digit counts as 0 here, so a bad first digit is reported before the odd
        // count is.
        const int low = i + 1 < line.size() ? HexDigitValue(line[i + 1]) : 0;
        if (high < 0 || low < 0) {
            // Index at becomes position at + 1, the colon being character 1: in ':0G' the G has
            // index 2 and is character 3.
            const std::size_t at = high < 0 ? i : i + 1;
            return Format(Tr("Download", "Zeichen %d ('%s') ist keine Hexadezimalziffer"),
                          {at + 1, ToDisplayText(line.substr(at, 1))});
        }
        if (i + 1 >= line.size()) return Tr("Download", "ungerade Anzahl Hexadezimalziffern");
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    if (bytes.size() < kRecordOverhead) return Tr("Download", "zu kurz für einen Datensatz");
    // Cannot wrap below zero, since the test above left at least five bytes; that also makes the
    // fixed indexes below valid.
    const std::size_t dataLength = bytes.size() - kRecordOverhead;
    if (bytes[kCountIndex] != dataLength) {
        return Format(Tr("Download", "die Längenangabe %d passt nicht zu den %d Datenbytes"),
                      {static_cast<unsigned>(bytes[kCountIndex]), dataLength});
    }
    const uint8_t typeByte = bytes[kTypeIndex];
    if (typeByte > kLastType) return Format(Tr("Download", "unbekannter Satztyp %s"), {HexByte(typeByte)});
    const auto type = static_cast<RecordType>(typeByte);
    if (const std::optional<std::size_t> length = FixedLength(type); length && *length != dataLength)
        return Format(Tr("Download", "Satztyp %s muss %d Datenbytes haben, nicht %d"),
                      {HexByte(typeByte), *length, dataLength});
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        sum += bytes[i];
    // Two's complement of the byte sum: 04 00 00 00 01 02 03 04 adds up to 0E, and 100 - 0E is F2
    // (hex). The outer mask turns 100 into 00 when the sum's low byte is zero.
    const unsigned expected = (0x100u - (sum & 0xFFu)) & 0xFFu;
    if (bytes.back() != expected) {
        return Format(Tr("Download", "Prüfsumme falsch (%s in der Datei, richtig wäre %s)"),
                      {HexByte(bytes.back()), HexByte(expected)});
    }
    endRecord = type == RecordType::EndOfFile;
    return std::nullopt;
}

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw EDownloadError(
        Format(Tr("Download", "Die Programmdatei %s ist keine gültige Intel-Hex-Datei: %s; es wurde nichts "
                              "übertragen"),
               {ToDisplayText(path), what}));
}

} // namespace

void CheckProgramImage(const std::vector<std::string>& lines, const std::string& path) {
    if (lines.empty()) Refuse(path, Tr("Download", "sie ist leer"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool endRecord = false;
        if (const std::optional<std::string> problem = RecordProblem(lines[i], endRecord))
            Refuse(path, Format(Tr("Download", "Zeile %d: %s"), {i + 1, *problem}));
        if (endRecord && i + 1 < lines.size())
            Refuse(path,
                   Format(Tr("Download", "Zeile %d folgt auf den Endesatz in Zeile %d"), {i + 2, i + 1}));
    }
    // The last line was checked: it is a record, but not necessarily the end.
    bool endRecord = false;
    RecordProblem(lines.back(), endRecord);
    if (!endRecord)
        Refuse(path,
               Format(Tr("Download", "der Endesatz (:00000001FF) fehlt nach Zeile %d"), {lines.size()}));
}

} // namespace vexa
