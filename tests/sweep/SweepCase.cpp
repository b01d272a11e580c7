/*
 * Expands the points of a clean journal into fault cases, and turns each case into simulator
 * options and a label. PointsOfJournal supplies the points and EveryCase multiplies them by the
 * kinds that fit. Which kinds fit depends on the phase, which is cut out of the point's text at
 * the first ':' and the '@' after it.
 */
#include "SweepCase.hpp"

#include <algorithm>
#include <set>

namespace vexa::sweep {

std::string KindName(FaultKind kind) {
    switch (kind) {
    case FaultKind::HangUp:
        return "hangup";
    case FaultKind::Silence:
        return "silence";
    case FaultKind::Storm:
        return "storm";
    case FaultKind::Cancel:
        return "cancel";
    case FaultKind::LiveCancel:
        return "livecancel";
    case FaultKind::Status:
        return "status";
    }
    return "?";
}

const std::vector<FaultKind>& AllKinds() {
    // Built once, on the first call, so the returned reference stays valid for callers.
    static const std::vector<FaultKind> kinds{FaultKind::HangUp, FaultKind::Silence,    FaultKind::Storm,
                                              FaultKind::Cancel, FaultKind::LiveCancel, FaultKind::Status};
    return kinds;
}

std::vector<std::string> SweepCase::SimulatorArgs() const {
    switch (Kind) {
    case FaultKind::HangUp:
        return {"--hang-up", Point};
    case FaultKind::Silence:
    case FaultKind::Cancel: // the person cancels while the Vexa holds
        return {"--silence-at", Point};
    case FaultKind::Storm:
        return {"--storm-at", Point};
    case FaultKind::LiveCancel: // a real line's pace, so the telegram takes its time
        // The point is not among the options here; the simulator only learns the pace.
        return {"--throttle"};
    case FaultKind::Status:
        return {"--status", Point + "=" + std::to_string(Digit)};
    }
    return {};
}

std::string SweepCase::Label() const {
    if (Kind == FaultKind::Status) return KindName(Kind) + " " + Point + "=" + std::to_string(Digit);
    return KindName(Kind) + " " + Point;
}

std::string PhaseOf(const std::string& point) {
    const size_t colon = point.find(':');
    const std::string phase = colon == std::string::npos ? point : point.substr(colon + 1);
    // Without an '@' the search gives npos, and substr then keeps the whole phase.
    return phase.substr(0, phase.find('@'));
}

std::string AnswerOf(const std::string& point) {
    return point.substr(0, point.find('@'));
}

bool IsAnswerPoint(const std::string& point) {
    const std::string phase = PhaseOf(point);
    // The numbered phases, such as "L1" or "M3", are known by their first letter alone; what
    // follows it is not checked.
    return phase == "A" || phase == "I" || phase == "K" || phase == "B" || phase == "end" ||
           phase.starts_with('L') || phase.starts_with('M');
}

bool IsDeletionPoint(const std::string& point) {
    const std::string phase = PhaseOf(point);
    return phase == "delete" || phase == "deleted";
}

// A point outside the answers, such as "1:delete", gives three cases. The points "2:M1@1" and
// "2:M1@2" give 15 and 5: five each, and the ten status digits once for their common answer
// "2:M1".
std::vector<SweepCase> EveryCase(const std::vector<std::string>& points) {
    std::vector<SweepCase> cases;
    std::set<std::string> answersDone;
    for (const std::string& point : points) {
        for (FaultKind kind : {FaultKind::HangUp, FaultKind::Silence, FaultKind::Cancel})
            cases.push_back({kind, point, 0});
        if (!IsAnswerPoint(point)) continue;
        cases.push_back({FaultKind::Storm, point, 0});
        cases.push_back({FaultKind::LiveCancel, point, 0});
        const std::string answer = AnswerOf(point);
        // insert reports false for an answer already seen, so later telegrams of it add no second
        // set of digits.
        if (!answersDone.insert(answer).second) continue;
        for (int digit = 0; digit <= 9; ++digit)
            cases.push_back({FaultKind::Status, answer, digit});
    }
    return cases;
}

std::vector<std::string> PointsOfJournal(const std::vector<std::string>& journal) {
    std::vector<std::string> points;
    for (const std::string& line : journal) {
        if (!line.starts_with("POINT ")) continue;
        const std::string point = line.substr(6);
        // A search in the list itself keeps the journal's order, which a sorted set would lose.
        if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
    }
    return points;
}

} // namespace vexa::sweep
