// Finds German in a text that should be English: umlauts and ß, and words
// of the program's German messages that no English text contains. A test
// of an English run reports what it finds, so a forgotten text is named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::testsupport {

// The German marks found in text, each once, in the order they appear
// ("Gerät", "nicht"); empty when there are none. Words are matched whole
// and with their case, so "die" does not match "died" or "Die Hard".
std::vector<std::string> GermanWordsIn(std::string_view text);

// The lines of text that contain German, for a failure message.
std::string LinesWithGerman(std::string_view text);

} // namespace vexa::testsupport
