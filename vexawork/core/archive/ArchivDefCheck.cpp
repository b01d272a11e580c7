// The numbers of a definition file, checked once before a readout touches
// the Vexa: a mistyped count or column source would otherwise give archive
// files with empty or shifted columns for loggers that are then deleted.
#include "archive/ArchivDef.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>

namespace vexa {
namespace {

// Range of a number the definitions hold.
struct TNumberRange {
    int32_t Min;
    int32_t Max;
};

constexpr TNumberRange kArchiveCountRange{0, UINT16_MAX}; // held as 16 bits
constexpr TNumberRange kAnyInteger{INT32_MIN, INT32_MAX};
constexpr TNumberRange kColumnCountRange{0, ArchivDefSize};
// A column's source: slot k, or -k for a time stamp from slot k; 0 for none.
constexpr TNumberRange kColumnSourceRange{-ArchivDefSize, ArchivDefSize};
constexpr TNumberRange kLineCountRange{0, ArchivDefMaxNumberedKeys};
constexpr TNumberRange kSlotRange{1, ArchivDefSize};

class TDefinitionChecker {
public:
    TDefinitionChecker(const std::string& fileName, const std::string& content)
        : fileName_(fileName), content_(content) {}

    void CheckSection(const std::string& section) {
        section_ = section;
        Number("ARCHIVS", kArchiveCountRange);
        Number("TYPE", kAnyInteger);
        Number("CNT", kLineCountRange);
        const int32_t columns = Number("COLS", kColumnCountRange);
        for (int32_t i = 1; i <= columns; ++i)
            // An empty source leaves the column out of the data rows on purpose.
            LeadingNumber("COL" + std::to_string(i), kColumnSourceRange, true);
        const int32_t constants = Number("CONST", kLineCountRange);
        for (int32_t k = 1; k <= constants; ++k)
            LeadingNumber("CONST" + std::to_string(k), kSlotRange, false);
    }

private:
    const std::string& fileName_;
    const std::string& content_;
    std::string section_;

    // reason completes the sentence whose subject is "KEY=value".
    [[noreturn]] void Fail(const std::string& key, const std::string& value,
                           const std::string& reason) const {
        throw ED2ABadDefinition(Format(Tr("Archive", "Fehler in %s, Abschnitt [%s]: %s=%s %s"),
                                       {ToDisplayText(fileName_), ToDisplayText(section_), ToDisplayText(key),
                                        ToDisplayText(value), reason}));
    }

    static bool InRange(int32_t number, TNumberRange range) {
        return number >= range.Min && number <= range.Max;
    }

    // The value of a key that is a number; 0 when the key is missing.
    int32_t Number(const std::string& key, TNumberRange range) const {
        std::string value;
        if (!TIniFile::FindValue(content_, section_, key, value) || value.empty()) return 0;
        int32_t number = 0;
        if (!TryStrToInt(value, number)) Fail(key, value, Tr("Archive", "ist keine ganze Zahl"));
        if (!InRange(number, range))
            Fail(key, value,
                 Format(Tr("Archive", "liegt nicht im Bereich %d bis %d"), {range.Min, range.Max}));
        return number;
    }

    // A line "number,..." (a column or a constant); missing lines are empty.
    void LeadingNumber(const std::string& key, TNumberRange range, bool emptyAllowed) const {
        std::string value;
        if (!TIniFile::FindValue(content_, section_, key, value) || value.empty()) return;
        const std::string part = value.substr(0, value.find(','));
        if (part.empty() && emptyAllowed) return;
        int32_t number = 0;
        if (!TryStrToInt(part, number))
            Fail(key, value, Format(Tr("Archive", "'%s' ist keine ganze Zahl"), {ToDisplayText(part)}));
        if (!InRange(number, range))
            Fail(key, value,
                 Format(Tr("Archive", "'%s' liegt nicht im Bereich %d bis %d"),
                        {ToDisplayText(part), range.Min, range.Max}));
    }
};

} // namespace

void TArchivDef::CheckDefinitions() const {
    std::string content;
    if (!FIniFile.ReadContent(content))
        throw ED2ANoArchivDef(
            Format(Tr("Archive", "Datei %s kann nicht gelesen werden"), {ToDisplayText(FileName())}));
    TDefinitionChecker checker(FileName(), content);
    for (const std::string& section : TIniFile::SectionNames(content))
        checker.CheckSection(section);
}

} // namespace vexa
