#include "readout/VexaReadOut.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/UserAbort.hpp"
#include "host/CurrentHost.hpp"
#include "readout/ReadoutRun.hpp"
#include "readout/ReadoutTexts.hpp"
#include "readout/TempOptions.hpp"
#include "settings/RegData.hpp"
#include "settings/SettingsHints.hpp"
#include "vexa/common/Format.hpp"

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace vexa {

TReadoutParams ReadoutParamsFrom(const TAppSettings& settings, std::string programDir, OperationHost& host) {
    TReadoutParams params;
    params.ArcPath = settings.ArcPath;
    params.TempPath = settings.TempPath;
    params.ComPort = settings.ComPort;
    params.TempFormat = settings.TempFormat;
    params.TempNoFormat = settings.TempNoFormat;
    params.ProgramDir = std::move(programDir);
    params.Host = &host;
    return params;
}

TReadoutOutcome ReadOutVexa(const TReadoutParams& params) {
    if (params.Host == nullptr) throw std::invalid_argument("ReadOutVexa needs a host");
    TReadoutRun run(params);
    return run.Run();
}

TReadoutRun::TReadoutRun(const TReadoutParams& params) : params_(params) {}

TReadoutRun::~TReadoutRun() = default;

TReadoutOutcome TReadoutRun::Run() {
    DeviceCount = 0;
    ErrorText.clear();
    SetUserAbort(false);
    // The driver callbacks reach the person through the current host.
    HostScope hostScope(Host());

    bool notConnected = false;
    try {
        // A missing definition file ends the run before any driver is loaded.
        ArchivDef = std::make_unique<TArchivDef>(JoinPath(params_.ProgramDir, kArchivDefFile));
        ArchivDef->CheckDefinitions(); // a mistyped number ends the run before the Vexa is touched
        // A directory that cannot take the files would only show once the
        // first logger has been read; say so before the Vexa is touched.
        const std::string pathsFile =
            KeyFilePath(RegistryRoots::FromEnvironment(), RegistryRoot::LocalMachine, RegKeyPaths);
        RequireWritableDirectory("ARCPATH", params_.ArcPath, pathsFile);
        RequireWritableDirectory("TEMPPATH", params_.TempPath, pathsFile);
        TempOptions = BuildTempOptions(params_.TempFormat, params_.TempNoFormat);
        drivers_.InitDrivers(params_.ProgramDir, params_.ComPort, IdleProc);
        progress_.emplace(Host(), kReadoutCaption);

        Result = ConnectStep();
        if (Result == DRV_E_ABORT) {
            // Cancelled before anything was read: end without a box.
            Result = DRV_OK;
            notConnected = true;
        } else {
            DeviceLoop();
            if (Result == DRV_E_ABORT) SendAbortMark();
            if (Result == 1 || Result == 2) Result = DRV_OK;
            progress_.reset();
            if (Result == DRV_OK) {
                Host().ShowMessage(kReadoutCaption, Format("%d Gerät(e) ausgelesen", {DeviceCount}),
                                   MessageKind::Information);
            }
        }
    } catch (const std::exception& e) {
        ErrorText = e.what();
        Result = 1;
    } catch (...) {
        ErrorText = kUnknownErrorText;
        Result = 1;
    }

    progress_.reset();
    pendingFiles_.clear();
    ArchiveData.Clear();
    ArchiveInfo.clear();
    DeviceData.clear();
    ArchivDef.reset();
    drivers_.DoneDrivers();
    if (Result != DRV_OK) ShowReadoutError();

    TReadoutOutcome outcome;
    outcome.Result = Result;
    outcome.DeviceCount = DeviceCount;
    outcome.ErrorText = ErrorText;
    if (notConnected)
        outcome.End = TReadoutEnd::NotConnected;
    else if (Result == DRV_OK)
        outcome.End = TReadoutEnd::Completed;
    else if (Result == DRV_E_ABORT && ErrorText.empty())
        outcome.End = TReadoutEnd::Cancelled;
    else
        outcome.End = TReadoutEnd::Failed;
    return outcome;
}

void TReadoutRun::DeviceLoop() {
    while (Result == DRV_OK && !UserAbort()) {
        Result = ReadDeviceData();
        pendingFiles_.clear();
        while (Result == DRV_OK && !UserAbort()) {
            ArchiveInfo.clear();
            ArchiveData.Clear();
            if (IsKyto20) Result = ReadArchiveInfo();
            if (Result == DRV_OK) Result = ReadArchiveData();
            if (Result == DRV_OK || Result == kReadStoreAnyway) Result = StoreDevice();
        }
        // A logger whose archive loop the cancel cut short keeps its place in
        // the Vexa, and its files are not written.
        if (Result == kReadDeviceFinished || (Result == DRV_OK && !UserAbort())) {
            WritePendingArchiveFiles();
            Result = ClearDevice();
            if (Result == DRV_OK) ++DeviceCount;
        }
    }
}

void TReadoutRun::SendAbortMark() {
    char mark[] = "-----";
    int32_t len = 5;
    int32_t aux = 0;
    drivers_.CallSerial(DRV_WRITE, mark, len, aux); // nothing to do when it fails
}

void TReadoutRun::ShowReadoutError() {
    const std::string text =
        ErrorText.empty() ? DriverErrorText(Result) : Format("Fehler: '%s'", {ErrorText});
    Host().ShowMessage(kReadoutCaption, text, MessageKind::Error);
}

void TReadoutRun::ShowStep(const std::string& text, ProgressMode mode) {
    if (progress_) progress_->ShowStep(text, mode);
}

bool TReadoutRun::DebugMode() const {
    std::error_code error;
    return std::filesystem::is_regular_file(JoinPath(params_.ProgramDir, kDebugMarkerFile), error);
}

} // namespace vexa
