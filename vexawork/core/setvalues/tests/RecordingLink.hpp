// A link to the Vexa that records what the set-values dialog sends: the
// connection checks and the value writes, with answers a test scripts.
#pragma once

#include "setvalues/VexaLink.hpp"
#include "vexa/Drivers.h"

#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vexa {

struct RecordedWrite {
    int32_t Identifier;
    std::string Text;
    friend bool operator==(const RecordedWrite&, const RecordedWrite&) = default;
};

inline void PrintTo(const RecordedWrite& write, std::ostream* os) {
    *os << "{" << write.Identifier << ", \"" << write.Text << "\"}";
}

class RecordingLink : public VexaLink {
public:
    // The next results of CheckLink, then DRV_OK.
    int32_t CheckLink() override {
        ++Checks;
        if (CheckResults.empty()) return DRV_OK;
        const int32_t rc = CheckResults.front();
        CheckResults.pop_front();
        return rc;
    }
    // Recorded; the result FailFor names for the identifier, else DRV_OK.
    int32_t WriteValue(int32_t identifier, const std::string& text) override {
        Writes.push_back({identifier, text});
        const auto failing = FailFor.find(identifier);
        return failing == FailFor.end() ? DRV_OK : failing->second;
    }

    int Checks = 0;
    std::deque<int32_t> CheckResults;
    std::map<int32_t, int32_t> FailFor;
    std::vector<RecordedWrite> Writes;
};

} // namespace vexa
