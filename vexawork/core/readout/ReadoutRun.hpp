// The state of one readout run and its steps. ReadOutVexa (VexaReadOut.hpp)
// creates one for the run; the steps are members so that they share the
// run's lists, buffer and drivers the way the readout describes them. The
// steps every operation shares (host, cancel flag, drivers, progress window,
// the catch and the end) come from OperationRun.
//
// Each result of each step goes through one decision table
// (ReadoutDecision.hpp). A logger's files are built completely in memory
// while it is read and written as one set only when the Vexa has reported
// the logger's end, each durable (synced) before the Vexa is told to delete
// the logger. When one of them cannot be written, the others of the set are
// removed again; so a read error, a cancel, a storing error or a crash
// before that point leaves no file of the logger and the logger in the
// Vexa. Only when the deletion itself fails do the files stay (the Vexa may
// have deleted the logger without confirming it), and the message names
// them.
#pragma once

#include "archive/ArchivDef.hpp"
#include "operation/OperationRun.hpp"
#include "readout/ReadoutDecision.hpp"
#include "readout/ReadoutParams.hpp"
#include "stream/MemoryStream.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

// The caption of the readout's progress window and boxes, in the language
// in effect when it is shown.
inline std::string ReadoutCaption() {
    return Tr("Readout", "Auslesen Vexa");
}
inline constexpr const char* kArchivDefFile = "ARCHIV.DEF";
inline constexpr const char* kDebugMarkerFile = "DEBUG.RO";

// Where a file of a logger goes.
enum class TPendingKind {
    ArchiveFile,    // an .AGR in ArcPath
    TempFile,       // a temp file in TempPath
    DeviceDataFile, // a Kyto-20 without archives: its device data as text in LogPath
};

// A file of the current logger, complete in memory, waiting for the
// logger's end.
struct TPendingFile {
    TPendingKind Kind = TPendingKind::TempFile;
    std::string Content;
    int32_t ArchiveNo = 0;      // archive files: as the definition found it
    std::string Period;         // archive files: " (first-last)" or empty
    int32_t DroppedRecords = 0; // archive files: records no column took (COLS=0)
    std::string ArchiveType;    // archive files: the definition's section
    std::string ReadoutTime;    // temp files: the readout time as shown
};

// What the run is doing, for the message of an error that ends it.
enum class TReadoutPlace { Connecting, DeviceData, ArchiveInfo, ArchiveData, Storing, Writing, Deletion };

class TReadoutRun : public OperationRun {
public:
    // Raises std::invalid_argument when params.Host is not set.
    explicit TReadoutRun(const TReadoutParams& params);
    ~TReadoutRun() override;
    TReadoutRun(const TReadoutRun&) = delete;
    TReadoutRun& operator=(const TReadoutRun&) = delete;

    // The whole run, from the definitions to the clean-up.
    TReadoutOutcome Run();

private:
    // The frame's parts (ReadoutRun.cpp).
    void Work() override;
    void CaptureError(const std::string& text) override;
    void ReleaseObjects() override;
    void Finish() override;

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
    void StoreDeviceDataFile();
    void WriteLoggerFiles();
    std::string WritePendingFile(const TPendingFile& file);
    void RemoveLoggerFiles();
    std::string WrittenFilesText() const;
    void WriteArchiveInfoDump(const std::vector<std::string>& infoList) const;

    // The loops and the end (ReadoutRun.cpp).
    void RemoveLeftovers();
    void DeviceLoop();
    bool ReadArchives();
    bool FinishLogger();
    void EndRun(const TReadoutDecision& decision);
    void EndWithError(const std::string& text);
    void SendAbortMark();
    std::string PlaceText() const;
    bool DebugMode() const;

    const TReadoutParams& Params;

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

    // Which form of the device data read answered, and whether it gave lines.
    TReadoutStep DeviceStep = TReadoutStep::DeviceBlocks;
    bool DeviceDelivered = false;
    TReadoutPlace Place = TReadoutPlace::Connecting;
    TReadoutEnd End = TReadoutEnd::Failed;
    std::string EndText; // the summary or the error message
    std::vector<TPendingFile> PendingFiles;
    std::vector<std::string> WrittenFiles; // of the current logger, in this run
};

} // namespace vexa
