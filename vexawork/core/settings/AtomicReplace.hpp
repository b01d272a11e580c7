// Replacing a small settings file so that a crash or a full disk leaves
// either the old or the new contents, never a mix.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Writes bytes to a new temporary file in the directory of path, fsyncs it,
// renames it over path and fsyncs the directory. A symbolic link at path is
// followed, so a linked settings file stays linked. The new file keeps the
// mode of the file it replaces. Raises ERegistryException with the failing
// step and the system's message; the temporary file is removed then.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace vexa
