// vexasim --replay: the link, the line and the replay of one recorded
// session, with the hang-ups the recording holds.
#pragma once

#include "Options.hpp"

namespace vexasim {

// Returns the exit code of the replay (Replay.hpp); throws on a trace that
// cannot be read or a session it does not hold.
int RunReplay(const Options& options, int stopFd);

} // namespace vexasim
