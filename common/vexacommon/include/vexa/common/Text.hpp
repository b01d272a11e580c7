// Character sets and small text helpers.
//
// Device texts and the files the program writes are code page 1252 bytes;
// messages, the run log and the terminal are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa {

// The Vexa's national 7-bit characters as code page 1252:
//   [ -> Ä   ^ -> Ö   ] -> Ü   < -> ä   @ -> ö   > -> ü   ? -> ß
//   { -> °   | -> /   \ -> Ö   = -> ö   ' -> *   every other byte stays.
char TextCharMap(char c);
std::string TextCharMap(std::string_view text);

std::string Cp1252ToUtf8(std::string_view text);
// What takes the place of a character that cannot be encoded or decoded.
inline constexpr char32_t kUtf8Replacement = 0xFFFD;
// One UTF-8 sequence at pos, well-formed (no overlong form, no surrogate, at
// most U+10FFFF): its length, with its code point in cp; 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp);
// How many characters a UTF-8 text shows (its layout width in a terminal's
// fixed columns); a malformed byte counts as one, as its replacement would.
size_t Utf8CharacterCount(std::string_view text);
// Appends cp as UTF-8; a surrogate or a value above U+10FFFF as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);
// Characters that code page 1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);

// Text for a message: valid UTF-8 stays as it is, anything else is read as
// code page 1252 (device texts end up in messages this way).
std::string ToDisplayText(std::string_view text);

std::string Trim(std::string_view text); // blanks and control characters on both ends
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string UpperCase(std::string_view text);          // ASCII letters only
std::string LowerCase(std::string_view text);          // ASCII letters only
bool SameText(std::string_view a, std::string_view b); // ASCII case-insensitive

} // namespace vexa
