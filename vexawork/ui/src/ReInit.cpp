#include "ReInit.hpp"

#include <exception>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vexa {

void ReloadAllForms() {
    // Guarded pointers: reloading one form must not leave us holding a
    // dangling one if another went away meanwhile.
    QList<QPointer<QWidget>> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        forms.append(widget);
    for (const QPointer<QWidget>& form : forms) {
        auto* reloadable = dynamic_cast<Retranslatable*>(form.data());
        if (reloadable == nullptr) continue;
        try {
            reloadable->ReloadForm();
        } catch (const std::exception&) {
            // One form that cannot be reloaded keeps its texts; the rest go on.
        }
    }
}

} // namespace vexa
