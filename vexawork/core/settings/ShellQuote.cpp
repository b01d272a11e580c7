#include "settings/ShellQuote.hpp"

namespace vexa {

std::string ShellQuote(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing is special inside single quotes but the quote itself: end
        // the quoted part, add an escaped quote, start a new quoted part.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ShellQuotePath(std::string_view path) {
    if (path.starts_with('-')) return ShellQuote("./" + std::string(path));
    return ShellQuote(path);
}

} // namespace vexa
