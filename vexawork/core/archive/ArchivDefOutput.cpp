// The archive file side of TArchivDef: device column texts, header entries,
// header lines and data rows.
#include "archive/ArchivDef.hpp"
#include "archive/TimeStampColumn.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "tokens/Tokenlib.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <initializer_list>

namespace vexa {
namespace {

const std::string EmptyText;
constexpr std::string_view kLineEnd = "\r\n";

// DESC and the header lines come from a file anyone may edit; they go only
// through the checked Format. Its message quotes the format text, which is
// code page 1252 and has to become message text.
std::string FormatDefinitionText(const std::string& format, std::initializer_list<FormatArg> args) {
    try {
        return Format(format, args);
    } catch (const EConvertError& error) {
        std::string message = error.Message();
        const std::string display = ToDisplayText(format);
        const auto pos = message.find(format);
        if (display != format && pos != std::string::npos) message.replace(pos, format.size(), display);
        throw EConvertError(message);
    }
}

// Characters with a meaning in a decoded record text; TAB and LF are skipped.
constexpr bool IsRecordControl(char c) {
    return c == '(' || c == ')' || c == '\r' || c == '\t' || c == '\n';
}

void AppendMarkerLine(std::string& buffer, char marker, const TStringArray& texts, int32_t colCount) {
    buffer += marker;
    for (int32_t i = 2; i <= colCount; ++i) {
        buffer += '\t';
        buffer += texts[i];
    }
    buffer += kLineEnd;
}

} // namespace

void TArchivDef::SetColumnTexts(int32_t kind, std::string_view recordText) {
    if (kind < ctName || kind > ctSource) return;
    TStringArray& texts = FColumnTexts[static_cast<std::size_t>(kind)];
    const auto sourceBegin = FColumnSource.begin();
    const auto sourceEnd = sourceBegin + std::max(FColCount, 0);

    std::string rest(recordText);
    std::string token;
    for (int32_t i = 1; i <= FColCount; ++i) {
        const auto found = std::find(sourceBegin, sourceEnd, i);
        const int32_t column = found == sourceEnd ? 0 : static_cast<int32_t>(found - sourceBegin) + 1;
        GetToken(rest, '(', token);
        GetToken(rest, ')', token);
        const std::string value = Trim(token);
        if (column > 0 && !value.empty()) texts[column] = value;
    }

    if (kind != ctName) return;
    // In column order, so a template sees the expanded names of lower columns.
    for (int32_t i = 1; i <= FColCount; ++i) {
        const std::string& nameTemplate = FColumnTexts[ctTemplate][i];
        if (!nameTemplate.empty()) texts[i] = ExpandTemplate(nameTemplate);
    }
}

std::vector<std::string> TArchivDef::BuildHeadLines() {
    FHeadType = FArchiveType.empty() ? std::string() : FIniFile.ReadString(FArchiveType, "HEAD", "");
    std::vector<std::string> lines;
    if (FHeadType.empty()) return lines;

    // Channel a, archive number, and the second index b of the archive.
    const int32_t number = FArchiveNo;
    const int32_t channel = (number + 1) / 2;
    const bool even = number == 2 || number == 4 || number == 6 || number == 8;
    const int32_t second = even ? channel + 4 : 3;

    const int32_t count = std::min(FIniFile.ReadInteger(FHeadType, "CNT", 0), ArchivDefMaxNumberedKeys);
    for (int32_t k = 1; k <= count; ++k) {
        const std::string line = FIniFile.ReadString(FHeadType, "DATA" + std::to_string(k), "");
        if (line.empty()) continue;
        lines.push_back(FormatDefinitionText(line, {channel, number, second}));
    }
    return lines;
}

std::string TArchivDef::LookupDataValue(const std::vector<std::string>& deviceData,
                                        std::string_view address) {
    if (address.empty()) return {};
    return GetDataSetValue(deviceData, address);
}

void TArchivDef::BuildHeader(const std::vector<std::string>& deviceData, uint16_t archiveNo) {
    FHeaderList.clear();
    FArchiveNo = archiveNo;
    if (FArchiveNo == 0) throw ED2ANoArchiveNo(Tr("Archive", "Keine Archivnummer für Archiv gesetzt"));

    for (std::string name : BuildHeadLines()) {
        std::string source;
        GetToken(name, ',', source);
        std::string value;
        if (!source.empty() && source.front() == '$') {
            value = ExpandKeyword(source);
            if (SameText(std::string_view(source).substr(0, 7), "$VEXA20"))
                value = LookupDataValue(deviceData, value);
        } else {
            value = LookupDataValue(deviceData, source);
        }
        FHeaderList.push_back(name + "=" + value);
    }
}

void TArchivDef::WriteHeader(std::string_view deviceNo, std::string& buffer) const {
    const std::string description = FormatDefinitionText(FDescription, {std::to_string(FArchiveNo)});
    buffer.clear();
    buffer += "[DATA]";
    buffer += kLineEnd;
    buffer += "M\t";
    buffer += description;
    buffer += '\t';
    buffer += deviceNo;
    buffer += '\t';
    buffer += FDeviceType;
    buffer += kLineEnd;
    for (int i = 0; i < 3; ++i) {
        buffer += ';';
        buffer += kLineEnd;
    }
    for (const std::string& entry : FHeaderList) {
        buffer += ';';
        buffer += entry;
        buffer += kLineEnd;
    }
    buffer += ';';
    buffer += kLineEnd;
    AppendMarkerLine(buffer, '#', FColumnTexts[ctName], FColCount);
    AppendMarkerLine(buffer, 'E', FColumnTexts[ctUnit], FColCount);
    AppendMarkerLine(buffer, 'O', FColumnTexts[ctThird], FColCount);
}

std::string TArchivDef::ConvertRecord(std::string_view decoded) {
    std::string rows;
    ConvertRecord(decoded, rows);
    return rows;
}

void TArchivDef::ConvertRecord(std::string_view decoded, std::string& rows) {
    rows.clear();
    std::size_t pos = 0;
    while (pos < decoded.size()) {
        // One record up to a CR. Values beyond slot 100 have no place and
        // are dropped; the count stops growing there.
        int32_t count = 0;
        bool open = false;
        while (pos < decoded.size()) {
            const char c = decoded[pos];
            if (IsRecordControl(c)) {
                ++pos;
                if (c == '\r') break;
                if (c == '(') {
                    if (count <= ArchivDefSize) ++count;
                    if (TStringArray::InRange(count)) FSlots[count].clear();
                    open = true;
                } else if (c == ')') {
                    open = false;
                }
                continue;
            }
            // A run of ordinary characters goes into the open value in one piece.
            std::size_t end = pos + 1;
            while (end < decoded.size() && !IsRecordControl(decoded[end]))
                ++end;
            if (open && TStringArray::InRange(count)) FSlots[count].append(decoded.substr(pos, end - pos));
            pos = end;
        }

        if (!rows.empty()) rows += kLineEnd;
        bool firstValue = true;
        for (int32_t i = 1; i <= FColCount; ++i) {
            const int32_t source = FColumnSource[static_cast<std::size_t>(i - 1)];
            if (source == 0) continue;
            if (!firstValue) rows += '\t';
            firstValue = false;
            if (source > 0)
                rows += SlotValue(source);
            else
                rows += ReformatTimeStamp(SlotValue(source));
        }
    }
}

// Slot |source|; a slot outside the table reads as empty text.
const std::string& TArchivDef::SlotValue(int32_t source) const {
    const int64_t slot = source < 0 ? -static_cast<int64_t>(source) : source;
    return slot <= ArchivDefSize ? FSlots[static_cast<int32_t>(slot)] : EmptyText;
}

} // namespace vexa
