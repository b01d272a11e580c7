// One try of the sweep: a fault of one kind at one place of the readout, as
// the simulator's options give it.
#pragma once

#include <string>
#include <vector>

namespace vexa::sweep {

enum class FaultKind {
    HangUp,     // the line closes as a pulled adapter closes it
    Silence,    // the Vexa says nothing more; the program's time-outs decide
    Storm,      // one telegram wrong in all four attempts
    Cancel,     // the Vexa holds at the point and the person cancels (SIGINT)
    LiveCancel, // the person cancels as the Vexa sends the point's telegram at 4800 baud
    Status,     // the answer ends with the status answer E<digit>
};

struct SweepCase {
    FaultKind Kind = FaultKind::HangUp;
    std::string Point; // "N:PHASE[@T]"; for a status answer "N:PHASE"
    int Digit = 0;     // status answers only

    // The simulator options that make the fault.
    std::vector<std::string> SimulatorArgs() const;
    bool Cancels() const { return Kind == FaultKind::Cancel || Kind == FaultKind::LiveCancel; }
    // "silence 2:K@2", "status 4:L1=5".
    std::string Label() const;
};

std::string KindName(FaultKind kind);
// Every kind, in the order of the report's columns.
const std::vector<FaultKind>& AllKinds();

// "2:M1@3" -> "M1"; "1:delete" -> "delete".
std::string PhaseOf(const std::string& point);
// "2:M1@3" -> "2:M1".
std::string AnswerOf(const std::string& point);
// An answer of the Vexa (A, I, K, B, Lk, Mk, end), where a telegram can be
// corrupted and a status answer can stand.
bool IsAnswerPoint(const std::string& point);
// The Vexa's own deletion: a cancel may wait for it.
bool IsDeletionPoint(const std::string& point);

// Every case for the points a clean readout passed, in the order of the
// points: hang-up, silence and cancel at every point, the storm and the
// cancel on a live line at every telegram of an answer, and each status
// answer E0 to E9 at the end of every answer.
std::vector<SweepCase> EveryCase(const std::vector<std::string>& points);

// The "POINT <point>" lines of a journal, each point once, in order.
std::vector<std::string> PointsOfJournal(const std::vector<std::string>& journal);

} // namespace vexa::sweep
