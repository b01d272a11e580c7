// How the operation dialogs open the program's help: the front end passes a
// function that shows a help context (HelpViewer::ShowContext in the program).
#pragma once

#include <functional>

namespace vexa {

// Shows the help at a context number; empty: the dialogs offer no help.
using HelpOpener = std::function<void(int helpContext)>;

inline constexpr int kHelpSelectHexFile = 1500;

} // namespace vexa
