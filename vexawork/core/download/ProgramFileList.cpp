/*
 * Turns the description files of a directory into a sorted list of choices and turns a choice back
 * into a file path. FillFileList reads the names and first lines; GetSelectedFile or
 * FindProgramFileEntry then work on that list by index or by text. Paths are guarded in two
 * stages: ProgramFilePath judges the written name without touching the disk, and
 * ResolveProgramFile follows links on the disk, so it needs an existing file.
 */
#include "download/ProgramFileList.hpp"

#include "download/DownloadError.hpp"
#include "settings/Paths.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace vexa {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDescriptionExtension = ".PDC";

// The strict size comparison drops a file named just '.PDC', so an accepted name has a stem in
// front of the extension.
bool IsDescriptionFileName(std::string_view name) {
    return name.size() > kDescriptionExtension.size() &&
           SameText(name.substr(name.size() - kDescriptionExtension.size()), kDescriptionExtension);
}

// The first line (up to CR or LF), or none for a file without any line.
std::optional<std::string> ReadFirstLine(const std::string& path) {
    const auto cannotOpen = [&] {
        return EDownloadError(
            Format(Tr("Download", "Datei %s kann nicht geöffnet werden"), {ToDisplayText(path)}));
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) throw cannotOpen();
    std::string line;
    // Tells a file that starts with a line break, which gives an empty first line, from one of
    // zero bytes, which gives none.
    bool any = false;
    try {
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
            any = true;
            if (*it == '\r' || *it == '\n') break;
            line += *it;
        }
    } catch (const std::ios_base::failure&) {
        throw cannotOpen();
    }
    if (in.bad()) throw cannotOpen();
    if (!any) return std::nullopt;
    return line;
}

bool NameLessForList(const std::string& a, const std::string& b) {
    const std::string upperA = UpperCase(a);
    const std::string upperB = UpperCase(b);
    // Names equal but for case, such as 'a.PDC' and 'A.PDC', go on to the byte comparison, so
    // their order does not depend on the directory's.
    if (upperA != upperB) return upperA < upperB;
    return a < b;
}

} // namespace

std::vector<ProgramFileEntry> FillFileList(const std::string& hexPath) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(hexPath, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Its own error code: a file whose type cannot be read is skipped, while an error in the
        // loop's code would end the listing.
        std::error_code typeError;
        if (IsDescriptionFileName(name) && it->is_regular_file(typeError)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), NameLessForList);

    std::vector<ProgramFileEntry> entries;
    const std::string directory = IncludeTrailingPathDelimiter(hexPath);
    for (const std::string& name : names) {
        const std::string path = directory + name;
        const std::optional<std::string> line = ReadFirstLine(path);
        if (!line) continue;
        ProgramFileEntry entry;
        const std::size_t comma = line->find(',');
        // Without a comma the count is npos and the whole line becomes the description; FileName
        // then stays empty.
        entry.Description = ToDisplayText(line->substr(0, comma));
        if (comma != std::string::npos) entry.FileName = line->substr(comma + 1);
        entry.DescriptionFile = path;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string ProgramFilePath(const std::string& hexPath, const std::string& fileName) {
    const fs::path relative(fileName);
    // Whole path parts are compared, so 'V2..HEX' passes while 'ALT/../V2.HEX' is refused even
    // though it would stay inside.
    const bool leaves =
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    if (relative.is_absolute() || leaves) {
        throw EDownloadError(Format(
            Tr("Download", "Die Programmdatei '%s' liegt nicht im Verzeichnis der Programmdateien '%s'"),
            {ToDisplayText(fileName), ToDisplayText(hexPath)}));
    }
    return IncludeTrailingPathDelimiter(hexPath) + fileName;
}

std::string ResolveProgramFile(const std::string& hexPath, const std::string& path) {
    std::error_code error;
    const fs::path directory = fs::canonical(hexPath, error);
    const fs::path file = error ? fs::path() : fs::canonical(path, error);
    // A directory is no program file: an empty file name (a description
    // line without a comma) names the program-file directory itself.
    if (error || fs::is_directory(file))
        throw EDownloadError(
            Format(Tr("Download", "Datei %s kann nicht geöffnet werden"), {ToDisplayText(path)}));
    // Comparing part by part keeps '/hex2/V2.HEX' out of '/hex': the parts 'hex2' and 'hex'
    // differ, so inside stops before the directory's end.
    const auto [inside, rest] = std::mismatch(directory.begin(), directory.end(), file.begin(), file.end());
    if (inside != directory.end() || rest == file.end()) {
        throw EDownloadError(
            Format(Tr("Download", "Die Programmdatei '%s' liegt nicht im Verzeichnis der Programmdateien "
                                  "'%s': sie verweist auf '%s'"),
                   {ToDisplayText(path), ToDisplayText(hexPath), ToDisplayText(file.string())}));
    }
    return file.string();
}

std::string GetSelectedFile(const std::string& hexPath, const std::vector<ProgramFileEntry>& entries,
                            int selected) {
    if (selected < 0 || static_cast<std::size_t>(selected) >= entries.size()) return {};
    return ProgramFilePath(hexPath, entries[static_cast<std::size_t>(selected)].FileName);
}

int FindProgramFileEntry(const std::vector<ProgramFileEntry>& entries, std::string_view text) {
    const auto at = [&](auto matches) {
        const auto found = std::find_if(entries.begin(), entries.end(), matches);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    };
    // An exact description wins over a file name, even that of an earlier entry.
    const int byDescription = at([&](const ProgramFileEntry& e) { return e.Description == text; });
    if (byDescription >= 0) return byDescription;
    return at([&](const ProgramFileEntry& e) {
        const std::string name = fs::path(e.DescriptionFile).filename().string();
        // Relies on the entry coming from FillFileList, whose file names are longer than the
        // extension: 'V2.PDC' gives 'V2'.
        const std::string stem = name.substr(0, name.size() - kDescriptionExtension.size());
        return SameText(name, text) || SameText(stem, text);
    });
}

} // namespace vexa
