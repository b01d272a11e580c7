// One run of "Vexa setzen" (SetVexaValues.hpp): the connection, the dialog
// over the Vexa's values and the writes it makes. The steps every operation
// shares come from OperationRun.
#pragma once

#include "operation/OperationRun.hpp"
#include "setvalues/SetVexaValues.hpp"
#include "setvalues/VexaLink.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

class SetVexaRun : public OperationRun {
public:
    // Raises std::invalid_argument when params.Host or params.ShowDialog is
    // not set.
    explicit SetVexaRun(const SetVexaParams& params);

    // Never throws; every failure is shown through the host.
    SetVexaOutcome Run();

private:
    void Work() override;
    void CaptureError(const std::string& text) override;
    void ReleaseObjects() override;
    void Finish() override;

    const SetVexaParams& params_;
    DriverVexaLink link_;
    std::optional<SetVexaModel> dialog_;
    SetVexaOutcome outcome_;
    int32_t connectResult_ = DRV_OK;
    std::string connectResultText_;
    bool dialogShown_ = false;
};

} // namespace vexa
