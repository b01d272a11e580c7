// SIGTERM (a logout, a system shutdown, kill) and SIGHUP (the session that
// started the program ended) end vexawork as its "Ende" does, and a running
// operation first as its "Abbruch" button does: the handler sets the cancel
// flag UserAbort at once, so that the drivers' callbacks see it even inside
// a long wait, and the window learns of it through its event loop (a pipe
// written by the handler, read by a socket notifier), where it refuses
// further questions, records the signal in the run log and closes when no
// operation runs any more. SIGXFSZ is ignored: a file size limit makes the
// write fail with "Datei zu groß", which the operation reports, instead of
// killing the program half-way through a file.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vexa {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // Installs the handlers for the whole process; call once, after the
    // application object exists. Later calls return the same object.
    static TerminationSignals& Install();
    // The object once installed, else none.
    static TerminationSignals* Installed();

    // The name of the first termination signal that arrived ("SIGTERM"),
    // or empty.
    static const char* ReceivedName();
    // How many termination signals have arrived so far; read at once, in
    // the handler's own flag, not through the event loop.
    static int ReceivedCount();

signals:
    // In the event loop, once per signal.
    void Received(const QString& signalName);

private:
    TerminationSignals();
    void ReadPipe();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vexa
