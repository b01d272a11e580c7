// Readers of hex line streams, the text in which the protocol driver
// delivers archives: lines "X<n>=" followed by four-digit hex values.
#pragma once

#include "stream/MemoryStream.hpp"
#include "tokens/TData.hpp"
#include "vexa/common/Exception.hpp"

#include <string>

namespace vexa {

class ESTIAError : public Exception {
public:
    using Exception::Exception;
};

// "Falsche Zeilenreihenfolge. Erwartet: %d  Gelesen:%d"; a line number
// beyond the 64-bit range is read as 9223372036854775807.
class ESTIALineError : public ESTIAError {
public:
    using ESTIAError::ESTIAError;
};

// "Falsches Zeichen im Datenstrom ($%x) in Zeile %d"
class ESTIAWrongChar : public ESTIAError {
public:
    using ESTIAError::ESTIAError;
};

// "Fehlende oder ungültige Zeichen in Zeile %d"
class ESTIALineLenth : public ESTIAError {
public:
    using ESTIAError::ESTIAError;
};

// Decodes the whole stream from position 0 into `values` (emptied first),
// 16-bit values 0..65535 in stream order, and returns their number. Raises
// the ESTIAError family on a malformed stream and EReadError
// "Stream-Read-Fehler" when the stream ends inside a value. Leaves the
// stream at its end.
int StreamToIntArray(TMemoryStream& stream, TData& values);

} // namespace vexa
