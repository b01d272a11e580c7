#include "vexa/common/SystemError.hpp"

#include <cstring>
#include <locale.h>
#include <mutex>
#include <string.h>

namespace vexa {

namespace {

constexpr const char* kDefaultSystemTextLocale = "de_DE.UTF-8";

struct SystemTextLocale {
    std::mutex Lock;
    locale_t Locale = nullptr;
    bool Chosen = false;
};

SystemTextLocale& State() {
    static SystemTextLocale state;
    return state;
}

// The message catalogue comes from the named locale, and so does the
// character type: the catalogue's texts are converted to its code set, and
// in a "C" one every umlaut would become "?" ("ung?ltig"). The program's
// messages are UTF-8 whatever the process locale is.
locale_t MakeMessagesLocale(const std::string& name) {
    return newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
}

void ReplaceLocale(SystemTextLocale& state, locale_t locale) {
    if (state.Locale != nullptr) {
        freelocale(state.Locale);
    }
    state.Locale = locale;
    state.Chosen = true;
}

} // namespace

void SetSystemTextLocale(const std::string& localeName) {
    SystemTextLocale& state = State();
    std::lock_guard guard(state.Lock);
    ReplaceLocale(state, MakeMessagesLocale(localeName));
}

std::string SystemErrorText(int error) {
    SystemTextLocale& state = State();
    std::lock_guard guard(state.Lock);
    if (!state.Chosen) {
        ReplaceLocale(state, MakeMessagesLocale(kDefaultSystemTextLocale));
    }
    if (state.Locale != nullptr) {
        return strerror_l(error, state.Locale);
    }
    char buffer[256] = {};
    // GNU strerror_r: returns the text, which may or may not be in buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

} // namespace vexa
