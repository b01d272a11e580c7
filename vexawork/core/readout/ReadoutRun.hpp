// The state of one readout run and its steps. ReadOutVexa (VexaReadOut.hpp)
// creates one for the run; the steps are members so that they share the
// run's lists, buffer and drivers the way the readout describes them.
//
// A logger's archive files are built completely in memory while its
// archives are read and written only when the Vexa has reported the
// logger's end; each file is durable (synced) before the Vexa is told to
// delete the logger. So a read error, a cancel, a storing error or a crash
// before that point leaves no file of the logger and the logger in the Vexa.
#pragma once

#include "archive/ArchivDef.hpp"
#include "binding/DriverBinding.hpp"
#include "progress/ProgressDialog.hpp"
#include "readout/ReadoutParams.hpp"
#include "stream/MemoryStream.hpp"
#include "vexa/Drivers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

inline constexpr const char* kReadoutCaption = "Auslesen Vexa";
inline constexpr const char* kArchivDefFile = "ARCHIV.DEF";
inline constexpr const char* kDebugMarkerFile = "DEBUG.RO";

// Result codes of the readout besides the drivers' own.
inline constexpr int32_t kReadNoMoreDevices = 1; // also 2
inline constexpr int32_t kReadStoreAnyway = 5;
inline constexpr int32_t kReadDeviceFinished = 6;

// An archive file that is complete in memory and waits for the logger's end.
struct TPendingArchiveFile {
    std::string Content;
    int32_t ArchiveNo = 0; // as the definition found it
    std::string Period;    // " (first-last)" or empty
};

class TReadoutRun {
public:
    explicit TReadoutRun(const TReadoutParams& params);
    ~TReadoutRun();
    TReadoutRun(const TReadoutRun&) = delete;
    TReadoutRun& operator=(const TReadoutRun&) = delete;

    // The whole run, from the definitions to the clean-up.
    TReadoutOutcome Run();

private:
    // Steps of the run (VexaReadSubs.cpp).
    int32_t ConnectStep();
    int32_t ReadDeviceData();
    int32_t ReadArchiveInfo();
    int32_t ReadArchiveData();
    int32_t ClearDevice();
    int32_t ReadCall(int32_t selector, void* data);

    // Storing (StoreDevice.cpp).
    int32_t StoreDevice();
    int32_t StoreArchiveFile();
    int32_t StoreTempFile();
    void WritePendingArchiveFiles();
    void WriteArchiveInfoDump(const std::vector<std::string>& infoList) const;

    // The end (VexaReadOut.cpp).
    void DeviceLoop();
    void SendAbortMark();
    void ShowReadoutError();
    void ShowStep(const std::string& text, ProgressMode mode);
    bool DebugMode() const;
    OperationHost& Host() const { return *params_.Host; }

    const TReadoutParams& params_;
    DriverBinding drivers_;
    std::optional<ProgressDialog> progress_;

    std::vector<std::string> DeviceData;
    std::vector<std::string> ArchiveInfo;
    TMemoryStream ArchiveData;
    std::unique_ptr<TArchivDef> ArchivDef;
    std::array<char, PROT_READ_BUFSIZE> DataBuffer{};
    std::string DeviceNo;
    int32_t ArchiveNo = 1;
    bool IsKyto20 = false;
    int32_t TempOptions = 0;
    int32_t DeviceCount = 0;
    std::string VexaSerialNo;
    std::string VexaVersion;
    int32_t Result = 0;
    std::string ErrorText;
    std::vector<TPendingArchiveFile> pendingFiles_;
};

} // namespace vexa
