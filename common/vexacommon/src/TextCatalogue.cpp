#include "vexa/common/TextCatalogue.hpp"

#include <utility>

namespace vexa {
namespace {

TTextLookup& CurrentLookup() {
    static TTextLookup lookup;
    return lookup;
}

} // namespace

std::string Tr(const char* context, const char* german) {
    const TTextLookup& lookup = CurrentLookup();
    if (lookup) {
        std::string translated = lookup(context, german);
        if (!translated.empty()) return translated;
    }
    return german;
}

void SetTextCatalogue(TTextLookup lookup) {
    CurrentLookup() = std::move(lookup);
}

} // namespace vexa
