#include "Resources.hpp"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterVexaUiResources() {
    Q_INIT_RESOURCE(vexaui);
}

namespace vexa {

void InitVexaUiResources() {
    static const bool registered = (RegisterVexaUiResources(), true);
    (void)registered;
}

} // namespace vexa
