// Reading the Vexa's own values (device number, date and time, reader,
// access code, …) without changing anything: the connection of "Vexa
// setzen" without its dialog. The steps every operation shares come from
// OperationRun.
#pragma once

#include "operation/OperationRun.hpp"
#include "settings/RegData.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

// The caption of the progress window, in the language in effect.
inline std::string InfoCaption() {
    return Tr("Info", "Vexa-Werte lesen");
}

struct InfoParams {
    std::string ComPort;    // serial port name or path
    std::string ProgramDir; // where the driver libraries live
    OperationHost* Host = nullptr;
};

InfoParams InfoParamsFrom(const AppSettings& settings, std::string programDir, OperationHost& host);

struct InfoOutcome {
    int32_t Result = 0;              // the connection's result code; 1 for a caught error
    bool Failed = false;             // an error (exception) ended the run
    std::string ErrorText;           // its message
    std::string ResultText;          // the text of a failed connection, with a lost line's reason
    std::vector<std::string> Values; // the Vexa's NAME=VALUE lines as the driver gave them
};

class InfoRun : public OperationRun {
public:
    // Raises std::invalid_argument when params.Host is not set.
    explicit InfoRun(const InfoParams& params);

    // The drivers, the progress window, the connection question and the
    // read, on the calling thread. Shows no box: the front end reports the
    // outcome. Never throws.
    InfoOutcome Run();

private:
    void Work() override;
    void CaptureError(const std::string& text) override;
    void ReleaseObjects() override;

    const InfoParams& params_;
    InfoOutcome outcome_;
};

} // namespace vexa
