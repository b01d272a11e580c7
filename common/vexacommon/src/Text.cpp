// Character maps and small text helpers. Code page 1252 is converted with its
// own table (32 entries differ from Latin-1), which keeps the five undefined
// bytes through a round trip and needs no iconv state.
#include "vexa/common/Text.hpp"

#include <cstdint>

namespace vexa {

namespace {

// Code page 1252 bytes 0x80..0x9F; the five undefined bytes keep their
// C1 control code points so that they survive a round trip.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes outside 0x80..0x9F equal their code point, as in Latin-1 (0xE4 gives U+00E4). Inside it
// the offset picks the entry, so 0x80 reads index 0 and gives U+20AC.
char32_t Cp1252ToCodePoint(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? Cp1252High[byte - 0x80] : char32_t{byte};
}

// The code page 1252 byte of a code point, or '?' when it has none.
char CodePointToCp1252(char32_t cp) {
    // U+0080..U+009F must not take this shortcut, because those bytes mostly mean other
    // characters. They go to the table, where U+0081 finds itself at index 1 and returns as byte
    // 0x81, while U+0080 has no entry and becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (unsigned i = 0; i < 32; ++i) {
        if (Cp1252High[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// An empty text counts as valid. The loop condition keeps pos below the size, which DecodeUtf8
// requires.
bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

bool IsTrimmed(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // trimmed as blanks. Control characters, NUL included, count as trimmable.
    return static_cast<unsigned char>(c) <= 0x20;
}

char AsciiUpper(char c) {
    // Only ASCII letters change and no locale is consulted, so code page 1252 umlauts and the
    // bytes of UTF-8 sequences pass through intact.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Returns the length of the sequence at pos, 1 to 4, or 0 when it is malformed. The caller must
// keep pos below text.size(), since the lead byte is read unchecked. After a 0, cp may hold a
// partial value and must not be used.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // The range starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII
        // characters.
        length = 2;
        cp = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop reads past it.
    // The subtraction cannot wrap because pos is below the size.
    if (text.size() - pos < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms, surrogates and values beyond Unicode. E0 80 80, for example, decodes
    // to 0, which is below the three-byte minimum of 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Each malformed byte counts as one character, so the result equals the length of what
// Utf8ToCp1252 returns for the same text.
size_t Utf8CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, pos, cp);
        pos += length == 0 ? 1 : length;
    }
    return count;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing bad values before the branches means that only valid UTF-8 is appended, and that
    // the four-byte branch sees nothing above 0x10FFFF.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kUtf8Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E4 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The results are single code page 1252 bytes, not UTF-8. The mapping cannot be undone, since '^'
// and '\' share one result, as do '@' and '='.
char TextCharMap(char c) {
    switch (c) {
    case '[':
        return '\xC4'; // Ä
    case '^':
    case '\\':
        return '\xD6'; // Ö
    case ']':
        return '\xDC'; // Ü
    case '<':
        return '\xE4'; // ä
    case '@':
    case '=':
        return '\xF6'; // ö
    case '>':
        return '\xFC'; // ü
    case '?':
        return '\xDF'; // ß
    case '{':
        return '\xB0'; // °
    case '|':
        return '/';
    case '\'':
        return '*';
    default:
        return c;
    }
}

// The length stays the same, and mapping a text twice is harmless because no result is itself a
// mapped character.
std::string TextCharMap(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = TextCharMap(c);
    return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // This is only a lower bound: a byte from 0x80 up grows to two or three bytes.
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            out += '?'; // a malformed byte
            // Skipping one byte, not a whole presumed sequence, lets decoding resume at the next
            // character: E2 followed by 'A' gives "?A".
            ++pos;
            continue;
        }
        out += CodePointToCp1252(cp);
        pos += length;
    }
    return out;
}

// The decision covers the whole text: a single malformed sequence makes every byte be read as code
// page 1252. A lone E4 becomes C3 A4, while a text that already holds C3 A4 is returned unchanged.
std::string ToDisplayText(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : Cp1252ToUtf8(text);
}

std::string TrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsTrimmed(text[start]))
        ++start;
    // For an all-blank text start equals the size, which substr accepts, giving an empty string.
    return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
    // The temporary from TrimLeft lives until the end of this statement, and TrimRight returns a
    // copy, so no view outlives its string.
    return TrimRight(TrimLeft(text));
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    // Lowering never changes the length, so texts of different sizes cannot match. This also keeps
    // b[i] within bounds below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

} // namespace vexa
