// The images of the forms live in a resource file of the vexaui library,
// which a static library must register itself.
#pragma once

namespace vexa {

// Registers the resources once; safe to call often.
void InitVexaUiResources();

} // namespace vexa
