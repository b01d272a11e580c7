// One readout run: ReadOutVexa (VexaReadOut.hpp) creates one. It connects,
// loops over the Vexa's loggers and ends the run; the reading of a logger
// is LoggerReader's, the storing of its files LoggerStore's, and the three
// share what is known of the logger through a ReadoutState. The steps every
// operation shares (host, cancel flag, drivers, progress window, the catch
// and the end) come from OperationRun.
//
// Each result of each step goes through one decision table
// (ReadoutDecision.hpp). A read error, a cancel, a storing error or a crash
// before the deletion leaves no file of the logger and the logger in the
// Vexa (LoggerStore.hpp says how).
#pragma once

#include "operation/OperationRun.hpp"
#include "readout/LoggerReader.hpp"
#include "readout/LoggerStore.hpp"
#include "readout/ReadoutDecision.hpp"
#include "readout/ReadoutParams.hpp"
#include "readout/ReadoutState.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

// The caption of the readout's progress window and boxes, in the language
// in effect when it is shown.
inline std::string ReadoutCaption() {
    return Tr("Readout", "Auslesen Vexa");
}

// What the run is doing, for the message of an error that ends it.
enum class ReadoutPlace { Connecting, DeviceData, ArchiveInfo, ArchiveData, Storing, Writing, Deletion };

class ReadoutRun : public OperationRun {
public:
    // Raises std::invalid_argument when params.Host is not set.
    explicit ReadoutRun(const ReadoutParams& params);
    ~ReadoutRun() override;
    ReadoutRun(const ReadoutRun&) = delete;
    ReadoutRun& operator=(const ReadoutRun&) = delete;

    // The whole run, from the definitions to the clean-up.
    ReadoutOutcome Run();

private:
    // The frame's parts.
    void Work() override;
    void CaptureError(const std::string& text) override;
    void ReleaseObjects() override;
    void Finish() override;

    // The loops and the end.
    void RemoveLeftovers();
    void DeviceLoop();
    bool ReadArchives();
    bool FinishLogger();
    void EndRun(const ReadoutDecision& decision);
    void EndWithError(const std::string& text);
    void SendAbortMark();
    std::string PlaceText() const;

    const ReadoutParams& Params;

    ReadoutState State;
    LoggerStore Store;
    std::optional<LoggerReader> Reader; // while the drivers are loaded
    int32_t DeviceCount = 0;
    int32_t Result = 0;
    std::string ErrorText;

    ReadoutPlace Place = ReadoutPlace::Connecting;
    ReadoutEnd End = ReadoutEnd::Failed;
    std::string EndText; // the summary or the error message
};

} // namespace vexa
