// The byte-level exchanges with the Vexa: handshake, command letter with
// echo, data telegrams both ways with checksum, acknowledgement and
// repetition, and list reads that collect telegrams up to a status answer.
//
// Results: 0 success, the serial driver's results passed on (a failing
// line as DRV_E_LINELOST, never repeated), or the positive codes
// kChecksumFailed / kNotAcknowledged after the last attempt.
#pragma once

#include "BoundedText.hpp"
#include "LowerDriver.hpp"
#include "Telegram.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace vexa::prot {

constexpr int kMaxAttempts = 4;
constexpr int32_t kChecksumFailed = RD_CHECKSUM; // becomes DRV_E_CHECKSUM in block requests
constexpr int32_t kNotAcknowledged = 16;         // becomes DRV_E_NOACK in value writes

constexpr uint8_t kProbe = 0x02;
constexpr uint8_t kEndMark = 0x03;
constexpr uint8_t kAccepted = '+';
constexpr uint8_t kRejected = '-';

// Receive time-outs in ms.
constexpr int32_t kDrainTimeout = 500;
constexpr int32_t kProbeTimeout = 2000;
constexpr int32_t kInterByteTimeout = 1000;
constexpr int32_t kAcknowledgeTimeout = 1500;

// Calls the program's progress callback with a copy of the block counter, so
// that a callback writing through len cannot disturb the count.
int32_t CallProgress(TDriverProc progress, int32_t blockCounter);

class TelegramLayer {
public:
    explicit TelegramLayer(LowerDriver& lower) : lower_(lower) {}

    int32_t Handshake();
    int32_t ExchangeLetter(char letter);
    int32_t ReceiveTelegram(int32_t timeoutMs, Telegram& telegram);
    int32_t SendTelegram(const uint8_t* data, int32_t length);

    // Letter exchange and one received telegram; positive results negated.
    int32_t RequestBlock(char letter, int32_t timeoutMs, Telegram& telegram);
    // Letter exchange and one sent telegram; positive results negated.
    int32_t WriteValue(char letter, std::string_view text);
    // Takes one telegram of a list with its block number (from 1); a result
    // other than DRV_OK ends the list with that result.
    using ListTelegramHandler = std::function<int32_t(int32_t blockCounter, const Telegram& telegram)>;
    // Letter exchange, then for each telegram the progress callback (which
    // may end the list) and the handler, until a status answer. E0 gives 0,
    // Ed gives d + 1; other results as they came.
    int32_t ReadList(char letter, TDriverProc progress, int32_t timeoutMs, const ListTelegramHandler& handle);
    // ReadList with one line per telegram appended to text (each preceded
    // by CR LF, mapped by TextCharMap).
    int32_t ListRead(char letter, TDriverProc progress, int32_t timeoutMs, BoundedText& text);

    LowerDriver& Lower() { return lower_; }

private:
    int32_t ExchangeLetterOnce(uint8_t letter, bool& wrongEcho);
    int32_t ReceiveTelegramOnce(Telegram& telegram);
    int32_t SendTelegramOnce(const uint8_t* data, int32_t length);
    // One probe: updates the run of "+" answers (a "+" also clears the
    // missed probes), returns the failure that ended it.
    int32_t ProbeCycle(int& plusInARow, int& missedProbes);

    LowerDriver& lower_;
};

} // namespace vexa::prot
