// One run of the program download (VexaDownload.hpp): the choice, the
// drivers at 9600 baud, the question, the lines, the wait and the result
// box. The steps every operation shares come from OperationRun.
#pragma once

#include "download/VexaDownload.hpp"
#include "operation/OperationRun.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

class DownloadRun : public OperationRun {
public:
    // Raises std::invalid_argument when params.Host is not set.
    DownloadRun(const DownloadParams& params, ChooseProgramFile choose);

    // Never throws; every failure is shown through the host.
    DownloadOutcome Run();

private:
    void Work() override;
    void CaptureError(const std::string& text) override;
    void Finish() override;

    std::vector<std::string> ReadProgram(const std::string& path) const;
    int32_t SetDownloadBaud();
    void Transfer(const std::vector<std::string>& lines);
    DownloadEnd End() const;

    const DownloadParams& params_;
    ChooseProgramFile choose_;
    DownloadOutcome outcome_;
    bool started_ = false;
};

} // namespace vexa
