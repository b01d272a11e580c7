// Texts a person reads, in the language in effect. The core names each text
// by a context (its area) and its German source and asks the catalogue the
// front end installed; without one, or for a text the catalogue lacks, the
// German source is the text. The core never links the GUI toolkit: the
// front ends install a lookup into their language module.
//
// The translation tools (lupdate) collect the calls: Tr(context, text) as a
// translation, VEXA_TEXT_NOOP(context, text) as a text that is only marked
// (for tables) and translated where it is shown. Both arguments must be
// string literals for the text to reach the catalogue. A template keeps its
// Format directives; the build refuses a translation whose directives do
// not match the German ones.
#pragma once

#include <functional>
#include <string>

// Marks a text for the catalogue without translating it.
#define VEXA_TEXT_NOOP(context, text) text

namespace vexa {

// The translation of `german` in `context`, or `german` itself.
std::string Tr(const char* context, const char* german);

// Returns the translation, or an empty text when the catalogue has none.
using TextLookup = std::function<std::string(const char* context, const char* german)>;

// Installs the catalogue the texts come from; an empty lookup goes back to
// the German sources. Called by a front end at start and on a language
// switch, while no operation runs.
void SetTextCatalogue(TextLookup lookup);

} // namespace vexa
