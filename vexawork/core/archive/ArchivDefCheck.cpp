// The definition file, checked once before a readout touches the Vexa and by
// "vexacli check": a mistyped count or column source would otherwise give
// archive files with empty or shifted columns for loggers that are then
// deleted, and an archive type that cannot be used would stop the run only
// at the first logger that has such an archive, after the loggers before it
// were deleted.
#include "archive/ArchivDef.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <cstdint>

namespace vexa {
namespace {

// Range of a number the definitions hold.
struct NumberRange {
    int32_t Min;
    int32_t Max;
};

constexpr NumberRange kArchiveCountRange{0, UINT16_MAX}; // held as 16 bits
constexpr NumberRange kAnyInteger{INT32_MIN, INT32_MAX};
constexpr NumberRange kColumnCountRange{0, ArchivDefSize};
// A column's source: slot k, or -k for a time stamp from slot k; 0 for none.
constexpr NumberRange kColumnSourceRange{-ArchivDefSize, ArchivDefSize};
constexpr NumberRange kLineCountRange{0, ArchivDefMaxNumberedKeys};
constexpr NumberRange kSlotRange{1, ArchivDefSize};

constexpr std::string_view kArchiveTypePrefix = "ARCHIVTYPE";

// "ARCHIVTYPE" and a number as SelectArchiveType writes it (no sign, no
// leading zero): the sections a device's archive can select.
bool IsArchiveTypeSection(const std::string& section) {
    const std::string upper = UpperCase(section);
    if (upper.size() <= kArchiveTypePrefix.size() || !upper.starts_with(kArchiveTypePrefix)) return false;
    const std::string_view number = std::string_view(upper).substr(kArchiveTypePrefix.size());
    return number.front() != '0' &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class DefinitionChecker {
public:
    DefinitionChecker(const std::string& fileName, const std::string& content)
        : fileName_(fileName), content_(content), sections_(TIniFile::SectionNames(content)) {}

    ArchivDefSummary Check() {
        // Numbers first: a structure check would stumble over them.
        for (const std::string& section : sections_)
            CheckNumbers(section);
        ArchivDefSummary summary;
        for (const std::string& section : sections_) {
            if (!IsArchiveTypeSection(section)) continue;
            CheckArchiveType(section);
            summary.ArchiveTypes.push_back(section);
        }
        for (const std::string& section : sections_)
            if (const int32_t archives = Number(section, "ARCHIVS", kArchiveCountRange); archives != 0) {
                CheckDeviceType(section, summary.ArchiveTypes);
                summary.DeviceTypes.push_back({section, archives});
            }
        if (summary.DeviceTypes.empty()) FailFile(Tr("Archive", "kein Gerätetyp definiert"));
        return summary;
    }

private:
    const std::string& fileName_;
    const std::string& content_;
    std::vector<std::string> sections_;

    // reason completes the sentence whose subject is "KEY=value".
    [[noreturn]] void Fail(const std::string& section, const std::string& key, const std::string& value,
                           const std::string& reason) const {
        throw ED2ABadDefinition(Format(Tr("Archive", "Fehler in %s, Abschnitt [%s]: %s=%s %s"),
                                       {ToDisplayText(fileName_), ToDisplayText(section), ToDisplayText(key),
                                        ToDisplayText(value), reason}));
    }

    [[noreturn]] void FailFile(const std::string& reason) const {
        throw ED2ABadDefinition(
            Format(Tr("Archive", "Fehler in %s: %s; Abhilfe: je Gerätetyp einen Abschnitt wie [KYTO20] mit "
                                 "ARCHIVS=<Anzahl> und je Archiv einen Abschnitt [ARCHIVTYPEn] mit TYPE= "
                                 "und COLS= eintragen"),
                   {ToDisplayText(fileName_), reason}));
    }

    std::string Value(const std::string& section, const std::string& key) const {
        std::string value;
        TIniFile::FindValue(content_, section, key, value);
        return value;
    }

    bool SectionExists(const std::string& name) const {
        return std::any_of(sections_.begin(), sections_.end(),
                           [&](const std::string& section) { return SameText(section, name); });
    }

    static bool InRange(int32_t number, NumberRange range) {
        return number >= range.Min && number <= range.Max;
    }

    void CheckNumbers(const std::string& section) const {
        Number(section, "ARCHIVS", kArchiveCountRange);
        Number(section, "TYPE", kAnyInteger);
        Number(section, "CNT", kLineCountRange);
        const int32_t columns = Number(section, "COLS", kColumnCountRange);
        for (int32_t i = 1; i <= columns; ++i)
            // An empty source leaves the column out of the data rows on purpose.
            LeadingNumber(section, "COL" + std::to_string(i), kColumnSourceRange, true);
        const int32_t constants = Number(section, "CONST", kLineCountRange);
        for (int32_t k = 1; k <= constants; ++k)
            LeadingNumber(section, "CONST" + std::to_string(k), kSlotRange, false);
    }

    // The value of a key that is a number; 0 when the key is missing.
    int32_t Number(const std::string& section, const std::string& key, NumberRange range) const {
        const std::string value = Value(section, key);
        if (value.empty()) return 0;
        int32_t number = 0;
        if (!TryStrToInt(value, number)) Fail(section, key, value, Tr("Archive", "ist keine ganze Zahl"));
        if (!InRange(number, range))
            Fail(section, key, value,
                 Format(Tr("Archive", "liegt nicht im Bereich %d bis %d"), {range.Min, range.Max}));
        return number;
    }

    // A line "number,..." (a column or a constant); missing lines are empty.
    void LeadingNumber(const std::string& section, const std::string& key, NumberRange range,
                       bool emptyAllowed) const {
        const std::string value = Value(section, key);
        if (value.empty()) return;
        const std::string part = value.substr(0, value.find(','));
        if (part.empty() && emptyAllowed) return;
        int32_t number = 0;
        if (!TryStrToInt(part, number))
            Fail(section, key, value,
                 Format(Tr("Archive", "'%s' ist keine ganze Zahl"), {ToDisplayText(part)}));
        if (!InRange(number, range))
            Fail(section, key, value,
                 Format(Tr("Archive", "'%s' liegt nicht im Bereich %d bis %d"),
                        {ToDisplayText(part), range.Min, range.Max}));
    }

    // What SetArchiveType and the archive file need of a section that a
    // device's archive can select.
    void CheckArchiveType(const std::string& section) const {
        const std::string type = Value(section, "TYPE");
        if (Number(section, "TYPE", kAnyInteger) == 0)
            Fail(section, "TYPE", type,
                 type.empty()
                     ? Tr("Archive", "fehlt oder ist leer; ohne TYPE ungleich 0 gilt der Archivtyp als "
                                     "nicht definiert")
                     : Tr("Archive", "ist 0; so gilt der Archivtyp als nicht definiert"));
        const std::string description = Value(section, "DESC");
        if (!Fits(description, {"1"}))
            Fail(section, "DESC", description,
                 Tr("Archive", "passt nicht zur Archivnummer: erlaubt ist ein %s für die Nummer"));
        const std::string head = Value(section, "HEAD");
        if (head.empty()) return;
        if (!SectionExists(head))
            Fail(section, "HEAD", head,
                 Format(Tr("Archive", "nennt den Abschnitt [%s], den es nicht gibt"), {ToDisplayText(head)}));
        CheckHeaderLines(head);
    }

    // The header lines are formatted with three integers (channel, archive
    // number, second index); any of them may be asked for.
    void CheckHeaderLines(const std::string& head) const {
        const int32_t count = Number(head, "CNT", kLineCountRange);
        for (int32_t k = 1; k <= count; ++k) {
            const std::string key = "DATA" + std::to_string(k);
            const std::string line = Value(head, key);
            if (!line.empty() && !Fits(line, {1, 1, 3}))
                Fail(head, key, line,
                     Tr("Archive",
                        "passt nicht zu Kanal, Archivnummer und zweitem Index (drei ganze Zahlen)"));
        }
    }

    static bool Fits(const std::string& format, std::initializer_list<FormatArg> args) {
        try {
            Format(format, args);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    }

    // A device type needs an archive type it may use (USEDBY empty or
    // naming it, as SetArchiveType tests it).
    void CheckDeviceType(const std::string& section, const std::vector<std::string>& archiveTypes) const {
        const std::string deviceType = Trim(section);
        const bool reachable =
            std::any_of(archiveTypes.begin(), archiveTypes.end(), [&](const std::string& type) {
                const std::string usedBy = Value(type, "USEDBY");
                return usedBy.empty() || usedBy.find(deviceType) != std::string::npos;
            });
        if (!reachable)
            Fail(section, "ARCHIVS", Value(section, "ARCHIVS"),
                 Format(Tr("Archive", "aber kein Abschnitt [ARCHIVTYPEn] ist für diesen Gerätetyp definiert; "
                                      "Abhilfe: einen Abschnitt [ARCHIVTYPEn] mit TYPE= und USEDBY=%s (oder "
                                      "ohne USEDBY) eintragen"),
                        {ToDisplayText(deviceType)}));
    }
};

} // namespace

ArchivDefSummary TArchivDef::CheckDefinitions() const {
    std::string content;
    if (!FIniFile.ReadContent(content))
        throw ED2ANoArchivDef(
            Format(Tr("Archive", "Datei %s kann nicht gelesen werden"), {ToDisplayText(FileName())}));
    return DefinitionChecker(FileName(), content).Check();
}

} // namespace vexa
