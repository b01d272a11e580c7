// The Vexa's side of the line protocol: probe, command letters with echo,
// telegrams with checksum and repetition, status answers, deletion, end and
// abort marks; and the download mode when the host runs the line at 9600 baud.
#pragma once

#include "DataBlocks.hpp"
#include "Download.hpp"
#include "Faults.hpp"
#include "Journal.hpp"
#include "Line.hpp"
#include "Scenario.hpp"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace vexasim {

class VexaProtocol {
public:
    VexaProtocol(Scenario scenario, FaultOverrides faults, Line& line, Journal& journal);

    // Serves connection after connection until a stop is requested (returns
    // nothing) or the hang-up fault strikes (returns where). After a hang-up
    // the owner closes the port and may call Serve again on a new one.
    std::optional<std::string> Serve();

    // A Vexa that has deleted the first `count` loggers of the scenario
    // already (a state kept from an earlier run); logger numbers stay those
    // of the scenario.
    void StartAfterDeleted(uint32_t count);
    uint32_t LoggersDeleted() const { return loggerNo_ - 1; }
    size_t LoggersLeft() const { return loggers_.size(); }
    // Journals "POINT <point>" at every place a point fault could strike,
    // so that a clean run lists them all.
    void JournalPoints(bool on) { journalPoints_ = on; }
    // Writes the count of deleted loggers to this state file as each
    // deletion happens, as the Vexa's own memory keeps it: a simulator that
    // ends without its last words has not forgotten a deletion.
    void KeepDeletionsIn(std::string statePath) { statePath_ = std::move(statePath); }

private:
    enum class Reply { Ack, Nak, Abort, Other };

    void HandleByte(uint8_t byte);
    void HandleLetter(char letter);
    void Dispatch(char letter);

    Reply AwaitReply();
    bool FollowsAbortMark();
    bool SendTelegram(char letter, std::span<const uint8_t> data);
    bool SendList(char letter, const std::string& phase, const std::vector<Bytes>& telegrams, uint8_t status);
    bool SendStatus(char letter, uint8_t digit);
    bool HangUpDue(const FaultPoint& here) const;
    // The faults set for this place: the hang-up throws HangUpRequested, the
    // silence and the checksum storm take effect for what is sent next.
    void StrikeAt(uint32_t logger, const std::string& phase, uint32_t telegram = 1);
    void AbortMarkReceived();

    void SendKyto10Block(char letter);
    void SendKyto10Archive();
    void SendKyto20DataSets();
    void SendArchiveInfo();
    void SendArchiveRecords();
    void DeleteLogger(char letter);
    void ReceiveValueWrite(char letter);

    void EndConnection();

    const Kyto10Logger* CurrentKyto10() const;
    const Kyto20Logger* CurrentKyto20() const;

    std::deque<Logger> loggers_;
    VexaOwnData own_;
    uint32_t deleteDelayMs_;
    FaultOverrides faults_;
    Line& line_;
    Journal& journal_;
    DownloadMode download_;

    size_t archiveCursor_ = 0; // next archive of the current Kyto-20
    uint32_t loggerNo_ = 1;    // of the front logger, in the scenario's order
    bool hungUp_ = false;      // the point faults strike once each
    bool silenced_ = false;
    bool stormed_ = false;
    bool stormNext_ = false; // the next telegram goes out corrupt in every attempt
    bool journalPoints_ = false;
    std::string statePath_;
    uint64_t telegramsSent_ = 0;
    uint64_t lettersReceived_ = 0;
    uint64_t telegramsReceived_ = 0;
    uint64_t deletionsRequested_ = 0;
};

} // namespace vexasim
