// The program file of a download: text lines that go to the Vexa
// unchanged, each followed by a CR.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vexa {

// The longest line the Vexa takes: the line, its CR and a closing zero fill
// the 256-byte send buffer.
inline constexpr std::size_t kMaxProgramLine = 254;

// The file's lines (ended by CR LF, CR or LF; no empty entry for a break
// at the very end). Raises EDownloadError "Datei %s kann nicht geöffnet
// werden" when the file cannot be opened or read (an empty path, a
// directory, a missing file).
std::vector<std::string> LoadProgramFile(const std::string& path);

// Raises EDownloadError naming the first line longer than kMaxProgramLine
// (numbered from 1): such a file is refused before anything is sent, since
// a cut line would put a wrong program into the flash.
void CheckProgramLines(const std::vector<std::string>& lines, const std::string& path);

} // namespace vexa
