// The choice of a program for the download: one entry per program
// description file (*.PDC) in the program-file directory (HEXPATH).
//
// Only the first line of a description file counts: the text before its
// first comma is the description shown to the user, the text after that
// comma (further commas included) names the program file, relative to the
// program-file directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct ProgramFileEntry {
    std::string Description;     // for display (UTF-8)
    std::string FileName;        // as written in the description file
    std::string DescriptionFile; // full path of the .PDC file

    friend bool operator==(const ProgramFileEntry&, const ProgramFileEntry&) = default;
};

// Every regular file in hexPath whose name ends in ".PDC" (any letter case)
// and has at least one line. Sorted by the description file's name (ASCII
// case ignored, then byte order), so the list reads the same on every
// system. A directory that cannot be listed gives an empty list; a
// description file that cannot be read raises EDownloadError "Datei %s kann
// nicht geöffnet werden".
std::vector<ProgramFileEntry> FillFileList(const std::string& hexPath);

// The full path of a program file named in a description file: hexPath
// with a trailing "/", then fileName. Raises EDownloadError when fileName is
// absolute or has a ".." part: a description file must not pick a file
// outside the program-file directory.
std::string ProgramFilePath(const std::string& hexPath, const std::string& fileName);

// The full path of entries[selected]; empty text when no entry is selected
// (selected outside the list, -1 for none). Raises as ProgramFilePath.
std::string GetSelectedFile(const std::string& hexPath, const std::vector<ProgramFileEntry>& entries,
                            int selected);

// The file a program file path really names, links followed. Raises
// EDownloadError when that file does not lie inside hexPath (a link in the
// program-file directory must not hand out /etc/passwd as a program), and
// "Datei %s kann nicht geöffnet werden" when it does not exist.
std::string ResolveProgramFile(const std::string& hexPath, const std::string& path);

// The entry a console user means by text: the first entry whose description
// equals it, else the first whose description file has that name (with or
// without ".PDC", ASCII case ignored). -1 when none.
int FindProgramFileEntry(const std::vector<ProgramFileEntry>& entries, std::string_view text);

} // namespace vexa
