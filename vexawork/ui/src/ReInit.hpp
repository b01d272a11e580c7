// Reloading the open forms in the language now in use.
#pragma once

namespace vexa {

// A form that can take its texts again from the current language module,
// in place: its controls, their state and their connections stay.
class Retranslatable {
public:
    virtual ~Retranslatable() = default;
    virtual void ReloadForm() = 0;
};

// Reloads every open form (every top-level window that is a
// Retranslatable, hidden ones included). An error in one form is ignored
// and the next form is taken.
void ReloadAllForms();

} // namespace vexa
