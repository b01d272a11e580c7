/*
 * Holds the one version record in a static built on first use.
 */
#include "version/Globals.hpp"

namespace vexa {

const TFileVersionInfo& ProgramVersionInfo() {
    static const TFileVersionInfo info;
    return info;
}

} // namespace vexa
