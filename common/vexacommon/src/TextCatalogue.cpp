/*
 * Returns the translation of a German text from a replaceable lookup function, or the German text
 * itself when no lookup is set or it yields an empty string.
 */
#include "vexa/common/TextCatalogue.hpp"

#include <utility>

namespace vexa {
namespace {

TextLookup& CurrentLookup() {
    // Being local to the function, it is constructed on first use, even during static
    // initialisation.
    static TextLookup lookup;
    return lookup;
}

} // namespace

std::string Tr(const char* context, const char* german) {
    const TextLookup& lookup = CurrentLookup();
    if (lookup) {
        std::string translated = lookup(context, german);
        if (!translated.empty()) return translated;
    }
    return german;
}

void SetTextCatalogue(TextLookup lookup) {
    CurrentLookup() = std::move(lookup);
}

} // namespace vexa
