#include "ReplayRun.hpp"

#include "Journal.hpp"
#include "Line.hpp"
#include "PtyLink.hpp"
#include "Replay.hpp"
#include "TraceReader.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace vexasim {

namespace {

size_t ChosenSession(const Trace& trace, const Options& options) {
    if (trace.Sessions.empty())
        throw std::invalid_argument("the trace '" + options.ReplayPath + "' holds no recorded session");
    if (!options.ReplaySession) return trace.Sessions.size() - 1;
    if (*options.ReplaySession > trace.Sessions.size())
        throw std::invalid_argument("--session " + std::to_string(*options.ReplaySession) +
                                    ": the trace holds " + std::to_string(trace.Sessions.size()) +
                                    " session(s)");
    return *options.ReplaySession - 1;
}

} // namespace

int RunReplay(const Options& options, int stopFd) {
    const Trace trace = ReadTraceFile(options.ReplayPath);
    const size_t session = ChosenSession(trace, options);
    Journal journal = options.JournalPath.empty() ? Journal() : Journal(options.JournalPath);
    std::optional<PtyLink> link(std::in_place, options.LinkPath);
    Line line(link->Master(), link->Slave(), stopFd, LineConfig{}, journal);
    TraceReplay replay(trace, session, line, journal, ReplayOptions{options.ReplaySpeed}, stderr);
    if (trace.CutInLine)
        std::fprintf(stderr, "vexasim: the trace ends in the middle of line %zu; that line is left out\n",
                     trace.Lines.size());

    std::printf("READY %s\n", link->LinkPath().c_str());
    std::fflush(stdout);
    try {
        while (const std::optional<TraceReplay::LineChange> change = replay.Serve()) {
            const std::string where = "line=" + std::to_string(change->LineNumber);
            if (change->What == TraceReplay::LineChange::Kind::HangUp) {
                // The driver recorded a lost line: close ours as a pulled
                // adapter closes it.
                link.reset();
                journal.Write("HANGUP " + where);
            } else {
                // The program opened the port again after the lost line.
                link.emplace(options.LinkPath);
                line.Attach(link->Master(), link->Slave());
                journal.Write("REPLUGGED " + where);
            }
        }
        // Replayed to the end with the line lost: nothing to listen to
        // until a stop. A divergence ends the replay at once.
        if (replay.Outcome() == ReplayOutcome::Completed) line.WaitForStopOrUntil(std::nullopt);
    } catch (const StopRequested&) {
    }
    return ReplayExitCode(replay.Outcome());
}

} // namespace vexasim
