// The reading steps of a readout run: connecting, a logger's common data,
// a Kyto-20 archive's information, an archive's data and the deletion of a
// logger from the Vexa.
#include "binding/TextLines.hpp"
#include "devicedata/ArchiveInfo.hpp"
#include "devicedata/DeviceIdentity.hpp"
#include "readout/ReadoutRun.hpp"
#include "runlog/MessageSink.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <stdexcept>

namespace vexa {

int32_t TReadoutRun::ConnectStep() {
    ShowStep(Tr("Readout", "Verbindungsaufbau zum Vexa"), pmTimed);
    const int32_t rc = Drivers.ConnectVexa(Host(), DeviceData);
    if (rc == DRV_OK) {
        VexaSerialNo = VexaSerialNoText(DeviceData);
        VexaVersion = VexaVersionText(DeviceData);
        Host().AddMessage(MSG_MEMO_ONLY, "");
        Host().AddMessage(1,
                          Format(Tr("Readout", "Auszulesendes Vexa: %s V %s"), {VexaSerialNo, VexaVersion}));
    }
    // The idle function stays installed for the whole run: the protocol
    // driver reports progress through ProgressProc between telegrams, but
    // only the idle function can end a wait for a Vexa that fell silent.
    return rc;
}

int32_t TReadoutRun::ReadCall(int32_t selector, void* data) {
    const TDriverProc proc = Drivers.ProtocolDriverProc();
    if (proc == nullptr) throw std::logic_error("protocol driver called while not loaded");
    int32_t len = selector;
    // aux carries the address of a variable that holds the progress callback.
    TDriverProc progress = &ProgressProc;
    return proc(DRV_READ, data, &len, reinterpret_cast<int32_t*>(&progress));
}

int32_t TReadoutRun::ReadDeviceData() {
    DeviceData.clear();
    DeviceNo.clear();
    IsKyto20 = false;
    ArchiveNo = 1;
    ShowStep(Tr("Readout", "Lesen der allgemeinen Gerätedaten"), pmCount);
    DataBuffer[0] = '\0';
    const int32_t rc = ReadCall(RD_DEVICE, DataBuffer.data());
    const std::string_view text = BufferText(DataBuffer.data(), DataBuffer.size());
    // The class line tells which form of the read answered, and so how its
    // status results count (ReadoutDecision.hpp).
    const std::vector<std::string> lines = SplitTextLines(text);
    IsKyto20 = IsKyto20DeviceClass(lines);
    DeviceStep = IsKyto20 ? TReadoutStep::DeviceList : TReadoutStep::DeviceBlocks;
    DeviceDelivered = lines.size() > 1;
    if (rc != DRV_OK) {
        // Only for the message: which logger the failed read was about.
        DeviceNo = IsKyto20 ? Kyto20DeviceNo(lines) : Kyto10DeviceNoAsSent(lines);
        IsKyto20 = false;
        return rc;
    }
    if (!text.empty()) {
        DeviceData = lines;
        std::string typeText;
        if (IsKyto20) {
            DeviceNo = Kyto20DeviceNo(DeviceData);
            typeText = Kyto20DeviceTypeText(DeviceData);
        } else {
            typeText = "Kyto-10";
            DeviceNo = Kyto10DeviceNo(DeviceData);
        }
        Host().AddMessage(MSG_MEMO_ONLY, "");
        Host().AddMessage(MSG_MEMO_ONLY, Format(Tr("Readout", "Lesen Daten von Gerät: %s (%s)"),
                                                {ToDisplayText(DeviceNo), ToDisplayText(typeText)}));
    }
    return rc;
}

int32_t TReadoutRun::ReadArchiveInfo() {
    ShowStep(Tr("Readout", "Lesen der allgemeinen Archivinformationen"), pmText);
    ShowStep("", pmCount); // keeps the text, counts the driver's calls
    DataBuffer[0] = '\0';
    const int32_t rc = ReadCall(RD_ARCHIVEINFO, DataBuffer.data());
    // Lines before an E5 are kept too: the logger's end stores them.
    if (rc == DRV_OK || rc == RD_DEVICEFINISHED)
        ArchiveInfo = SplitTextLines(BufferText(DataBuffer.data(), DataBuffer.size()));
    // The number the archive file will carry; an information without one
    // keeps the number shown before.
    if (rc == DRV_OK) {
        if (const uint16_t number = ArchiveNoFromInfo(ArchiveInfo); number != 0) ArchiveNo = number;
    }
    return rc;
}

int32_t TReadoutRun::ReadArchiveData() {
    Host().AddMessage(MSG_MEMO_ONLY, Format(Tr("Readout", "Lesen Archiv %d"), {ArchiveNo}));
    // The driver's block counter fills the second number.
    if (Progress) Progress->ShowDriverCountStep(Tr("Readout", "Lesen Archiv %d, Datenblock %d"), ArchiveNo);
    TDriverStream stream = ArchiveData.AsDriverStream();
    return ReadCall(RD_ARCHIVEDATA, &stream);
}

int32_t TReadoutRun::ClearDevice() {
    // The Vexa finishes a deletion it has begun whatever the host does; a
    // host that stopped waiting could not tell whether the logger is gone.
    // So this one wait is not cut short: the window says so, and a cancel
    // takes effect once the Vexa has answered.
    ShowStep(Format(Tr("Readout", "Gerät %s wird im Vexa gelöscht; ein Abbruch wirkt erst, wenn das Vexa "
                                  "das Löschen beendet hat"),
                    {ToDisplayText(DeviceNo)}),
             pmTimed);
    Drivers.SetIdleFunction(IdleProcWithoutCancel);
    int32_t len = 0;
    int32_t aux = 0;
    const int32_t rc = Drivers.CallProtocol(PROT_CLEARDEVICE, nullptr, len, aux);
    Drivers.SetIdleFunction(IdleProc);
    return rc;
}

} // namespace vexa
