// OperationHost: the one narrow interface through which an operation of the
// core talks to the person in front of the program. The Qt front end
// implements it with its dialogs and the progress window, the console front
// end on the terminal, the tests with a script (ScriptedHost).
//
// Everything runs on the thread that runs the operation. The driver
// callbacks (ProgressProc, IdleProc) call into the host from inside a driver
// call, so no method may start another driver call, and none should throw:
// an exception cannot cross the drivers' C boundary (the callbacks turn one
// into a cancel).
#pragma once

#include "runlog/MessageSink.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>
#include <string>

namespace vexa {

// The buttons of a question, combined with |.
enum AskButtons : unsigned {
    ButtonYes = 1u,
    ButtonNo = 2u,
    ButtonCancel = 4u,
    ButtonHelp = 8u, // opens the help at the question's context; does not close the question
    ButtonOk = 16u,
};

// How a question ended. Closing it by the close box or Escape is Cancel.
enum class Answer { Yes, No, Cancel, Ok };

enum class MessageKind { Information, Warning, Error };

// The progress window's modes, the second argument of ShowStep; the
// operations use the system's names unqualified.
enum class ProgressMode : int {
    pmReset = 0,       // bar 0, maximum 100
    pmText = 1,        // bar 0
    pmTimed = 2,       // callbacks step the bar at most once a second
    pmStep = 3,        // bar + 1, modulo the maximum
    pmCount = 4,       // callbacks count; bar = count, text = template with count
    pmCountTenths = 5, // as pmCount, bar = count div 10
    pmDriverCount = 7, // callbacks show the caller's counter
    pmSetMax = 8,      // the text (an integer) becomes the maximum and is not shown
};
using enum ProgressMode;

// What the progress window shows: the text line and the bar.
struct ProgressState {
    ProgressMode Mode = pmReset;
    std::string Text; // the label; UTF-8
    int32_t Position = 0;
    int32_t Maximum = 100;

    friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

class OperationHost : public MessageSink {
public:
    virtual ~OperationHost() = default;

    // AddMessage (code, text), the reporting path to the message list and
    // the run log, comes from MessageSink (runlog/MessageSink.hpp).

    // The non-modal progress window of an operation: opened with its
    // caption, redrawn at once with every change, closed when the operation
    // ends. Driven by ProgressDialog (progress/ProgressDialog.hpp).
    virtual void OpenProgress(const std::string& caption) = 0;
    virtual void ShowProgress(const ProgressState& state) = 0;
    virtual void CloseProgress() = 0;

    // Lets the front end handle pending input (the cancel button among it).
    virtual void ProcessMessages() = 0;

    // A modal question. An empty caption means the front end's standard
    // caption for a confirmation. helpContext 0: no help.
    virtual Answer Ask(const std::string& caption, const std::string& question, unsigned buttons,
                       int helpContext) = 0;

    // A modal message box.
    virtual void ShowMessage(const std::string& caption, const std::string& text, MessageKind kind) = 0;

    // A message box with a help button that opens the help at helpContext
    // and leaves the box open. Front ends without help show it plainly.
    virtual void ShowMessageWithHelp(const std::string& caption, const std::string& text, MessageKind kind,
                                     int helpContext) {
        (void)helpContext;
        ShowMessage(caption, text, kind);
    }

    // The program's general error display, for an error that ended an
    // operation before it had anything of its own to show (a driver that
    // cannot be loaded): the error's message as the program shows any
    // unexpected error.
    virtual void ShowError(const std::string& text) {
        ShowMessage(std::string(), Format(Tr("Host", "Fehler: '%s'"), {text}), MessageKind::Error);
    }

    // The program's one cancel flag (binding/UserAbort.hpp), reachable
    // through the host for the front ends' cancel handlers.
    bool UserAbort() const;
    void SetUserAbort(bool value);
};

} // namespace vexa
