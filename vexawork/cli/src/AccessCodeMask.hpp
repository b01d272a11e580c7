// Masking of the Vexa's access code for everything that leaves the machine
// in a support bundle: settings files, run-log lines and serial traces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::cli {

inline constexpr char kAccessCodeMask = '*';

struct MaskedTrace {
    std::string Text;
    // The access codes the trace carried in the clear, as the Vexa sent
    // them (to mask them in the other members too).
    std::vector<std::string> ClearCodes;
    int MaskedTelegrams = 0;
};

// In the Vexa's answer to "D" the access code (data bytes 24 to 31) becomes
// "********" and the telegram's checksum is made to fit, so that a replay
// still gets an intact answer; a line "Masked:access code" goes before it.
// In the program's write of a new code ("G") the digits and the checksum
// become "(**)", which a replay takes for any byte.
MaskedTrace MaskTraceAccessCodes(std::string_view trace);

// VEXAZUTCODE=value becomes VEXAZUTCODE=******** (any case, blanks around
// "=" allowed), and every one of `clearCodes` in the text becomes asterisks.
std::string MaskAccessCodes(std::string_view text, const std::vector<std::string>& clearCodes);

} // namespace vexa::cli
