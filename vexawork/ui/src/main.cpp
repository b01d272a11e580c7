// The program entry of vexawork.
#include "FrmMain.hpp"
#include "TerminationSignals.hpp"
#include "UiText.hpp"
#include "version/Globals.hpp"

#include <exception>
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexa Auslesen"));
    // The version information exists before any window.
    vexa::ProgramVersionInfo();

    vexa::ShellContext context;
    try {
        context = vexa::ShellContext::ForRunningProgram();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Vexa Auslesen"), vexa::ToQ(e.what()));
        return 1;
    }
    // SIGTERM and SIGHUP end the program as "Ende" does, cancelling first.
    vexa::TerminationSignals::Install();
    vexa::TFrmMain frmMain(std::move(context));
    if (!frmMain.FormCreate()) return 1;
    // A signal during the start-up (the port dialog waits for a person).
    if (frmMain.EndRequested()) return 0;
    frmMain.CreateAboutBox();
    frmMain.show();
    return QApplication::exec();
}
