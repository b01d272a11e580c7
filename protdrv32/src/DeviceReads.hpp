// Protocol command 4: the Vexa's own data, a logger's device data (with the
// device class rule), a Kyto-20 archive's information and archive data.
#pragma once

#include "TelegramLayer.hpp"
#include "vexa/Drivers.h"

#include <cstddef>
#include <cstdint>

namespace vexa::prot {

constexpr int32_t kUnitDataTimeout = 5000;
constexpr int32_t kDeviceDataTimeout = 30000;
constexpr int32_t kArchiveInfoTimeout = 5000;
constexpr int32_t kArchiveDataTimeout = 5000;

// Text reads write into `buffer` of `capacity` bytes, never past it. A text
// that does not fit is cut, still zero-terminated, and a read that would
// otherwise have succeeded returns DRV_E_TELEGRAM.

// Selector 0: the "D" block as NAME=VALUE lines.
int32_t ReadUnitData(TelegramLayer& telegrams, char* buffer, std::size_t capacity);

// Selector 1: a Kyto-10 record ("A", "I") after "DEVCLASS=KYTO10", or, when
// the Vexa answers E1, the Kyto-20 list ("K") after "DEVCLASS=KYTO20".
// Sets kyto20 when the logger is a Kyto-20, clears it otherwise.
int32_t ReadDevice(TelegramLayer& telegrams, bool& kyto20, TDriverProc progress, char* buffer,
                   std::size_t capacity);

// Selector 2: the archive information list ("L") of a Kyto-20; 1 otherwise.
int32_t ReadArchiveInfo(TelegramLayer& telegrams, bool kyto20, TDriverProc progress, char* buffer,
                        std::size_t capacity);

// Selector 3: the archive ("M" for a Kyto-20, "B" for a Kyto-10) appended to
// the stream.
int32_t ReadArchiveData(TelegramLayer& telegrams, bool kyto20, TDriverProc progress, TDriverStream* stream);

} // namespace vexa::prot
