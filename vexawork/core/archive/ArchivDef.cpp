// Selecting device and archive types, loading columns and constants, and
// expanding keywords.
#include "archive/ArchivDef.hpp"

#include "tokens/Tokenlib.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <filesystem>

namespace vexa {
namespace {

// Reads one device section and one archive section of the definition file into member tables, and
// turns "$" keywords into text from those tables, the clock or the keyword itself. SetDeviceType
// comes first, because SetArchiveType checks USEDBY against the stored device type; SetArchiveType
// then hands over to LoadColumns, which fills column sources, column texts and constant slots.
// ExpandKeyword and ExpandTemplate call each other and read the same tables, so their results
// depend on what is loaded by then.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The text after `skip` characters, at most `count` of them.
std::string After(const std::string& text, std::size_t skip, std::size_t count) {
    // substr throws when the start lies past the end, so a short text is answered here.
    return skip < text.size() ? text.substr(skip, count) : std::string();
}

// The index of "$DESC[n]" and its kin: the text between the first "[" and
// the next "]" (the rest when there is none); 0 when it is not a number.
int32_t BracketIndex(const std::string& keyword) {
    // "$DESC[12]" leaves "12]" after the first cut and "12" after the second. The fallback 0 is
    // outside 1 to 100, so GetText then gives empty text.
    std::string rest = keyword;
    std::string token;
    GetToken(rest, '[', token);
    GetToken(rest, ']', token);
    return StrToIntDef(token, 0);
}

std::string PadLeft(std::string text, std::size_t width) {
    // The size test also keeps the unsigned subtraction from wrapping.
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

void TStringArray::Clear() {
    for (auto& item : items_)
        item.clear();
}

TArchivDef::TArchivDef(const std::string& fileName) : FIniFile(fileName) {
    std::error_code error;
    // With the error code argument a failed file query gives false instead of throwing, so it ends
    // in the same exception as a missing file or a directory.
    if (!std::filesystem::is_regular_file(fileName, error))
        throw ED2ANoArchivDef(
            Format(Tr("Archive", "Datei %s nicht gefunden; Abhilfe: die Archivdefinitionen unter "
                                 "diesem Namen ablegen (Abschnitt [KYTO20] mit ARCHIVS=<Anzahl>, "
                                 "je Archiv ein Abschnitt [ARCHIVTYPEn])"),
                   {ToDisplayText(fileName)}));
    Clear();
}

// Also switches FVexaKeysEnabled off, so the caller has to set it again afterwards. The constants
// and values in FSlots stay until LoadColumns clears them.
void TArchivDef::Clear() {
    FColumnsDefined = false;
    FDeviceType.clear();
    FArchiveType.clear();
    FArchiveNo = 0;
    FArchiveCount = 0;
    FColCount = 0;
    FColumnSource.fill(0);
    for (auto& texts : FColumnTexts)
        texts.Clear();
    FHeaderList.clear();
    FVexaKeysEnabled = false;
}

int32_t TArchivDef::ColumnSource(int32_t column) const {
    return TStringArray::InRange(column) ? FColumnSource[static_cast<std::size_t>(column - 1)] : 0;
}

// Guards the array's operator[], which does no range check of its own.
std::string TArchivDef::GetText(const TStringArray& texts, int32_t index) {
    return TStringArray::InRange(index) ? texts[index] : std::string();
}

void TArchivDef::SetDeviceType(std::string_view deviceType) {
    // Emptied before the check: after a failed call the device type is unknown, and SetArchiveType
    // then accepts just archive types without USEDBY.
    FDeviceType.clear();
    // Only the low 16 bits of ARCHIVS count.
    FArchiveCount = static_cast<uint16_t>(FIniFile.ReadInteger(deviceType, "ARCHIVS", 0));
    // A missing key and a multiple of 65536 both arrive here as 0.
    if (FArchiveCount == 0)
        throw ED2ADevNotDefined(
            Format(Tr("Archive", "Gerätetyp %s nicht definiert; Abhilfe: in %s einen Abschnitt [%s] mit "
                                 "ARCHIVS=<Anzahl der Archive> eintragen"),
                   {ToDisplayText(deviceType), ToDisplayText(FIniFile.FileName()),
                    ToDisplayText(Trim(deviceType))}));
    FDeviceType = Trim(deviceType);
    FArchiveNo = 0;
}

void TArchivDef::SelectArchiveType(int32_t number) {
    SetArchiveType("ARCHIVTYPE" + std::to_string(number));
}

// Both checks run on local values before the first member is assigned, so an exception leaves the
// previous archive type in force.
void TArchivDef::SetArchiveType(const std::string& sectionName) {
    const int32_t typeValue = FIniFile.ReadInteger(sectionName, "TYPE", 0);
    if (typeValue == 0)
        throw ED2AArcNotDefined(
            Format(Tr("Archive", "Archivtyp %s ist nicht definiert"), {ToDisplayText(sectionName)}));
    const std::string usedBy = FIniFile.ReadString(sectionName, "USEDBY", "");
    // An unknown (empty) device type is not among the listed ones.
    if (!usedBy.empty() && (FDeviceType.empty() || usedBy.find(FDeviceType) == std::string::npos))
        throw ED2ATypeNotValid(Format(Tr("Archive", "Archivtyp %s ist nicht gültig für Gerätetyp %s"),
                                      {ToDisplayText(sectionName), ToDisplayText(FDeviceType)}));
    // Set before LoadColumns, because a constant may expand $ARCHIVTYPE.
    FArchiveType = sectionName;
    FTypeValue = typeValue;
    FDescription = FIniFile.ReadString(sectionName, "DESC", "");
    LoadColumns(sectionName);
}

void TArchivDef::LoadColumns(const std::string& sectionName) {
    // Default mapping: column i takes its value from slot i.
    for (int32_t i = 1; i <= ArchivDefSize; ++i)
        FColumnSource[static_cast<std::size_t>(i - 1)] = i;
    for (auto& texts : FColumnTexts)
        texts.Clear();

    // The tables hold 100 columns; more cannot be written.
    FColCount = std::min(FIniFile.ReadInteger(sectionName, "COLS", 0), ArchivDefSize);
    if (FColCount == 0) return;

    std::string token;
    for (int32_t i = 1; i <= FColCount; ++i) {
        // "COL2=5,Flow,m3,,$DESC[1]$" gives column 2 the source slot 5, the name "Flow", the unit
        // "m3", an empty third text and the template "$DESC[1]$". The source texts (ctSource) are
        // not part of the line; SetColumnTexts stores them.
        std::string line = FIniFile.ReadString(sectionName, "COL" + std::to_string(i), "");
        FColumnSource[static_cast<std::size_t>(i - 1)] = GetIntToken(line, ',');
        for (int32_t kind = ctName; kind <= ctTemplate; ++kind) {
            GetToken(line, ',', token);
            FColumnTexts[static_cast<std::size_t>(kind)][i] = token;
        }
    }

    // ConvertRecord clears just the slots for which a record brings a value. A constant in slot 10
    // therefore stays for all rows of records with up to 9 values, and has to be removed here
    // before another archive type's constants are loaded.
    FSlots.Clear();
    const int32_t constCount =
        std::min(FIniFile.ReadInteger(sectionName, "CONST", 0), ArchivDefMaxNumberedKeys);
    for (int32_t k = 1; k <= constCount; ++k) {
        std::string line = FIniFile.ReadString(sectionName, "CONST" + std::to_string(k), "");
        // Cuts the slot number off, so "10,$DATE" leaves "$DATE" in line for the test and the
        // expansion below.
        const int32_t slot = GetIntToken(line, ',');
        // Slots outside the table are ignored rather than written past it.
        if (!line.empty() && line.front() == '$' && TStringArray::InRange(slot))
            FSlots[slot] = ExpandKeyword(line);
    }
    FColumnsDefined = true;
}

// Takes the two numbers around ":" and pads them to two and four digits: "1-2:3.4" loses "1-",
// then ".4", and "2:3" becomes "02:0003". Empty when either part is not a number.
std::string TArchivDef::SourcePart(int32_t column) const {
    std::string source = GetText(FColumnTexts[ctSource], column);
    std::string token;
    // Without a "-" the cut would take the whole text and leave nothing to read the numbers from.
    if (source.find('-') != std::string::npos) GetToken(source, '-', token);
    GetToken(source, '.', token);
    std::string second = token;
    std::string first;
    // Moves the part before ":" to first; second keeps what follows.
    GetToken(second, ':', first);
    int32_t a = 0;
    int32_t b = 0;
    if (!TryStrToInt(first, a) || !TryStrToInt(second, b)) return {};
    std::string part = PadLeft(std::to_string(a), 2) + ":" + PadLeft(std::to_string(b), 4);
    std::replace(part.begin(), part.end(), ' ', '0');
    return part;
}

std::string TArchivDef::ExpandKeyword(std::string_view text) const {
    // Keywords match in any case, but the whole text is converted, so what follows "$CONST:",
    // "$VEXA20" or "$IPRT:" comes out in capitals too: "$CONST:abc" gives "ABC".
    const std::string k = UpperCase(Trim(text));
    if (k == "$DATE") return DateToStr(FClock());
    if (k == "$TIME") return TimeToStr(FClock());
    if (k == "$DATETIME") return DateTimeToStr(FClock());
    if (k == "$ARCHIVTYPE") return FArchiveType;
    if (k == "$HEADTYPE") return FHeadType;
    if (k == "$DEVICETYPE") return FDeviceType;
    if (StartsWith(k, "$CONST:")) return After(k, 7, 100);
    if (StartsWith(k, "$DIM[")) return GetText(FColumnTexts[ctUnit], BracketIndex(k));
    if (StartsWith(k, "$DESC[")) return GetText(FColumnTexts[ctName], BracketIndex(k));
    // "$VEXA20" and one separator character that is not looked at.
    if (StartsWith(k, "$VEXA20")) return FVexaKeysEnabled ? After(k, 8, 100) : std::string();
    if (StartsWith(k, "$SOURCE[")) return GetText(FColumnTexts[ctSource], BracketIndex(k));
    if (StartsWith(k, "$SRCPART[")) return SourcePart(BracketIndex(k)).substr(0, 4);
    // Each level is shorter than the one above it, so this always ends.
    if (StartsWith(k, "$IPRT:")) return ExpandTemplate(After(k, 6, 250));
    return {};
}

// Copies plain text and replaces each "$name$": "No. $DESC[1]$!" becomes "No. ", the name of
// column 1 and "!". Inserted text is not scanned again, so a "$" in a column name stays as it is.
std::string TArchivDef::ExpandTemplate(std::string_view text) const {
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto dollar = text.find('$', pos);
        if (dollar == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        result.append(text.substr(pos, dollar - pos));
        const auto close = text.find('$', dollar + 1);
        // Without a closing "$" the name runs to the end of the text, and pos then ends the loop.
        const std::string_view name = text.substr(
            dollar + 1, close == std::string_view::npos ? std::string_view::npos : close - dollar - 1);
        pos = close == std::string_view::npos ? text.size() : close + 1;
        if (name.empty()) {
            // "$$" stands for one dollar sign; a lone "$" at the end for nothing.
            if (close != std::string_view::npos) result += '$';
            continue;
        }
        // The scan removed the leading "$" that ExpandKeyword compares with. An unknown name adds
        // nothing.
        result += ExpandKeyword("$" + std::string(name));
    }
    return result;
}

} // namespace vexa
