// vexasim: the simulated Vexa on a pseudo-terminal.
#include "Journal.hpp"
#include "Line.hpp"
#include "Options.hpp"
#include "PtyLink.hpp"
#include "ReplayRun.hpp"
#include "Scenario.hpp"
#include "ScenarioLocation.hpp"
#include "State.hpp"
#include "VexaProtocol.hpp"

#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

namespace {

// SIGTERM and SIGINT arrive as a readable descriptor, so that every wait can
// end on them without a handler racing the main loop.
int StopSignalDescriptor() {
    // SIGHUP is taken in with the two others, so a closing terminal ends the run in the same
    // orderly way.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    // A signalfd only delivers signals that are blocked. Left unblocked, they would take their
    // default action and end the process before the last journal line and the state file are
    // written.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) return -1;
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

int Run(const std::vector<std::string>& args) {
    const vexasim::Options options = vexasim::ParseOptions(args);
    if (options.ShowHelp) {
        std::fputs(vexasim::HelpText(), stdout);
        return 0;
    }
    if (!options.ReplayPath.empty()) {
        // A write to a closed pipe then fails with EPIPE instead of killing the process.
        std::signal(SIGPIPE, SIG_IGN);
        const int stopFd = StopSignalDescriptor();
        if (stopFd < 0) {
            std::perror("vexasim: signalfd");
            return 1;
        }
        const int code = vexasim::RunReplay(options, stopFd);
        close(stopFd);
        return code;
    }
    vexasim::Scenario scenario = vexasim::LoadScenarioFile(
        vexasim::LocateScenario(options.ScenarioPath, vexasim::ShippedScenarioFolders()));
    vexasim::ApplyStatusOverrides(scenario, options.Statuses);
    vexasim::FaultOverrides faults = options.Faults;
    // The checks below run on the result of this step, not on the command line's faults alone.
    // They also need the scenario, which is moved into the protocol further down.
    faults.FillFrom(scenario.Faults);
    if (faults.HangUp && faults.HangUp->At)
        vexasim::CheckFaultPoint(scenario, *faults.HangUp->At, "--hang-up");
    if (faults.SilenceAt) vexasim::CheckFaultPoint(scenario, *faults.SilenceAt, "--silence-at");
    if (faults.StormAt) {
        if (!vexasim::IsAnswerPhase(faults.StormAt->Phase))
            throw std::invalid_argument(
                "--storm-at: only a telegram of an answer can be corrupted (A, I, K, B, "
                "Lk, Mk, end)");
        vexasim::CheckFaultPoint(scenario, *faults.StormAt, "--storm-at");
    }

    std::signal(SIGPIPE, SIG_IGN);
    // The value 1 means one nanosecond. A 0 would not mean "no slack" but would restore the
    // default.
    if (options.Throttle) {
        // The default 50 us of timer slack would make every paced byte late.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    }
    const int stopFd = StopSignalDescriptor();
    if (stopFd < 0) {
        std::perror("vexasim: signalfd");
        return 1;
    }
    vexasim::Journal journal =
        options.JournalPath.empty() ? vexasim::Journal() : vexasim::Journal(options.JournalPath);
    // Optional so that the loop below can destroy the pseudo-terminal on a hang-up and build a new
    // one in the same place.
    std::optional<vexasim::PtyLink> link(std::in_place, options.LinkPath);
    const std::optional<uint64_t> hangUpAfter =
        faults.HangUp ? faults.HangUp->AfterBytes : std::optional<uint64_t>();
    vexasim::Line line(link->Master(), link->Slave(), stopFd,
                       vexasim::LineConfig{options.Throttle, options.Baud, faults.SilenceAfter, hangUpAfter},
                       journal);
    // The protocol keeps references to the line and the journal, so both are declared before it
    // and outlive it.
    vexasim::VexaProtocol vexa(std::move(scenario), faults, line, journal);
    if (!options.StatePath.empty()) {
        vexa.StartAfterDeleted(vexasim::ReadDeletedCount(options.StatePath));
        vexa.KeepDeletionsIn(options.StatePath);
    }
    vexa.JournalPoints(options.JournalPoints);

    // Printed once the pseudo-terminal exists. Without the flush the line would sit in the buffer
    // whenever stdout is a pipe, and a program waiting for it would hang.
    std::printf("READY %s\n", link->LinkPath().c_str());
    std::fflush(stdout);
    try {
        // The same protocol object serves again after a replug, so deletions and faults that have
        // already struck carry over.
        while (const auto where = vexa.Serve()) {
            // Closing our ends of the pseudo-terminal hangs up the host's,
            // and the links go as a pulled adapter's device node goes.
            link.reset();
            journal.Write("HANGUP " + *where);
            if (!faults.ReplugAfterMs) {
                line.WaitForStopOrUntil(std::nullopt);
                break;
            }
            line.WaitForStopOrUntil(vexasim::Clock::now() + std::chrono::milliseconds(*faults.ReplugAfterMs));
            link.emplace(options.LinkPath);
            // The new pseudo-terminal has descriptors of its own. The line must get them before
            // the next Serve, as the old ones went with the old link.
            line.Attach(link->Master(), link->Slave());
            journal.Write("REPLUGGED");
        }
    } catch (const vexasim::StopRequested&) {
    }
    close(stopFd);
    journal.Write("LOGGERS-LEFT " + std::to_string(vexa.LoggersLeft()));
    // The count is the front logger's number less one: with logger 3 in front, 2 are written.
    if (!options.StatePath.empty()) vexasim::WriteDeletedCount(options.StatePath, vexa.LoggersDeleted());
    return 0;
}

} // namespace

// Returns 2 for an invalid argument and 1 for other failures. The order of the handlers matters:
// std::invalid_argument is itself a std::exception and would otherwise end in the general one.
int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "vexasim: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexasim: %s\n", e.what());
        return 1;
    }
}
