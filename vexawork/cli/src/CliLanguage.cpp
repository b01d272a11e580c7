/*
 * Turns language names into locale ids and keeps one language module installed as the text
 * catalogue. Select loads a module first and changes the state only when the language can be used,
 * so a failed call leaves the current texts in place.
 */
#include "CliLanguage.hpp"

#include "LanguageModules.hpp"
#include "vexa/common/SystemError.hpp"
#include "vexa/common/Text.hpp"

#include <charconv>

namespace vexa::cli {
namespace {

constexpr std::size_t kAbbreviationLength = 3;
constexpr std::size_t kShortAbbreviationLength = 2;

} // namespace

std::string LanguageModuleBase(const std::string& programDir) {
    return programDir + "vexawork";
}

std::optional<int32_t> LangIdOfName(std::string_view name) {
    int32_t number = 0;
    // The whole name must be a number: "1033" is one, while "10x" stops at the "x" and is tried as
    // an abbreviation.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size()) {
        if (LanguageAbbreviation(number).empty()) return std::nullopt;
        return number;
    }
    const std::string abbreviation = UpperCase(name);
    if (abbreviation.size() != kAbbreviationLength && abbreviation.size() != kShortAbbreviationLength)
        return std::nullopt;
    const int32_t langId = LangIdOfAbbreviation(abbreviation);
    if (langId == 0) return std::nullopt;
    return langId;
}

bool IsSourceLanguage(int32_t langId) {
    return LanguageAbbreviation(langId).starts_with("DE");
}

CliLanguage::CliLanguage(std::string programFile) : programFile_(std::move(programFile)) {}

// The catalogue must be taken out before module_ is destroyed.
CliLanguage::~CliLanguage() {
    if (module_) InstallTextCatalogue(nullptr);
}

bool CliLanguage::Select(int32_t langId) {
    // A repeated choice, as RunCli makes for --language, loads nothing again.
    if (langId == langId_ && (module_ || IsSourceLanguage(langId))) return true;
    std::unique_ptr<LanguageModuleInfo> module =
        LoadLanguageModule(QString::fromStdString(programFile_), langId);
    if (!module && !IsSourceLanguage(langId)) return false;
    // German needs no module: without one the program's own texts are shown.
    InstallTextCatalogue(module.get());
    // Destroys the former module, which is why the new catalogue is installed before this step.
    module_ = std::move(module);
    langId_ = langId;
    // System texts inside the messages follow the language of the messages.
    if (const std::string localeName = SystemTextLocaleName(langId); !localeName.empty())
        SetSystemTextLocale(localeName);
    return true;
}

std::string CliLanguage::ExpectedModuleFile(int32_t langId) const {
    return programFile_ + "." + LanguageAbbreviation(langId);
}

std::string CliLanguage::ModuleFile() const {
    return module_ ? module_->FileName.toStdString() : std::string();
}

} // namespace vexa::cli
