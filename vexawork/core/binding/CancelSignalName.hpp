// The name a run log gives to a signal that cancels a run ("SIGTERM"), for
// both front ends; empty for a signal that does not cancel.
#pragma once

namespace vexa {

const char* CancelSignalName(int signalNumber);

} // namespace vexa
