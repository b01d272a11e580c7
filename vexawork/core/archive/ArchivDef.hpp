// TArchivDef: the archive definitions of ARCHIV.DEF and the conversion of one
// Kyto-20 archive into an archive file (.AGR) by them.
//
// One object serves a whole readout run. Per archive the caller sets
// FVexaKeysEnabled, calls SetDeviceType, SelectArchiveType, SetColumnTexts
// (names, then units), BuildHeader and WriteHeader, then ConvertRecord for
// every decoded record (see ArchiveFile.hpp for that sequence).
//
// Texts from the definition file and the device are code page 1252 bytes and
// are copied into the archive file unchanged; messages are UTF-8.
#pragma once

#include "archive/IniFile.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class EDLA2AGR : public Exception {
public:
    using Exception::Exception;
};

// "Datei %s nicht gefunden"
class ED2ANoArchivDef : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// "Gerätetyp %s nicht definiert"
class ED2ADevNotDefined : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// "Archivtyp %s ist nicht definiert"
class ED2AArcNotDefined : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// "Archivtyp %s ist nicht gültig für Gerätetyp %s"
class ED2ATypeNotValid : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// "Keine Archivnummer für Archiv gesetzt"
class ED2ANoArchiveNo : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// "Fehler in %s, Abschnitt [%s]: %s=%s ..." (file, section, key, value and
// what is wrong with it), or "Fehler in %s: ..." for the file as a whole
class ED2ABadDefinition : public EDLA2AGR {
public:
    using EDLA2AGR::EDLA2AGR;
};

// Number of columns, constants slots and value slots.
inline constexpr int32_t ArchivDefSize = 100;

// Loops over numbered keys (CONST%d, DATA%d) stop here: each lookup reads the
// file, and a mistyped count must not keep the readout busy for hours.
inline constexpr int32_t ArchivDefMaxNumberedKeys = 9999;

// Exactly 100 texts, indexed 1 to 100.
class TStringArray {
public:
    static constexpr bool InRange(int32_t index) { return index >= 1 && index <= ArchivDefSize; }
    // index must be InRange.
    std::string& operator[](int32_t index) { return items_[static_cast<std::size_t>(index - 1)]; }
    const std::string& operator[](int32_t index) const { return items_[static_cast<std::size_t>(index - 1)]; }
    void Clear();

private:
    std::array<std::string, ArchivDefSize> items_;
};

// Kinds of column texts (index of FColumnTexts).
enum ColumnTextKind : int32_t {
    ctName = 0,
    ctUnit = 1,
    ctThird = 2,
    ctTemplate = 3,
    ctSource = 4,
};
inline constexpr int32_t ColumnTextKinds = 5;

// What a definition file that passed the check holds, in file order.
struct ArchivDefSummary {
    struct DeviceType {
        std::string Section;
        int32_t Archives = 0; // ARCHIVS
    };
    std::vector<DeviceType> DeviceTypes;
    std::vector<std::string> ArchiveTypes; // the sections [ARCHIVTYPEn]
};

class TArchivDef {
public:
    // fileName: full path of the definition file; raises ED2ANoArchivDef
    // when it does not exist.
    explicit TArchivDef(const std::string& fileName);

    void Clear();

    // The one check of the file, for the readout's start and for
    // "vexacli check". Reads the whole file once and raises
    // ED2ABadDefinition, naming the section and the key, for the first of:
    //   - a number that is not one or lies outside its range (ARCHIVS, TYPE,
    //     COLS, the sources of COL1..COLS, CONST, the slots of
    //     CONST1..CONST, CNT);
    //   - a section [ARCHIVTYPEn] that SetArchiveType would refuse (TYPE
    //     missing or 0), whose DESC or header lines (DATA1..CNT of its HEAD)
    //     do not fit their arguments, or whose HEAD names no section;
    //   - a device type (ARCHIVS not 0) that no [ARCHIVTYPEn] is for, or no
    //     device type at all.
    // ED2ANoArchivDef when the file cannot be read. Changes nothing: a file
    // that passes converts exactly as without the check.
    ArchivDefSummary CheckDefinitions() const;

    // Raises ED2ADevNotDefined when ARCHIVS of that section is 0 or missing.
    void SetDeviceType(std::string_view deviceType);
    // The section "ARCHIVTYPE<number>", by SetArchiveType.
    void SelectArchiveType(int32_t number);
    // Raises ED2AArcNotDefined / ED2ATypeNotValid; then nothing has changed.
    void SetArchiveType(const std::string& sectionName);

    std::string ExpandKeyword(std::string_view text) const;
    std::string ExpandTemplate(std::string_view text) const;
    // Empty text for an index outside 1 to 100.
    static std::string GetText(const TStringArray& texts, int32_t index);

    // --- Archive file generation ---

    // Stores the parenthesised values of a device record as column texts of
    // the given kind (0..4; another kind changes nothing). Kind 0 then
    // applies the name templates.
    void SetColumnTexts(int32_t kind, std::string_view recordText);
    // Takes the archive number (the caller reads it from the archive
    // information) and fills FHeaderList. Raises ED2ANoArchiveNo when the
    // number is 0, and EConvertError for a header line that does not fit its
    // arguments.
    void BuildHeader(const std::vector<std::string>& deviceData, uint16_t archiveNo);
    // The header section's lines, formatted with the archive's channel,
    // number and second index. Sets FHeadType.
    std::vector<std::string> BuildHeadLines();
    // The value of the first line that holds the address (empty address: none).
    static std::string LookupDataValue(const std::vector<std::string>& deviceData, std::string_view address);
    // Replaces buffer by the header lines, "[DATA]" to the O line, CR LF each.
    // Raises EConvertError when DESC does not fit the archive number.
    void WriteHeader(std::string_view deviceNo, std::string& buffer) const;
    // The data row(s) of the record(s) in a decoded text, without the final
    // CR LF. Raises EConvertError for an impossible time stamp.
    std::string ConvertRecord(std::string_view decoded);
    void ConvertRecord(std::string_view decoded, std::string& rows);

    // Set by the caller.
    bool FVexaKeysEnabled = false;

    const std::string& FileName() const { return FIniFile.FileName(); }
    const std::string& DeviceType() const { return FDeviceType; }
    // The number BuildHeader took; 0 after SetDeviceType.
    uint16_t ArchiveNo() const { return FArchiveNo; }
    uint16_t ArchiveCount() const { return FArchiveCount; }
    const std::string& ArchiveType() const { return FArchiveType; }
    int32_t TypeValue() const { return FTypeValue; }
    const std::string& Description() const { return FDescription; }
    const std::string& HeadType() const { return FHeadType; }
    bool ColumnsDefined() const { return FColumnsDefined; }
    int32_t ColCount() const { return FColCount; }
    // 0 for a column outside 1 to 100.
    int32_t ColumnSource(int32_t column) const;
    const TStringArray& Slots() const { return FSlots; }
    // kind 0..4
    const TStringArray& ColumnTexts(int32_t kind) const {
        return FColumnTexts[static_cast<std::size_t>(kind)];
    }
    const std::vector<std::string>& HeaderList() const { return FHeaderList; }

    // Test seam: the clock of $DATE, $TIME and $DATETIME (default: Now).
    using Clock = TDateTime (*)();
    void SetClockForTesting(Clock clock) { FClock = clock ? clock : &Now; }

private:
    TIniFile FIniFile;
    std::string FDeviceType;
    uint16_t FArchiveNo = 0;
    uint16_t FArchiveCount = 0;
    std::string FArchiveType;
    int32_t FTypeValue = 0;
    std::string FDescription;
    std::string FHeadType;
    bool FColumnsDefined = false;
    std::array<int32_t, ArchivDefSize> FColumnSource{}; // column i at [i - 1]
    TStringArray FSlots;
    int32_t FColCount = 0;
    std::array<TStringArray, ColumnTextKinds> FColumnTexts;
    std::vector<std::string> FHeaderList;
    Clock FClock = &Now;

    void LoadColumns(const std::string& sectionName);
    std::string SourcePart(int32_t column) const;
    const std::string& SlotValue(int32_t source) const;
};

} // namespace vexa
