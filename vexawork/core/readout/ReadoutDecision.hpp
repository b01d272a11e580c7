// What the readout does with the result of each of its steps: one table for
// every read and the deletion, so that a status answer of the Vexa, a
// driver error and a lost line can never be taken for one another.
//
// The invariants it keeps (together with the storing in StoreDevice.cpp):
// a logger is deleted only when everything it delivered is durably stored;
// a run ends with success only when the Vexa reported that no logger is
// left, or the person cancelled; every other end is an error.
#pragma once

#include <cstdint>

namespace vexa {

// The step whose result is decided.
enum class ReadoutStep {
    DeviceBlocks, // selector 1 answered with the Kyto-10 blocks (DEVCLASS=KYTO10)
    DeviceList,   // selector 1 answered with the Kyto-20 list (DEVCLASS=KYTO20)
    ArchiveInfo,  // selector 2
    ArchiveData,  // selector 3
    Deletion,     // PROT_CLEARDEVICE
};

enum class ReadoutAction {
    ReadArchives,   // go on with the logger's archives
    ReadRecords,    // go on with the archive's records
    Store,          // store the archive; a Kyto-20 then reads its next archive,
                    // a Kyto-10 logger is finished
    StoreAndFinish, // store the archive, then the logger is finished
    Finish,         // the logger is finished: write its files, then delete it
    NextLogger,     // the deletion is confirmed: count the logger, read the next
    EndNoMore,      // no logger left: the run ends with success
    EndCancelled,   // the person cancelled
    EndStatus,      // the Vexa answered with a status that ends the run
    EndError,       // a driver error (or a lost line) ends the run
};

struct ReadoutDecision {
    ReadoutAction Action = ReadoutAction::EndError;
    int32_t StatusDigit = -1; // EndStatus: d of the Vexa's answer Ed
    int32_t ErrorCode = 0;    // EndError: the code whose text is shown
};

// The decision for result of step. delivered tells whether the read put any
// line into the buffer (only DeviceList looks at it: an E1 to "K" after
// lines is no empty Vexa).
ReadoutDecision DecideReadout(ReadoutStep step, int32_t result, bool delivered);

} // namespace vexa
