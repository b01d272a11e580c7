// The errors of the program download that are not driver results: a
// program file that cannot be read, a name that leaves the program-file
// directory, a line that does not fit the send buffer.
#pragma once

#include "vexa/common/Exception.hpp"

namespace vexa {

class EDownloadError : public Exception {
public:
    using Exception::Exception;
};

} // namespace vexa
