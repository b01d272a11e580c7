// Paths inside the commands that remedies suggest, written so that a person
// may copy the command into a shell as it stands: whatever a path holds
// (blanks, ';', '$', quotes, line breaks) stays part of that one path.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The text as one shell word in single quotes; a quote inside becomes '\''.
std::string ShellQuote(std::string_view text);

// A path as one shell word that no command takes for an option: a relative
// path that starts with '-' gets "./" in front.
std::string ShellQuotePath(std::string_view path);

} // namespace vexa
