// The readout of the Vexa: empties it logger by logger into archive files
// and temp files, deleting each logger from the Vexa once its files are
// written.
#pragma once

#include "readout/ReadoutParams.hpp"

namespace vexa {

// Runs the whole readout on the calling thread. Everything the person
// learns comes through params.Host: the connection question, the progress
// window, the message list and the summary or error box. The front end
// disables its window and actions around the call. params.Host must be
// set (std::invalid_argument otherwise); apart from that it never throws:
// the outcome tells how the run ended.
ReadoutOutcome ReadOutVexa(const ReadoutParams& params);

} // namespace vexa
