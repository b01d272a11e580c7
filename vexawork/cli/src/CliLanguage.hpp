// The language of vexacli's texts, chosen as the GUI chooses it: the
// user's LANGID, else the system's locale; a language module beside the
// program supplies the texts (without one they stay German). --language
// sets it for one call without storing it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {
struct LanguageModuleInfo;
}

namespace vexa::cli {

// The path the language modules in programDir (ending in "/") are named
// after: they are the GUI's (vexawork.DEU, vexawork.ENU), whose catalogue
// both programs share.
std::string LanguageModuleBase(const std::string& programDir);

// The locale id a --language value names: a known locale id ("1033") or
// its abbreviation, three letters ("ENU") or the first two ("EN"), in any
// case. Nothing for a value the program does not know.
std::optional<int32_t> LangIdOfName(std::string_view name);

// Whether the program's own texts are in this language, so it needs no
// module.
bool IsSourceLanguage(int32_t langId);

// The module in effect: installed as the catalogue of all texts (Tr) and
// the language of the system texts; removed again at the end.
class CliLanguage {
public:
    // programFile: the path the modules are named after (".../vexawork"),
    // empty when the program's directory is unknown.
    explicit CliLanguage(std::string programFile);
    ~CliLanguage();
    CliLanguage(const CliLanguage&) = delete;
    CliLanguage& operator=(const CliLanguage&) = delete;

    // Loads and installs the module of langId; German goes back to the
    // program's own texts when it has none. False, and the language in
    // effect unchanged, when another language has no module.
    bool Select(int32_t langId);

    // The locale id in effect and the file of its module, empty when the
    // texts are the program's own German ones.
    int32_t LangId() const { return langId_; }
    std::string ModuleFile() const;
    // Where the module of langId would be looked for first.
    std::string ExpectedModuleFile(int32_t langId) const;

private:
    std::string programFile_;
    int32_t langId_ = 0;
    std::unique_ptr<LanguageModuleInfo> module_;
};

} // namespace vexa::cli
