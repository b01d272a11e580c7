// The exit codes of vexacli, as scripts see them (the BSD sysexits values
// where one fits).
#pragma once

namespace vexa::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;    // the operation ran and failed
inline constexpr int kExitCancelled = 2; // Ctrl-C, SIGTERM or a question answered No
inline constexpr int kExitUsage = 64;    // bad command line
inline constexpr int kExitConfig = 78;   // settings missing or unusable

} // namespace vexa::cli
