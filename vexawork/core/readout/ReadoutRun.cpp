#include "readout/ReadoutRun.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "files/OutputLeftovers.hpp"
#include "readout/DebugMarker.hpp"
#include "readout/ReadoutTexts.hpp"
#include "runlog/MessageSink.hpp"
#include "settings/RegData.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

namespace vexa {

TReadoutRun::TReadoutRun(const TReadoutParams& params)
    : OperationRun(params.Host, "ReadOutVexa"), Params(params), Store(params, Host(), State) {}

TReadoutRun::~TReadoutRun() = default;

TReadoutOutcome TReadoutRun::Run() {
    DeviceCount = 0;
    ErrorText.clear();
    Execute();

    TReadoutOutcome outcome;
    outcome.End = End;
    outcome.Result = Result;
    outcome.DeviceCount = DeviceCount;
    outcome.ErrorText = ErrorText;
    if (End != TReadoutEnd::NotConnected) outcome.Message = EndText;
    return outcome;
}

void TReadoutRun::Work() {
    Store.LoadDefinitions();
    // A directory that cannot take the files would only show once the
    // first logger has been read; say so before the Vexa is touched.
    const std::string pathsFile =
        KeyFilePath(RegistryRoots::FromEnvironment(), RegistryRoot::LocalMachine, RegKeyPaths);
    RequireWritableDirectory("ARCPATH", Params.ArcPath, pathsFile);
    RequireWritableDirectory("TEMPPATH", Params.TempPath, pathsFile);
    RemoveLeftovers();
    Store.LoadTempOptions();
    LoadDrivers(Params.ProgramDir, Params.ComPort, IdleProc);
    OpenProgress(ReadoutCaption());
    Reader.emplace(Drivers(), Host(), Progress(), State);

    Result = Reader->ConnectStep();
    if (Result == DRV_E_ABORT) {
        // Cancelled before anything was read: end without a box.
        Result = DRV_OK;
        End = TReadoutEnd::NotConnected;
    } else if (Result != DRV_OK) {
        EndWithError(Drivers().ErrorText(Result));
    } else {
        DeviceLoop();
    }
}

// A storing error (or one of the preparation): the logger being read stays
// in the Vexa, and none of its files stays on disk.
void TReadoutRun::CaptureError(const std::string& text) {
    if (Place == TReadoutPlace::Storing || Place == TReadoutPlace::Writing) Store.RemoveLoggerFiles();
    ErrorText = text;
    Result = 1;
    End = TReadoutEnd::Failed;
    EndText = Format(Tr("Readout", "Fehler: '%s'"), {ErrorText}) + PlaceText();
}

void TReadoutRun::ReleaseObjects() {
    Reader.reset();
    Store.Release();
    State.ArchiveData.Clear();
    State.ArchiveInfo.clear();
    State.DeviceData.clear();
}

void TReadoutRun::Finish() {
    if (End == TReadoutEnd::NotConnected) return;
    // The run log records how the run ended, not only what it stored.
    Host().AddMessage(MSG_LOG_ONLY, EndText);
    Host().ShowMessage(ReadoutCaption(), EndText,
                       End == TReadoutEnd::Failed ? MessageKind::Error : MessageKind::Information);
}

// Hidden files of writes that a killed run left behind; the log names them.
void TReadoutRun::RemoveLeftovers() {
    for (const std::string& directory : {Params.ArcPath, Params.TempPath})
        for (const std::string& name : RemoveOutputLeftovers(directory))
            Host().AddMessage(MSG_LOG_ONLY,
                              Format(Tr("Readout", "Rest eines abgebrochenen Schreibvorgangs entfernt: %s"),
                                     {JoinPath(directory, name)}));
}

void TReadoutRun::DeviceLoop() {
    for (;;) {
        if (UserAbort()) {
            // Seen between two loggers: the ones before are complete.
            EndRun({TReadoutAction::EndCancelled});
            return;
        }
        Store.StartLogger();
        Place = TReadoutPlace::DeviceData;
        Result = Reader->ReadDeviceData();
        const TReadoutDecision decision =
            DecideReadout(Reader->DeviceStep(), Result, Reader->DeviceDelivered());
        if (decision.Action == TReadoutAction::EndNoMore && Result == RD_NOMORE) {
            // Silence at "K" counts as "no logger left"; the run log says
            // what was seen, should a logger turn up later.
            Host().AddMessage(MSG_LOG_ONLY,
                              Tr("Readout", "Das Vexa hat die Anfrage nach Kyto-20-Gerätedaten "
                                            "(\"K\") nicht beantwortet: kein Gerät mehr im Vexa"));
        }
        if (decision.Action != TReadoutAction::ReadArchives) {
            EndRun(decision);
            return;
        }
        if (!ReadArchives() || !FinishLogger()) return;
    }
}

// The archives of the current logger, until the Vexa reports its end.
// False when the run ends.
bool TReadoutRun::ReadArchives() {
    for (;;) {
        if (UserAbort()) {
            // Seen by the loop only: the logger keeps its place in the Vexa,
            // and nothing of it is written.
            EndRun({TReadoutAction::EndCancelled});
            return false;
        }
        State.ArchiveInfo.clear();
        State.ArchiveData.Clear();
        if (State.IsKyto20) {
            Place = TReadoutPlace::ArchiveInfo;
            Result = Reader->ReadArchiveInfo();
            const TReadoutDecision decision = DecideReadout(TReadoutStep::ArchiveInfo, Result, false);
            if (decision.Action == TReadoutAction::Finish) {
                // Nothing of what the logger delivered may go unstored.
                if (!Store.HasPendingFiles() || !State.ArchiveInfo.empty()) {
                    Place = TReadoutPlace::Storing;
                    Store.StoreDeviceDataFile();
                }
                return true;
            }
            if (decision.Action != TReadoutAction::ReadRecords) {
                EndRun(decision);
                return false;
            }
        }
        Place = TReadoutPlace::ArchiveData;
        Result = Reader->ReadArchiveData();
        const TReadoutDecision decision = DecideReadout(TReadoutStep::ArchiveData, Result, false);
        if (decision.Action != TReadoutAction::Store && decision.Action != TReadoutAction::StoreAndFinish) {
            EndRun(decision);
            return false;
        }
        Place = TReadoutPlace::Storing;
        const int32_t stored = Store.StoreDevice();
        if (decision.Action == TReadoutAction::StoreAndFinish || stored == RD_DEVICEFINISHED) return true;
    }
}

// Writes the logger's files as one set and deletes the logger from the
// Vexa. False when the run ends.
bool TReadoutRun::FinishLogger() {
    if (DebugMarkerPresent(Params.ProgramDir)) {
        const Answer answer = Host().Ask(ReadoutCaption(), Tr("Readout", "Soll das Gerät gelöscht werden?"),
                                         ButtonYes | ButtonNo, 0);
        if (answer != Answer::Yes) {
            // The logger stays in the Vexa, so none of its files is written.
            Result = DRV_E_ABORT;
            EndRun({TReadoutAction::EndCancelled});
            return false;
        }
    }
    Place = TReadoutPlace::Writing;
    Store.WriteLoggerFiles();
    Place = TReadoutPlace::Deletion;
    Result = Reader->ClearDevice();
    const TReadoutDecision decision = DecideReadout(TReadoutStep::Deletion, Result, false);
    if (decision.Action != TReadoutAction::NextLogger) {
        EndRun(decision);
        return false;
    }
    ++DeviceCount;
    Store.LoggerDeleted();
    return true;
}

void TReadoutRun::EndRun(const TReadoutDecision& decision) {
    switch (decision.Action) {
    case TReadoutAction::EndNoMore:
        Result = DRV_OK;
        End = TReadoutEnd::Completed;
        EndText = Format(Tr("Readout", "%d Gerät(e) ausgelesen"), {DeviceCount});
        return;
    case TReadoutAction::EndCancelled:
        // A cancel that a driver reported cut a transfer short: the Vexa
        // learns it from the abort mark.
        if (Result == DRV_E_ABORT) SendAbortMark();
        // Once the deletion was asked for, the Vexa may have deleted the
        // logger: its files stay, as after any other end of the deletion.
        if (Place != TReadoutPlace::Deletion) Store.RemoveLoggerFiles();
        End = TReadoutEnd::Cancelled;
        EndText =
            Format(Tr("Readout", "%s; %d Gerät(e) ausgelesen"), {DriverErrorText(DRV_E_ABORT), DeviceCount});
        return;
    case TReadoutAction::EndStatus:
        EndWithError(Format(Tr("Readout", "Das Vexa meldet Status E%d"), {decision.StatusDigit}));
        return;
    default:
        EndWithError(Drivers().ErrorText(decision.ErrorCode));
        return;
    }
}

void TReadoutRun::EndWithError(const std::string& text) {
    if (Place != TReadoutPlace::Deletion) Store.RemoveLoggerFiles();
    End = TReadoutEnd::Failed;
    if (Result == DRV_OK) Result = 1;
    EndText = text + PlaceText();
}

void TReadoutRun::SendAbortMark() {
    char mark[] = "-----";
    int32_t len = 5;
    int32_t aux = 0;
    Drivers().CallSerial(DRV_WRITE, mark, len, aux); // nothing to do when it fails
}

// Appended to the text of the error that ended the run: where it happened
// and what became of the logger.
std::string TReadoutRun::PlaceText() const {
    const std::string device = ToDisplayText(State.DeviceNo);
    switch (Place) {
    case TReadoutPlace::Connecting:
        return {};
    case TReadoutPlace::DeviceData:
        return State.DeviceNo.empty()
                   ? Tr("Readout", " beim Lesen der Gerätedaten")
                   : Format(Tr("Readout", " beim Lesen der Gerätedaten von Gerät %s; das Gerät bleibt "
                                          "im Vexa"),
                            {device});
    case TReadoutPlace::ArchiveInfo:
        return Format(
            Tr("Readout", " beim Lesen der Archivinformationen von Gerät %s; das Gerät bleibt im Vexa"),
            {device});
    case TReadoutPlace::ArchiveData:
        return Format(Tr("Readout", " beim Lesen von Archiv %d von Gerät %s; das Gerät bleibt im Vexa"),
                      {State.ArchiveNo, device});
    case TReadoutPlace::Storing:
        if (State.IsKyto20)
            return Format(
                Tr("Readout", " beim Speichern von Archiv %d von Gerät %s; das Gerät bleibt im Vexa"),
                {State.ArchiveNo, device});
        return Format(Tr("Readout", " beim Speichern von Gerät %s; das Gerät bleibt im Vexa"), {device});
    case TReadoutPlace::Writing:
        return Format(Tr("Readout", " beim Speichern von Gerät %s; keine Datei des Geräts bleibt, das Gerät "
                                    "bleibt im Vexa"),
                      {device});
    case TReadoutPlace::Deletion:
        if (!Store.HasWrittenFiles()) return Format(Tr("Readout", " beim Löschen von Gerät %s"), {device});
        return Format(Tr("Readout",
                         " beim Löschen von Gerät %s. Seine Dateien sind gespeichert: %s. Ist das "
                         "Gerät noch im Vexa, wird es beim nächsten Auslesen noch einmal gespeichert; "
                         "diese Dateien dann löschen, bevor sie weiterverarbeitet werden."),
                      {device, Store.WrittenFilesText()});
    }
    return {};
}

} // namespace vexa
