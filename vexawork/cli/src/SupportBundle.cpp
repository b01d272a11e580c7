/*
 * Gathers the texts of a support bundle in memory and returns them as archive members. Traces are
 * read first, because masking them yields the access codes in clear, and these are then masked in
 * the settings files, run logs and check output that follow. A missing file does not stop the
 * collection. While members are gathered, a manifest text grows alongside them, and the final list
 * is put together as manifest, other members, traces.
 */
#include "SupportBundle.hpp"

#include "AccessCodeMask.hpp"
#include "runlog/RunLog.hpp"
#include "settings/ConfText.hpp"
#include "settings/RegData.hpp"
#include "version/FileInfo.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/RegionalSettings.hpp"
#include "vexa/Drivers.h"
#include "vexa/LoadDriver.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace vexa::cli {

namespace {

// Paths relative to a registry root; the same path is reused as the member name below
// settings/machine or settings/user.
constexpr const char* kSettingsFiles[] = {"Mirel/Paths.conf", "Mirel/VexaRead.conf", "Mirel.conf"};
constexpr const char* kProgramFiles[] = {"vexacli", "vexawork"};
constexpr const char* kDriverFiles[] = {"serdrv32.so", "protdrv32.so"};

// Gives nullopt for a path that is missing, unreadable or no regular file, and an empty string for
// an empty file, so callers can tell the two apart. The S_ISREG test keeps a pipe or device from
// being read, which could block or never end. Binary mode hands over the bytes as they are stored.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// An empty dir gives the bare name, which is then relative to the current directory; "/opt/v" and
// "/opt/v/" both give "/opt/v/name".
std::string Joined(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.ends_with('/') ? dir + name : dir + "/" + name;
}

// The latest sessions of a trace that is too large, from a "Start: " line on.
std::string TraceTail(const std::string& content) {
    if (content.size() <= kMaxTraceBytes) return content;
    // With the limit of 16777216 bytes, a trace of 20000000 bytes is searched from offset 3222784.
    const size_t from = content.size() - kMaxTraceBytes;
    // The newline in the pattern restricts the match to the start of a line, and the + 1 drops it
    // again. Without a match the last kMaxTraceBytes bytes are kept, which may begin in the middle
    // of a line.
    const size_t header = content.find("\nStart: ", from);
    return header == std::string::npos ? content.substr(from) : content.substr(header + 1);
}

// Size and modification time are put into the line before the driver is loaded, so a driver that
// does not load is still described by them, followed by the reason.
std::string DriverLine(const std::string& programDir, const char* file) {
    std::string line = std::string(file) + ": ";
    struct stat st {};
    const std::string path = Joined(programDir, file);
    if (::stat(path.c_str(), &st) != 0) return line + "not found at " + path;
    line += std::to_string(st.st_size) + " bytes, modified " +
            FormatDateTime("yyyy-mm-dd hh:nn:ss", UnixToDateTime(static_cast<int64_t>(st.st_mtime)));
    try {
        // The serial driver would append to the customer's trace when it is
        // loaded; a trace path that is no regular file means no trace.
        const char* previous = std::getenv(SER_TRACE_ENV);
        // Copied because setenv may invalidate the text that getenv returned. After that, previous
        // is only compared with null, which distinguishes an unset variable from an empty one.
        const std::string kept = previous != nullptr ? previous : "";
        ::setenv(SER_TRACE_ENV, "/dev/null", 1);
        DriverLibrary driver = LoadDriver(programDir, file);
        int32_t len = 0, aux = 0;
        // The result code is printed and not judged: a driver that answers with an error still
        // gets a normal line.
        const int32_t result = driver.Proc()(DRV_IDENT, nullptr, &len, &aux);
        driver.Unload();
        if (previous != nullptr)
            ::setenv(SER_TRACE_ENV, kept.c_str(), 1);
        else
            ::unsetenv(SER_TRACE_ENV);
        line += ", DRV_IDENT result " + std::to_string(result) + " aux " + std::to_string(aux) + " len " +
                std::to_string(len);
    } catch (const std::exception& e) {
        line += std::string(", not loadable: ") + e.what();
    }
    return line;
}

std::string VersionsText(const std::string& programDir) {
    std::string text;
    for (const char* file : kProgramFiles) {
        const TFileVersionInfo info(Joined(programDir, file));
        text += std::string(file) + ": " +
                (info.FileVersion().empty()
                     ? std::string("no version block")
                     : info.ProductName() + " " + info.FileVersion() + " (" + info.FileDescription() + ")") +
                "\n";
    }
    for (const char* file : kDriverFiles)
        text += DriverLine(programDir, file) + "\n";
    return text;
}

// Puts the raw locale variables beside the formats in effect, so that a difference between them
// shows. An unset variable prints like an empty one, for example "LC_ALL=".
std::string RegionalText() {
    const RegionalSettings& regional = RegionalSettings::Current();
    std::string text;
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_CTYPE"}) {
        const char* value = std::getenv(name);
        text += std::string(name) + "=" + (value != nullptr ? value : "") + "\n";
    }
    text += "ShortDateFormat=" + regional.ShortDateFormat + "\n";
    text += "LongTimeFormat=" + regional.LongTimeFormat + "\n";
    text += std::string("DateSeparator=") + regional.DateSeparator + "\n";
    text += std::string("TimeSeparator=") + regional.TimeSeparator + "\n";
    text += std::string("DecimalSeparator=") + regional.DecimalSeparator + "\n";
    text += std::string("ThousandSeparator=") + regional.ThousandSeparator + "\n";
    return text;
}

} // namespace

// The first FILE line decides, even when its value is blank; an empty result means that no trace
// is configured. For example, "File = /tmp/a b.txt" gives "/tmp/a b.txt": blanks are removed
// throughout the key, but only at both ends of the value.
std::string TraceFileOfSettings(const std::string& programDir) {
    const std::optional<std::string> settings = ReadWholeFile(Joined(programDir, "TRRS232.TXT"));
    if (!settings) return {};
    std::istringstream lines(*settings);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at LF only, so a file with CR LF line ends would otherwise leave a CR at
        // the end of the path.
        if (line.ends_with('\r')) line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = line.substr(0, equals);
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; }),
                   name.end());
        // The unsigned char parameter matters: toupper is undefined for negative values, which a
        // plain char above 127 can be.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        if (name != "FILE") continue;
        std::string value = line.substr(equals + 1);
        const size_t first = value.find_first_not_of(" \t");
        const size_t last = value.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return {};
}

std::vector<ArchiveMember> CollectSupportMembers(const SupportSources& sources) {
    std::vector<ArchiveMember> members;
    std::string manifest = "Vexa support bundle, made " + FormatDateTime("yyyy-mm-dd hh:nn:ss", sources.Now) +
                           "\nThe Vexa's access code is masked (********) in every member.\n\n";
    auto note = [&](const std::string& text) { manifest += text + "\n"; };

    // Traces first: the access codes they carry are masked everywhere else too.
    std::vector<std::string> tracePaths = sources.ExtraTraces;
    const std::string configured = TraceFileOfSettings(sources.ProgramDir);
    if (!configured.empty()) tracePaths.push_back(configured);
    std::vector<std::string> clearCodes;
    std::vector<ArchiveMember> traces;
    for (size_t i = 0; i < tracePaths.size(); ++i) {
        const std::optional<std::string> content = ReadWholeFile(tracePaths[i]);
        if (!content) {
            note("trace " + tracePaths[i] + ": not found");
            continue;
        }
        MaskedTrace masked = MaskTraceAccessCodes(TraceTail(*content));
        clearCodes.insert(clearCodes.end(), masked.ClearCodes.begin(), masked.ClearCodes.end());
        // The number is the position in tracePaths, counting paths that were not found, and keeps
        // equal file names apart: a/t.txt and b/t.txt become traces/1-t.txt and traces/2-t.txt.
        // For a path without a slash, rfind returns npos and npos + 1 wraps to 0, so the whole
        // path is used.
        const std::string name =
            "traces/" + std::to_string(i + 1) + "-" + tracePaths[i].substr(tracePaths[i].rfind('/') + 1);
        note(name + ": " + tracePaths[i] +
             (content->size() > kMaxTraceBytes ? " (latest sessions only)" : "") + ", " +
             std::to_string(masked.MaskedTelegrams) + " telegram(s) with the access code masked");
        traces.push_back({name, std::move(masked.Text)});
    }

    std::vector<ArchiveMember> rest;
    const std::pair<const char*, const std::string*> roots[] = {{"machine", &sources.Roots.LocalMachine},
                                                                {"user", &sources.Roots.CurrentUser}};
    for (const auto& [label, root] : roots) {
        for (const char* file : kSettingsFiles) {
            const std::string path = Joined(*root, file);
            // An empty root is not read, because Joined would turn it into a path below the
            // current directory and pick up unrelated files.
            if (const std::optional<std::string> content =
                    root->empty() ? std::nullopt : ReadWholeFile(path)) {
                rest.push_back(
                    {std::string("settings/") + label + "/" + file, MaskAccessCodes(*content, clearCodes)});
                note(rest.back().Name + ": " + path);
            } else {
                note(std::string("settings/") + label + "/" + file + ": not found at " + path);
            }
        }
    }
    if (const std::optional<std::string> trrs = ReadWholeFile(Joined(sources.ProgramDir, "TRRS232.TXT")))
        rest.push_back({"settings/program/TRRS232.TXT", *trrs});

    try {
        // The log directory comes from the settings, so unusable settings cost the bundle its run
        // logs only; the catch notes the reason and the collection goes on.
        const AppSettings settings = ReadRegData(sources.Roots);
        // Oldest day first: a TDateTime counts in days, so day runs from 6 to 0 and Now - day goes
        // from six days ago to today. A day without a log file is passed over without a note.
        for (int day = kSupportLogDays - 1; day >= 0; --day) {
            const std::string path = RunLogFileName(settings.LogPath, sources.Now - day);
            if (const std::optional<std::string> content = ReadWholeFile(path)) {
                rest.push_back(
                    {"logs/" + path.substr(path.rfind('/') + 1), MaskAccessCodes(*content, clearCodes)});
                note(rest.back().Name + ": " + path);
            }
        }
    } catch (const std::exception& e) {
        note(std::string("run logs: the settings name no log directory: ") + e.what());
    }

    rest.push_back({"check.txt", MaskAccessCodes(sources.CheckOutput, clearCodes)});
    if (const std::optional<std::string> archivDef = ReadWholeFile(Joined(sources.ProgramDir, "ARCHIV.DEF")))
        rest.push_back({"ARCHIV.DEF", *archivDef});
    else
        note("ARCHIV.DEF: not found in " + sources.ProgramDir);
    rest.push_back({"versions.txt", VersionsText(sources.ProgramDir)});
    rest.push_back({"regional.txt", RegionalText()});

    // The member takes a copy of the manifest text, so it must be made after the last call of
    // note; later notes would be lost.
    members.push_back({"manifest.txt", manifest});
    members.insert(members.end(), rest.begin(), rest.end());
    members.insert(members.end(), traces.begin(), traces.end());
    return members;
}

} // namespace vexa::cli
