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

namespace vexasim {

class VexaProtocol {
public:
    VexaProtocol(Scenario scenario, FaultOverrides faults, Line& line, Journal& journal);

    // Serves connection after connection until a stop is requested.
    void Serve();

private:
    enum class Reply { Ack, Nak, Abort, Other };

    void HandleByte(uint8_t byte);
    void HandleLetter(char letter);
    void Dispatch(char letter);

    Reply AwaitReply();
    bool FollowsAbortMark();
    bool SendTelegram(char letter, std::span<const uint8_t> data);
    bool SendList(char letter, const std::vector<Bytes>& telegrams, uint8_t status);
    bool SendStatus(char letter, uint8_t digit);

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
    uint64_t telegramsSent_ = 0;
    uint64_t lettersReceived_ = 0;
    uint64_t telegramsReceived_ = 0;
    uint64_t deletionsRequested_ = 0;
};

} // namespace vexasim
