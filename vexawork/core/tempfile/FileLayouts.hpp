// The three layouts of a temp file. Each appends its lines, every one
// ended by CR LF, to out.
#pragma once

#include "tempfile/KeyTables.hpp"

#include <string>

namespace vexa {

class TTempFileData;

// Type 1: eight positional lines, then the hex lines.
void WriteFixedBlock(const TTempFileData& data, std::string& out);

// Types 2 and 3: section, KEY=value lines, next section, then the hex lines
// (type 2) or the x-lines (type 3).
void WriteKeyBlock(const TTempFileData& data, const KeyTable& table, std::string& out);

} // namespace vexa
