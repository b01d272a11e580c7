// The reading steps of a readout run; each fills the run's state and
// returns the driver's result untouched.
#include "readout/LoggerReader.hpp"

#include "binding/TextLines.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceIdentity.hpp"
#include "runlog/MessageSink.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <stdexcept>

namespace vexa {

LoggerReader::LoggerReader(DriverBinding& drivers, OperationHost& host, ProgressDialog* progress,
                           ReadoutState& state)
    : drivers_(drivers), host_(host), progress_(progress), state_(state) {}

void LoggerReader::ShowStep(const std::string& text, ProgressMode mode) {
    if (progress_ != nullptr) progress_->ShowStep(text, mode);
}

int32_t LoggerReader::ConnectStep() {
    ShowStep(Tr("Readout", "Verbindungsaufbau zum Vexa"), pmTimed);
    const int32_t rc = drivers_.ConnectVexa(host_, state_.DeviceData);
    if (rc == DRV_OK) {
        const std::string serialNo = VexaSerialNoText(state_.DeviceData);
        const std::string version = VexaVersionText(state_.DeviceData);
        host_.AddMessage(MSG_MEMO_ONLY, "");
        host_.AddMessage(kMsgVexaIdentity,
                         Format(Tr("Readout", "Auszulesendes Vexa: %s V %s"), {serialNo, version}));
    }
    // The idle function stays installed for the whole run: the protocol
    // driver reports progress through ProgressProc between telegrams, but
    // only the idle function can end a wait for a Vexa that fell silent.
    return rc;
}

int32_t LoggerReader::ReadCall(int32_t selector, void* data) {
    const TDriverProc proc = drivers_.ProtocolDriverProc();
    if (proc == nullptr) throw std::logic_error("protocol driver called while not loaded");
    int32_t len = selector;
    // aux carries the address of a variable that holds the progress callback.
    TDriverProc progress = &ProgressProc;
    return proc(DRV_READ, data, &len, reinterpret_cast<int32_t*>(&progress));
}

int32_t LoggerReader::ReadDeviceData() {
    state_.DeviceData.clear();
    state_.DeviceNo.clear();
    state_.IsKyto20 = false;
    state_.ArchiveNo = 1;
    ShowStep(Tr("Readout", "Lesen der allgemeinen Gerätedaten"), pmCount);
    buffer_[0] = '\0';
    const int32_t rc = ReadCall(RD_DEVICE, buffer_.data());
    const std::string_view text = BufferText(buffer_.data(), buffer_.size());
    // The class line tells which form of the read answered, and so how its
    // status results count (ReadoutDecision.hpp).
    const std::vector<std::string> lines = SplitTextLines(text);
    state_.IsKyto20 = IsKyto20DeviceClass(lines);
    deviceStep_ = state_.IsKyto20 ? ReadoutStep::DeviceList : ReadoutStep::DeviceBlocks;
    deviceDelivered_ = lines.size() > 1;
    if (rc != DRV_OK) {
        // Only for the message: which logger the failed read was about.
        state_.DeviceNo = state_.IsKyto20 ? Kyto20DeviceNo(lines) : Kyto10DeviceNoAsSent(lines);
        state_.IsKyto20 = false;
        return rc;
    }
    if (!text.empty()) {
        state_.DeviceData = lines;
        std::string typeText;
        if (state_.IsKyto20) {
            state_.DeviceNo = Kyto20DeviceNo(state_.DeviceData);
            typeText = Kyto20DeviceTypeText(state_.DeviceData);
        } else {
            typeText = "Kyto-10";
            state_.DeviceNo = Kyto10DeviceNo(state_.DeviceData);
        }
        host_.AddMessage(MSG_MEMO_ONLY, "");
        host_.AddMessage(MSG_MEMO_ONLY, Format(Tr("Readout", "Lesen Daten von Gerät: %s (%s)"),
                                               {ToDisplayText(state_.DeviceNo), ToDisplayText(typeText)}));
    }
    return rc;
}

int32_t LoggerReader::ReadArchiveInfo() {
    ShowStep(Tr("Readout", "Lesen der allgemeinen Archivinformationen"), pmText);
    ShowStep("", pmCount); // keeps the text, counts the driver's calls
    buffer_[0] = '\0';
    const int32_t rc = ReadCall(RD_ARCHIVEINFO, buffer_.data());
    // Lines before an E5 are kept too: the logger's end stores them.
    if (rc == DRV_OK || rc == RD_DEVICEFINISHED)
        state_.ArchiveInfo = SplitTextLines(BufferText(buffer_.data(), buffer_.size()));
    // The number the archive file will carry; an information without one
    // keeps the number shown before.
    if (rc == DRV_OK) {
        if (const uint16_t number = ArchiveNoFromInfo(state_.ArchiveInfo); number != 0)
            state_.ArchiveNo = number;
    }
    return rc;
}

int32_t LoggerReader::ReadArchiveData() {
    host_.AddMessage(MSG_MEMO_ONLY, Format(Tr("Readout", "Lesen Archiv %d"), {state_.ArchiveNo}));
    // The driver's block counter fills the second number.
    if (progress_ != nullptr)
        progress_->ShowDriverCountStep(Tr("Readout", "Lesen Archiv %d, Datenblock %d"), state_.ArchiveNo);
    TDriverStream stream = state_.ArchiveData.AsDriverStream();
    return ReadCall(RD_ARCHIVEDATA, &stream);
}

int32_t LoggerReader::ClearDevice() {
    // The Vexa finishes a deletion it has begun whatever the host does; a
    // host that stopped waiting could not tell whether the logger is gone.
    // So this one wait is not cut short: the window says so, and a cancel
    // takes effect once the Vexa has answered.
    ShowStep(Format(Tr("Readout", "Gerät %s wird im Vexa gelöscht; ein Abbruch wirkt erst, wenn das Vexa "
                                  "das Löschen beendet hat"),
                    {ToDisplayText(state_.DeviceNo)}),
             pmTimed);
    drivers_.SetIdleFunction(IdleProcWithoutCancel);
    int32_t len = 0;
    int32_t aux = 0;
    const int32_t rc = drivers_.CallProtocol(PROT_CLEARDEVICE, nullptr, len, aux);
    drivers_.SetIdleFunction(IdleProc);
    return rc;
}

} // namespace vexa
