// Language modules: Qt translation files next to the program, named like
// the program with "." and the locale's three-letter language abbreviation
// appended (vexawork.DEU, vexawork.ENU), or its first two letters
// (vexawork.DE). Locale ids are the 32-bit ids the about box accepts.
#pragma once

#include <cstdint>
#include <memory>
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>
#include <string_view>

namespace vexa {

// The three-letter abbreviation of a locale id (1031 -> "DEU",
// 1033 -> "ENU"); empty for an id the table does not know.
std::string LanguageAbbreviation(int32_t langId);

// The locale id of an abbreviation in upper case: three letters ("ENU"
// -> 1033), or the first two, which stand for the language's first id
// ("EN" -> 1033, as vexawork.EN stands for all its locales); 0 when the
// table does not know it.
int32_t LangIdOfAbbreviation(std::string_view abbreviation);

// The locale id of a Qt locale (de_DE -> 1031); a locale whose territory
// the table lacks takes the first id of its language; 0 when the language
// is unknown (the "C" locale among them).
int32_t LocaleIdOf(const QLocale& locale);

// The name of the locale whose system texts go with a locale id
// (1031 -> "de_DE.UTF-8"); empty for an id the table does not know.
std::string SystemTextLocaleName(int32_t langId);

// The locale id of the user's locale, 0 when it has none.
int32_t SystemDefaultLangId();

// A loaded language module. The translator reads the file's bytes in
// place, so both live together.
struct LanguageModuleInfo {
    QString FileName;
    QByteArray Data;
    QTranslator Translator;
};

// Finds and loads the module of a locale next to programFile (full path):
// programFile.ABC, else programFile.AB. Nothing when the id has no
// abbreviation or neither file is a readable translation file.
std::unique_ptr<LanguageModuleInfo> LoadLanguageModule(const QString& programFile, int32_t langId);

// Makes module the catalogue of the core's texts (Tr); none goes back to the
// German sources. Works without a Qt application object, so the console
// front end uses it as well.
void InstallTextCatalogue(const LanguageModuleInfo* module);

// The module the program takes its texts from: installs a newly loaded one
// in the application and as the core's catalogue, and removes the one
// before (the program's own German texts need none).
class LanguageSwitch {
public:
    LanguageSwitch() = default;
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    void Install(std::unique_ptr<LanguageModuleInfo> module);
    const LanguageModuleInfo* Current() const { return current_.get(); }

private:
    std::unique_ptr<LanguageModuleInfo> current_;
};

} // namespace vexa
