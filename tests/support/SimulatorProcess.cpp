/*
 * Runs vexasim as a child and lets tests wait for what it writes to its journal. The three
 * constructors differ only in the scenario or trace arguments; Start adds the link and journal
 * paths, launches the child and returns once it has reported ready. The WaitFor calls share one
 * loop that rereads the journal on each change, until a condition holds, the simulator ends or the
 * time is up.
 */
#include "SimulatorProcess.hpp"

#include "FileChangeWatch.hpp"

#include <csignal>
#include <stdexcept>

namespace vexa::testsupport {

namespace {

// Rereads the whole journal each round and returns it once done accepts it. The text in what
// serves only the error message.
template <typename Done>
std::vector<std::string> WaitForLines(const SimulatorProcess& sim, const std::string& what, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + SimulatorProcess::kJournalWait;
    // Watched before the first read, so that no line written after it is missed.
    FileChangeWatch watch(sim.JournalPath());
    bool ended = false;
    while (true) {
        std::vector<std::string> journal = sim.Journal();
        if (done(journal)) return journal;
        // Checked after the journal was read again, so a line written just before the end is still
        // found.
        if (ended) throw std::runtime_error("the simulator ended, its journal never showed '" + what + "'");
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the journal never showed '" + what + "'");
        // Wakes on a change to the journal or on the simulator's end, whichever comes first, but
        // no later than the deadline.
        watch.WaitUntil(deadline, sim.EndFd());
        // Its last lines are in the file now: one more look.
        ended = sim.HasEnded();
    }
}

} // namespace

SimulatorProcess::SimulatorProcess(const std::string& scenarioPath,
                                   const std::vector<std::string>& extraArgs) {
    Start({"--scenario", scenarioPath}, extraArgs);
}

SimulatorProcess::SimulatorProcess(const ScenarioText& scenario, const std::vector<std::string>& extraArgs) {
    const std::string scenarioPath = dir_.File("scenario.json");
    WriteTextFile(scenarioPath, scenario.Json);
    Start({"--scenario", scenarioPath}, extraArgs);
}

SimulatorProcess::SimulatorProcess(const ReplayTrace& trace, const std::vector<std::string>& extraArgs) {
    Start({"--replay", trace.Path}, extraArgs);
}

void SimulatorProcess::Start(std::vector<std::string> args, const std::vector<std::string>& extraArgs) {
    linkPath_ = dir_.File("vexa-link");
    journalPath_ = dir_.File("journal.txt");
    args.insert(args.end(), {"--link", linkPath_, "--journal", journalPath_});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    child_.emplace("vexasim", args, Environment{{"XDG_RUNTIME_DIR", dir_.Path()}});

    // The link path is part of the expected line, so READY for another link does not count.
    const std::string ready = "READY " + linkPath_ + "\n";
    if (!child_->WaitForOutput(ready, std::chrono::steady_clock::now() + kReadyWait)) {
        // Killing the child also collects its output, which goes into the message.
        const ProcessResult result = child_->Kill();
        throw std::runtime_error("vexasim did not get ready, it said: '" + result.Out + "' " + result.Err);
    }
}

SimulatorProcess::~SimulatorProcess() {
    // Runs before the members are destroyed, so the simulator shuts down while its directory still
    // exists.
    Stop();
}

std::string SimulatorProcess::RegistrationPath() const {
    return dir_.Path() + "/vexa-ports/vexa-link";
}

std::vector<std::string> SimulatorProcess::WaitForJournal(const std::string& line) const {
    return WaitForLines(*this, line, [&](const auto& journal) { return JournalHas(journal, line); });
}

std::vector<std::string> SimulatorProcess::WaitForJournalPrefix(const std::string& prefix) const {
    return WaitForJournalCount(prefix, 1);
}

// Counts from the start of the journal, not from this call: to wait for a second event, pass 2.
std::vector<std::string> SimulatorProcess::WaitForJournalCount(const std::string& prefix,
                                                               size_t count) const {
    return WaitForLines(*this, prefix,
                        [&](const auto& journal) { return CountLines(journal, prefix) >= count; });
}

ProcessResult SimulatorProcess::Stop() {
    if (!child_ || !child_->Running()) return {};
    child_->SendSignal(SIGTERM);
    return child_->Finish();
}

void SimulatorProcess::Kill() {
    if (child_) child_->Kill();
}

} // namespace vexa::testsupport
