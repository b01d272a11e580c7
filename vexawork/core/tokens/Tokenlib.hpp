// Token helpers: split a text at a one-character separator, front first.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

// Finds the first `separator` in `text`. The token becomes the text before
// it and `text` keeps only what follows it. Without the separator the token
// is the whole text and `text` becomes empty. Returns whether the separator
// was found.
bool GetToken(std::string& text, char separator, std::string& token);

// Like GetToken, and returns the token read as a decimal integer (leading
// blanks and a sign allowed, nothing after the digits); 0 when the token is
// not one or does not fit 32 bits.
int32_t GetIntToken(std::string& text, char separator);

} // namespace vexa
