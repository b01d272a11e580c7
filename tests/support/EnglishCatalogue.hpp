// For the length of a scope, the core's texts and the system's error texts
// come in English, from the built language module vexawork.ENU, as in a
// program whose user chose English. Header only: a test that includes it
// links vexalanguage (QtCore), which the rest of the support does not need.
#pragma once

#include "LanguageModules.hpp"
#include "TestFiles.hpp"
#include "vexa/common/SystemError.hpp"

#include <memory>
#include <stdexcept>

namespace vexa::testsupport {

inline constexpr int32_t kEnglishLangId = 1033;

class EnglishCatalogue {
public:
    EnglishCatalogue()
        : module_(LoadLanguageModule(QString::fromStdString(BinDir() + "/vexawork"), kEnglishLangId)) {
        if (!module_) throw std::runtime_error("vexawork.ENU is not in " + BinDir());
        InstallTextCatalogue(module_.get());
        SetSystemTextLocale(SystemTextLocaleName(kEnglishLangId));
    }
    ~EnglishCatalogue() {
        InstallTextCatalogue(nullptr);
        SetSystemTextLocale(SystemTextLocaleName(kGermanLangId));
    }
    EnglishCatalogue(const EnglishCatalogue&) = delete;
    EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;

private:
    // The tests' other texts expect the German default back.
    static constexpr int32_t kGermanLangId = 1031;
    std::unique_ptr<LanguageModuleInfo> module_;
};

} // namespace vexa::testsupport
