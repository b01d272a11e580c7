/*
 * Loads a program file whole into memory as lines and, as a separate step, checks their lengths
 * against the send buffer. Both report trouble as EDownloadError, and neither looks at what the
 * lines mean.
 */
#include "download/ProgramFile.hpp"

#include "binding/TextLines.hpp"
#include "download/DownloadError.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexa {

std::vector<std::string> LoadProgramFile(const std::string& path) {
    const auto cannotOpen = [&] {
        return EDownloadError(
            Format(Tr("Download", "Datei %s kann nicht geöffnet werden"), {ToDisplayText(path)}));
    };
    // A directory would open and then fail on reading: only a regular file
    // is a program file.
    std::error_code error;
    // With an error code argument is_regular_file answers false instead of throwing, so a missing
    // file ends in the same message.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) throw cannotOpen();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw cannotOpen();
    std::string text;
    // The iterator reads the stream's buffer directly, past the stream's own error handling, so a
    // read error can arrive as an exception.
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw cannotOpen();
    }
    if (in.bad()) throw cannotOpen();
    return SplitTextLines(text);
}

void CheckProgramLines(const std::vector<std::string>& lines, const std::string& path) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kMaxProgramLine) {
            throw EDownloadError(
                Format(Tr("Download", "Zeile %d der Programmdatei %s ist länger als %d Zeichen; "
                                      "es wurde nichts übertragen"),
                       {i + 1, ToDisplayText(path), kMaxProgramLine}));
        }
    }
}

} // namespace vexa
