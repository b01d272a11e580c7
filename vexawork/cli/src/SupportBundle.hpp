// What a support bundle holds: run logs of the last days, settings files,
// the installation check, ARCHIV.DEF, versions, regional settings and the
// latest serial traces, with the Vexa's access code masked throughout.
#pragma once

#include "settings/Registry.hpp"
#include "ZipArchive.hpp"

#include <string>
#include <vector>

namespace vexa::cli {

struct SupportSources {
    RegistryRoots Roots;
    std::string ProgramDir;
    std::string CheckOutput;              // what "vexacli check" prints
    std::vector<std::string> ExtraTraces; // traces named on the command line
    double Now = 0;                       // TDateTime of the bundle
};

inline constexpr int kSupportLogDays = 7;
// A trace larger than this goes in with its latest sessions only.
inline constexpr size_t kMaxTraceBytes = 16u * 1024u * 1024u;

// The members, "manifest.txt" first: what is in the bundle, what was looked
// for and not found, and how many answers of the Vexa were masked.
std::vector<ArchiveMember> CollectSupportMembers(const SupportSources& sources);

// The trace file named by TRRS232.TXT in `programDir` (FILE=), if any.
std::string TraceFileOfSettings(const std::string& programDir);

} // namespace vexa::cli
