// What a program file must be before the Vexa's flash is overwritten with
// it: an Intel hex file, as the program files (*.HEX) are. A file the Vexa's
// loader cannot take may leave it without a program; refusing one only
// costs the person a minute.
//
// Motorola S-records are refused as well: nothing says the Vexa's loader
// reads them, and a file that merely looks like a program is the case this
// check is for.
#pragma once

#include <string>
#include <vector>

namespace vexa {

// Raises EDownloadError naming the file, the first bad line (numbered from
// 1) and the reason, and saying that nothing was sent, unless every line is
// an Intel hex record (":", count, address, type 00 to 05, data, checksum;
// hex digits only, the count matching the data, the checksum right), the
// last line is the end record and no line follows it. An empty file is
// refused too.
void CheckProgramImage(const std::vector<std::string>& lines, const std::string& path);

} // namespace vexa
