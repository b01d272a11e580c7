/*
 * Finds German left in a text by splitting it into words and checking each against a word list and
 * the umlauts and ß. LinesWithGerman applies GermanWordsIn line by line and builds a report from
 * the lines with a find.
 */
#include "GermanText.hpp"

#include <algorithm>
#include <array>
#include <sstream>

namespace vexa::testsupport {
namespace {

// Frequent words of the program's German texts that are not English words.
constexpr std::array<std::string_view, 63> kGermanWords{
    "Fehler",     "Gerät",     "Geräte",        "nicht",       "und",      "der",         "die",
    "das",        "den",       "dem",           "des",         "ein",      "eine",        "einer",
    "ist",        "sind",      "wird",          "wurde",       "beim",     "bei",         "von",
    "vom",        "zum",       "zur",           "mit",         "für",      "oder",        "kein",
    "keine",      "Bitte",     "Sie",           "Datei",       "Dateien",  "Verzeichnis", "Schnittstelle",
    "Lesen",      "Auslesen",  "ausgelesen",    "gespeichert", "Abbruch",  "Warnung",     "Treiber",
    "Verbindung", "Archiv",    "Datenblock",    "Wert",        "Werte",    "setzen",      "Programm",
    "Anwender",   "Prüfsumme", "Einstellungen", "Aufruf",      "Optionen", "Hilfe",       "Ja",
    "Nein",       "Abbrechen", "Zeile",         "gibt",        "Vorgang",  "löschen",     "gelöscht",
};

// Strings and not chars, since each letter takes two bytes in UTF-8.
constexpr std::array<std::string_view, 7> kGermanLetters{"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};

// Bytes from 0x80 up belong to UTF-8 sequences; counting them keeps "für" in one piece.
bool IsWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Keeps the order of first appearance.
void AddOnce(std::vector<std::string>& found, std::string_view mark) {
    if (std::find(found.begin(), found.end(), mark) == found.end()) found.emplace_back(mark);
}

} // namespace

// The comparison is for whole words and minds case: "Der Wert ist 5" gives "Wert" and "ist", but
// not "Der", as the list has only "der".
std::vector<std::string> GermanWordsIn(std::string_view text) {
    std::vector<std::string> found;
    size_t pos = 0;
    while (pos < text.size()) {
        if (!IsWordByte(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            continue;
        }
        size_t end = pos;
        while (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string_view word = text.substr(pos, end - pos);
        if (std::find(kGermanWords.begin(), kGermanWords.end(), word) != kGermanWords.end())
            AddOnce(found, word);
        // Catches words missing from the list. "Größe" matches twice, by ö and by ß, and AddOnce
        // keeps one.
        for (std::string_view letter : kGermanLetters)
            if (word.find(letter) != std::string_view::npos) AddOnce(found, word);
        pos = end;
    }
    return found;
}

std::string LinesWithGerman(std::string_view text) {
    std::ostringstream out;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> found = GermanWordsIn(line);
        if (found.empty()) continue;
        out << "  " << line << "   <- ";
        for (const std::string& word : found)
            out << word << ' ';
        out << '\n';
    }
    // Empty when no line had a find; otherwise each such line is followed by an arrow and its
    // words, as in "der Test   <- der".
    return out.str();
}

} // namespace vexa::testsupport
