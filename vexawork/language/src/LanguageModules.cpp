/*
 * Looks up locale ids, abbreviations and Qt locales in one constant table, and turns an id into a
 * loaded and installed translation file. An id gives an abbreviation, the abbreviation a file name
 * beside the program, and that file's bytes feed a translator. LanguageSwitch owns the module in
 * use and hands its translator both to the Qt application and, through InstallTextCatalogue, to
 * the core's catalogue. Both hold only a pointer to the translator, so a module has to stay alive
 * while it is installed.
 */
#include "LanguageModules.hpp"

#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vexa {
namespace {

// The order of the rows matters: LocaleIdOf falls back to the first row of a language, so its main
// locale has to come first.
struct LocaleEntry {
    int32_t Id;
    const char* Abbreviation;
    QLocale::Language Language;
    QLocale::Territory Territory;
};

// The locale ids the program knows, with the system's abbreviations.
constexpr std::array<LocaleEntry, 22> kLocales{{
    {1031, "DEU", QLocale::German, QLocale::Germany},
    {2055, "DES", QLocale::German, QLocale::Switzerland},
    {3079, "DEA", QLocale::German, QLocale::Austria},
    {4103, "DEL", QLocale::German, QLocale::Luxembourg},
    {5127, "DEC", QLocale::German, QLocale::Liechtenstein},
    {1033, "ENU", QLocale::English, QLocale::UnitedStates},
    {2057, "ENG", QLocale::English, QLocale::UnitedKingdom},
    {3081, "ENA", QLocale::English, QLocale::Australia},
    {4105, "ENC", QLocale::English, QLocale::Canada},
    {1036, "FRA", QLocale::French, QLocale::France},
    {2060, "FRB", QLocale::French, QLocale::Belgium},
    {4108, "FRS", QLocale::French, QLocale::Switzerland},
    {1040, "ITA", QLocale::Italian, QLocale::Italy},
    {1043, "NLD", QLocale::Dutch, QLocale::Netherlands},
    {1034, "ESP", QLocale::Spanish, QLocale::Spain},
    {1045, "PLK", QLocale::Polish, QLocale::Poland},
    {1029, "CSY", QLocale::Czech, QLocale::CzechRepublic},
    {1030, "DAN", QLocale::Danish, QLocale::Denmark},
    {1053, "SVE", QLocale::Swedish, QLocale::Sweden},
    {1044, "NOR", QLocale::NorwegianBokmal, QLocale::Norway},
    {1035, "FIN", QLocale::Finnish, QLocale::Finland},
    {1038, "HUN", QLocale::Hungarian, QLocale::Hungary},
}};

// A translation file is small; anything far larger is not one.
constexpr qint64 kMaxModuleSize = 16 * 1024 * 1024;

std::unique_ptr<LanguageModuleInfo> LoadModuleFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) return nullptr;
    QFile file(fileName);
    if (file.size() > kMaxModuleSize || !file.open(QIODevice::ReadOnly)) return nullptr;
    auto module = std::make_unique<LanguageModuleInfo>();
    module->FileName = fileName;
    module->Data = file.readAll();
    // The translator doesn't copy these bytes, so Data must not change or go away while the
    // translator is used. The size limit also keeps the length within int.
    if (module->Data.isEmpty() ||
        !module->Translator.load(reinterpret_cast<const uchar*>(module->Data.constData()),
                                 static_cast<int>(module->Data.size())))
        return nullptr;
    return module;
}

} // namespace

std::string LanguageAbbreviation(int32_t langId) {
    for (const LocaleEntry& entry : kLocales)
        if (entry.Id == langId) return entry.Abbreviation;
    return {};
}

int32_t LangIdOfAbbreviation(std::string_view abbreviation) {
    constexpr std::size_t kShortLength = 2;
    int32_t found = 0;
    // Two letters can match several rows, and the smallest id wins whatever the row order: "DE"
    // matches 1031, 2055, 3079, 4103 and 5127 and gives 1031. No row has id 0, so 0 can mean that
    // nothing is found yet.
    for (const LocaleEntry& entry : kLocales) {
        const std::string_view known = entry.Abbreviation;
        const bool matches =
            known == abbreviation || (abbreviation.size() == kShortLength && known.starts_with(abbreviation));
        if (matches && (found == 0 || entry.Id < found)) found = entry.Id;
    }
    return found;
}

int32_t LocaleIdOf(const QLocale& locale) {
    // The exact match needs its own pass: de_CH has to reach 2055, although the German row 1031
    // comes earlier.
    for (const LocaleEntry& entry : kLocales)
        if (entry.Language == locale.language() && entry.Territory == locale.territory()) return entry.Id;
    for (const LocaleEntry& entry : kLocales)
        if (entry.Language == locale.language()) return entry.Id;
    return 0;
}

std::string SystemTextLocaleName(int32_t langId) {
    for (const LocaleEntry& entry : kLocales)
        if (entry.Id == langId)
            return QLocale(entry.Language, entry.Territory).name().toStdString() + ".UTF-8";
    return {};
}

int32_t SystemDefaultLangId() {
    return LocaleIdOf(QLocale::system());
}

std::unique_ptr<LanguageModuleInfo> LoadLanguageModule(const QString& programFile, int32_t langId) {
    const QString abbreviation = QString::fromLatin1(LanguageAbbreviation(langId));
    if (programFile.isEmpty() || abbreviation.isEmpty()) return nullptr;
    if (auto module = LoadModuleFile(programFile + u'.' + abbreviation)) return module;
    // Reached also when the three-letter file exists but doesn't load. For 2055 the tries are
    // .DES, then .DE.
    return LoadModuleFile(programFile + u'.' + abbreviation.left(2));
}

void InstallTextCatalogue(const LanguageModuleInfo* module) {
    if (module == nullptr) {
        SetTextCatalogue({});
        return;
    }
    // The callback keeps a plain pointer, so the module has to outlive it or be replaced by
    // another call first. A text without an entry comes back empty.
    const QTranslator* translator = &module->Translator;
    SetTextCatalogue([translator](const char* context, const char* german) {
        return translator->translate(context, german).toStdString();
    });
}

LanguageSwitch::~LanguageSwitch() {
    // The catalogue is reset while the module still exists, because current_ is destroyed only
    // after this body. With nothing installed, the catalogue is left as it is.
    if (!current_) return;
    InstallTextCatalogue(nullptr);
    QCoreApplication::removeTranslator(&current_->Translator);
}

void LanguageSwitch::Install(std::unique_ptr<LanguageModuleInfo> module) {
    // A failed load can be passed straight in: null keeps the current language.
    if (!module) return;
    // The old translator leaves the application before the assignment below destroys it.
    if (current_) QCoreApplication::removeTranslator(&current_->Translator);
    current_ = std::move(module);
    QCoreApplication::installTranslator(&current_->Translator);
    InstallTextCatalogue(current_.get());
}

} // namespace vexa
