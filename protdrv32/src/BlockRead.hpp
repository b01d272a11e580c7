// Reads the blocks a key table names and turns their fields into
// NAME=VALUE lines.
#pragma once

#include "KeyTables.hpp"
#include "NameValueLines.hpp"
#include "TelegramLayer.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <span>

namespace vexa::prot {

// Requests each letter's block once, in table order. A status answer Ed
// gives d (E0 counts as a block with the data "E0"); any non-zero result
// ends the read. The lines converted so far stay in `lines`, and
// blocksReceived (when given) tells how many blocks arrived before the end,
// so that a status answer to the first letter can be told from one to a
// later letter.
// The progress callback, when given, comes before each request with the
// block counter (1 for the first block), as in the list reads, so that a
// cancel between two blocks ends the read with the callback's result.
int32_t BlockRead(TelegramLayer& telegrams, std::span<const KeyEntry> table, int32_t timeoutMs,
                  const RegionalSettings& rs, NameValueLines& lines, TDriverProc progress = nullptr,
                  int32_t* blocksReceived = nullptr);

} // namespace vexa::prot
