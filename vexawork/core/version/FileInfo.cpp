/*
 * Fills the version values of one file from its version block. Both constructors end in
 * SetExecutableFile, which stores the path and has ReadBlock clear and refill the values.
 * ReadBlock turns the block's translation into a country code and then uses that code inside the
 * path of each string value, so the translation has to be read first.
 */
#include "version/FileInfo.hpp"

#include "settings/ProgramDir.hpp"
#include "version/VersionBlock.hpp"

#include <charconv>
#include <utility>

namespace vexa {
namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Takes one to four hex digits and nothing else: the end pointer must reach the end of the text,
// so "4EX" fails although from_chars reads 4E from it.
bool ParseHexWord(std::string_view text, uint32_t& value) {
    if (text.empty() || text.size() > 4) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

std::string HexWord(uint32_t value) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    // Fills from the last digit backwards, so short values keep their leading zeros: 0x409 gives
    // "0409".
    for (size_t i = 4; i-- > 0; value >>= 4)
        text[i] = kHexDigits[value & 0xF];
    return text;
}

// The exception stops here because the default constructor passes the result straight on; the
// empty path then makes ReadBlock return after clearing.
std::string ProgramFileOrEmpty() {
    try {
        return GetProgramFileName();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::string CountryCodeFromTranslation(const std::string& translation) {
    // Without a comma find gives npos, and substr then takes the whole text.
    const std::string_view first = TrimBlanks(std::string_view(translation).substr(0, translation.find(',')));
    const size_t blank = first.find_first_of(" \t");
    if (blank == std::string_view::npos) return {};
    uint32_t language = 0;
    uint32_t codePage = 0;
    if (!ParseHexWord(first.substr(0, blank), language) ||
        !ParseHexWord(TrimBlanks(first.substr(blank)), codePage))
        return {};
    return HexWord(language) + HexWord(codePage);
}

TFileVersionInfo::TFileVersionInfo() : TFileVersionInfo(ProgramFileOrEmpty()) {}

TFileVersionInfo::TFileVersionInfo(std::string executableFile) {
    SetExecutableFile(std::move(executableFile));
}

void TFileVersionInfo::SetExecutableFile(std::string executableFile) {
    executableFile_ = std::move(executableFile);
    ReadBlock();
}

void TFileVersionInfo::ReadBlock() {
    std::pair<const char*, std::string*> values[] = {
        {"CompanyName", &companyName_},           {"FileDescription", &fileDescription_},
        {"FileVersion", &fileVersion_},           {"InternalName", &internalName_},
        {"LegalCopyright", &legalCopyright_},     {"LegalTradeMarks", &legalTradeMarks_},
        {"OriginalFilename", &originalFilename_}, {"ProductName", &productName_},
        {"ProductVersion", &productVersion_},     {"Comments", &comments_},
    };
    // Clearing comes before the early returns, so nothing of a file read earlier survives.
    countryCode_.clear();
    for (auto& [name, target] : values)
        target->clear();
    if (executableFile_.empty()) return;

    const std::optional<VersionBlock> block = ReadVersionBlock(executableFile_);
    if (!block) return;
    countryCode_ = CountryCodeFromTranslation(block->Query("\\VarFileInfo\\Translation").value_or(""));
    if (countryCode_.empty()) return; // without a translation no value can be located
    for (auto& [name, target] : values)
        if (auto value = block->Query("\\StringFileInfo\\" + countryCode_ + "\\" + name))
            *target = std::move(*value);
}

} // namespace vexa
