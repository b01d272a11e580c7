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

ReadoutRun::ReadoutRun(const ReadoutParams& params)
    : OperationRun(params.Host, "ReadOutVexa"), Params(params), Store(params, Host(), State) {}

ReadoutRun::~ReadoutRun() = default;

ReadoutOutcome ReadoutRun::Run() {
    DeviceCount = 0;
    ErrorText.clear();
    Execute();

    ReadoutOutcome outcome;
    outcome.End = End;
    outcome.Result = Result;
    outcome.DeviceCount = DeviceCount;
    outcome.ErrorText = ErrorText;
    if (End != ReadoutEnd::NotConnected) outcome.Message = EndText;
    return outcome;
}

void ReadoutRun::Work() {
    Store.LoadDefinitions();
    // A directory that cannot take the files would only show once the
    // first logger has been read; say so before the Vexa is touched.
    const std::string pathsFile =
        KeyFilePath(RegistryRoots::FromEnvironment(), RegistryRoot::LocalMachine, kRegKeyPaths);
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
        End = ReadoutEnd::NotConnected;
    } else if (Result != DRV_OK) {
        EndWithError(Drivers().ErrorText(Result));
    } else {
        DeviceLoop();
    }
}

// A storing error (or one of the preparation): the logger being read stays
// in the Vexa, and none of its files stays on disk.
void ReadoutRun::CaptureError(const std::string& text) {
    if (Place == ReadoutPlace::Storing || Place == ReadoutPlace::Writing) Store.RemoveLoggerFiles();
    ErrorText = text;
    Result = 1;
    End = ReadoutEnd::Failed;
    EndText = Format(Tr("Readout", "Fehler: '%s'"), {ErrorText}) + PlaceText();
}

void ReadoutRun::ReleaseObjects() {
    Reader.reset();
    Store.Release();
    State.ArchiveData.Clear();
    State.ArchiveInfo.clear();
    State.DeviceData.clear();
}

void ReadoutRun::Finish() {
    if (End == ReadoutEnd::NotConnected) return;
    // The run log records how the run ended, not only what it stored.
    Host().AddMessage(MSG_LOG_ONLY, EndText);
    Host().ShowMessage(ReadoutCaption(), EndText,
                       End == ReadoutEnd::Failed ? MessageKind::Error : MessageKind::Information);
}

// Hidden files of writes that a killed run left behind; the log names them.
void ReadoutRun::RemoveLeftovers() {
    for (const std::string& directory : {Params.ArcPath, Params.TempPath})
        for (const std::string& name : RemoveOutputLeftovers(directory))
            Host().AddMessage(MSG_LOG_ONLY,
                              Format(Tr("Readout", "Rest eines abgebrochenen Schreibvorgangs entfernt: %s"),
                                     {JoinPath(directory, name)}));
}

void ReadoutRun::DeviceLoop() {
    for (;;) {
        if (UserAbort()) {
            // Seen between two loggers: the ones before are complete.
            EndRun({ReadoutAction::EndCancelled});
            return;
        }
        Store.StartLogger();
        Place = ReadoutPlace::DeviceData;
        Result = Reader->ReadDeviceData();
        const ReadoutDecision decision =
            DecideReadout(Reader->DeviceStep(), Result, Reader->DeviceDelivered());
        if (decision.Action == ReadoutAction::EndNoMore && Result == RD_NOMORE) {
            // Silence at "K" counts as "no logger left"; the run log says
            // what was seen, should a logger turn up later.
            Host().AddMessage(MSG_LOG_ONLY,
                              Tr("Readout", "Das Vexa hat die Anfrage nach Kyto-20-Gerätedaten "
                                            "(\"K\") nicht beantwortet: kein Gerät mehr im Vexa"));
        }
        if (decision.Action != ReadoutAction::ReadArchives) {
            EndRun(decision);
            return;
        }
        if (!ReadArchives() || !FinishLogger()) return;
    }
}

// The archives of the current logger, until the Vexa reports its end.
// False when the run ends.
bool ReadoutRun::ReadArchives() {
    for (;;) {
        if (UserAbort()) {
            // Seen by the loop only: the logger keeps its place in the Vexa,
            // and nothing of it is written.
            EndRun({ReadoutAction::EndCancelled});
            return false;
        }
        State.ArchiveInfo.clear();
        State.ArchiveData.Clear();
        if (State.IsKyto20) {
            Place = ReadoutPlace::ArchiveInfo;
            Result = Reader->ReadArchiveInfo();
            const ReadoutDecision decision = DecideReadout(ReadoutStep::ArchiveInfo, Result, false);
            if (decision.Action == ReadoutAction::Finish) {
                // Nothing of what the logger delivered may go unstored.
                if (!Store.HasPendingFiles() || !State.ArchiveInfo.empty()) {
                    Place = ReadoutPlace::Storing;
                    Store.StoreDeviceDataFile();
                }
                return true;
            }
            if (decision.Action != ReadoutAction::ReadRecords) {
                EndRun(decision);
                return false;
            }
        }
        Place = ReadoutPlace::ArchiveData;
        Result = Reader->ReadArchiveData();
        const ReadoutDecision decision = DecideReadout(ReadoutStep::ArchiveData, Result, false);
        if (decision.Action != ReadoutAction::Store && decision.Action != ReadoutAction::StoreAndFinish) {
            EndRun(decision);
            return false;
        }
        Place = ReadoutPlace::Storing;
        const int32_t stored = Store.StoreDevice();
        if (decision.Action == ReadoutAction::StoreAndFinish || stored == RD_DEVICEFINISHED) return true;
    }
}

// Writes the logger's files as one set and deletes the logger from the
// Vexa. False when the run ends.
bool ReadoutRun::FinishLogger() {
    if (DebugMarkerPresent(Params.ProgramDir)) {
        const Answer answer = Host().Ask(ReadoutCaption(), Tr("Readout", "Soll das Gerät gelöscht werden?"),
                                         ButtonYes | ButtonNo, 0);
        if (answer != Answer::Yes) {
            // The logger stays in the Vexa, so none of its files is written.
            Result = DRV_E_ABORT;
            EndRun({ReadoutAction::EndCancelled});
            return false;
        }
    }
    Place = ReadoutPlace::Writing;
    Store.WriteLoggerFiles();
    Place = ReadoutPlace::Deletion;
    Result = Reader->ClearDevice();
    const ReadoutDecision decision = DecideReadout(ReadoutStep::Deletion, Result, false);
    if (decision.Action != ReadoutAction::NextLogger) {
        EndRun(decision);
        return false;
    }
    ++DeviceCount;
    Store.LoggerDeleted();
    return true;
}

void ReadoutRun::EndRun(const ReadoutDecision& decision) {
    switch (decision.Action) {
    case ReadoutAction::EndNoMore:
        Result = DRV_OK;
        End = ReadoutEnd::Completed;
        EndText = Format(Tr("Readout", "%d Gerät(e) ausgelesen"), {DeviceCount});
        return;
    case ReadoutAction::EndCancelled:
        // A cancel that a driver reported cut a transfer short: the Vexa
        // learns it from the abort mark.
        if (Result == DRV_E_ABORT) SendAbortMark();
        // Once the deletion was asked for, the Vexa may have deleted the
        // logger: its files stay, as after any other end of the deletion.
        if (Place != ReadoutPlace::Deletion) Store.RemoveLoggerFiles();
        End = ReadoutEnd::Cancelled;
        EndText =
            Format(Tr("Readout", "%s; %d Gerät(e) ausgelesen"), {DriverErrorText(DRV_E_ABORT), DeviceCount});
        return;
    case ReadoutAction::EndStatus:
        EndWithError(Format(Tr("Readout", "Das Vexa meldet Status E%d"), {decision.StatusDigit}));
        return;
    default:
        EndWithError(Drivers().ErrorText(decision.ErrorCode));
        return;
    }
}

void ReadoutRun::EndWithError(const std::string& text) {
    if (Place != ReadoutPlace::Deletion) Store.RemoveLoggerFiles();
    End = ReadoutEnd::Failed;
    if (Result == DRV_OK) Result = 1;
    EndText = text + PlaceText();
}

void ReadoutRun::SendAbortMark() {
    char mark[] = "-----";
    int32_t len = 5;
    int32_t aux = 0;
    Drivers().CallSerial(DRV_WRITE, mark, len, aux); // nothing to do when it fails
}

// Appended to the text of the error that ended the run: where it happened
// and what became of the logger.
std::string ReadoutRun::PlaceText() const {
    const std::string device = ToDisplayText(State.DeviceNo);
    switch (Place) {
    case ReadoutPlace::Connecting:
        return {};
    case ReadoutPlace::DeviceData:
        return State.DeviceNo.empty()
                   ? Tr("Readout", " beim Lesen der Gerätedaten")
                   : Format(Tr("Readout", " beim Lesen der Gerätedaten von Gerät %s; das Gerät bleibt "
                                          "im Vexa"),
                            {device});
    case ReadoutPlace::ArchiveInfo:
        return Format(
            Tr("Readout", " beim Lesen der Archivinformationen von Gerät %s; das Gerät bleibt im Vexa"),
            {device});
    case ReadoutPlace::ArchiveData:
        return Format(Tr("Readout", " beim Lesen von Archiv %d von Gerät %s; das Gerät bleibt im Vexa"),
                      {State.ArchiveNo, device});
    case ReadoutPlace::Storing:
        if (State.IsKyto20)
            return Format(
                Tr("Readout", " beim Speichern von Archiv %d von Gerät %s; das Gerät bleibt im Vexa"),
                {State.ArchiveNo, device});
        return Format(Tr("Readout", " beim Speichern von Gerät %s; das Gerät bleibt im Vexa"), {device});
    case ReadoutPlace::Writing:
        return Format(Tr("Readout", " beim Speichern von Gerät %s; keine Datei des Geräts bleibt, das Gerät "
                                    "bleibt im Vexa"),
                      {device});
    case ReadoutPlace::Deletion:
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
