// Names for new output files that no file in the target directory has yet.
// Both functions return the bare name; the caller puts the directory in front.
//
// Names are compared without regard to letter case: a "temp.001" copied from
// elsewhere, or a share mounted case-insensitively, must still block
// TEMP.001, so that downstream software never sees two near-twins.
#pragma once

#include "vexa/common/Exception.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vexa {

// Raised by GetUniqueNameTemp when every number is taken.
class ETempFile : public Exception {
public:
    using Exception::Exception;
};

// Temp name option bits (TempOptions of the readout).
namespace TempOption {
inline constexpr int32_t NoLetter = 1;      // no effect of its own here
inline constexpr int32_t LetterX = 2;       // "TEMPX.ext"
inline constexpr int32_t LetterZ = 4;       // "TEMPZ.ext"; wins over LetterX
inline constexpr int32_t Decimal = 8;       // no effect of its own here
inline constexpr int32_t Hex = 16;          // mode "H", numbers 0..4095
inline constexpr int32_t AlphaNumeric = 32; // mode "A", numbers 0..46656; wins over Hex
} // namespace TempOption

// "TEMP" + letter + "." + NumToExt(number, mode) for the first number from
// startNumber (0 when beyond the mode's highest number) up to the highest
// number whose extension no "TEMP*.<ext>" file in directory has.
// Raises ETempFile "Kein Platz mehr um temporäre Dateien anzulegen".
std::string GetUniqueNameTemp(const std::string& directory, int32_t startNumber, int32_t options);

// Writes bytes as a new file in directory under the name GetUniqueNameTemp
// gives. When another writer (a second readout into the same directory)
// takes that name between the search and the write, the search goes on
// from the next number instead of failing with "existiert bereits".
// Returns the full path. Raises ETempFile when no number is left, and
// EOutputFile for any other failure of the write (no file is left then).
std::string WriteNewTempFile(const std::string& directory, int32_t startNumber, int32_t options,
                             std::string_view bytes);

// Up to eight digits (tick count and a random 0..99, the last eight kept)
// + ".AGR", such that no "<digits>.AG*" file exists in directory.
std::string GetUniqueNameArc(const std::string& directory);

// The same with the tick count and the random number (0..99) given; tests
// use it to make a chosen candidate come first.
std::string GetUniqueNameArc(const std::string& directory, const std::function<uint32_t()>& tickCount,
                             const std::function<uint32_t()>& random0To99);

} // namespace vexa
