/*
 * Speaks the Vexa's byte protocol over the LowerDriver: probing at the start, then letters that
 * are echoed and telegrams that are acknowledged or rejected. A block read exchanges its letter
 * and receives one telegram; a list read exchanges the letter once and receives until a status
 * answer or a failure ends it. Methods ending in Once make a single attempt, and Repeat decides by
 * the sign of the result whether another follows. Time-outs are set on the shared serial driver
 * and stay in force until the next change.
 */
#include "TelegramLayer.hpp"

#include "vexa/common/Text.hpp"

namespace vexa::prot {

namespace {

// At most kMaxAttempts attempts; a negative result ends at once, a positive
// one is a failed attempt that is tried again.
template <class Attempt> int32_t Repeat(Attempt attempt) {
    int32_t result = DRV_OK;
    for (int i = 0; i < kMaxAttempts; ++i) {
        result = attempt();
        if (result <= 0) return result;
    }
    return result;
}

// A positive code left after the last attempt could be taken for a status answer further up, so
// its sign is turned.
constexpr int32_t Negated(int32_t result) {
    return result > 0 ? -result : result;
}

// A Vexa that keeps talking must not keep the drain going for ever.
constexpr int kMaxDrainedBytes = 65536;

constexpr int kPlusNeeded = 5;
constexpr int kMaxMissedProbes = 3;

} // namespace

int32_t CallProgress(TDriverProc progress, int32_t blockCounter) {
    // The callback gets a copy, so it cannot disturb the count of the list loop.
    int32_t counter = blockCounter;
    int32_t scratch = 0;
    return progress(0, nullptr, &counter, &scratch);
}

int32_t TelegramLayer::Handshake() {
    lower_.SetTimeout(kDrainTimeout);
    uint8_t byte = 0;
    // Ends at the first silence of kDrainTimeout or at any other failure, so that old bytes are
    // not taken for answers to the probes.
    for (int drained = 0; drained < kMaxDrainedBytes && lower_.ReceiveByte(byte) == DRV_OK; ++drained) {
    }

    lower_.SetTimeout(kProbeTimeout);
    int plus = 0;
    int misses = 0;
    // Five "+" in a row are needed. After two of them a silence sets plus to 0 and misses to 1,
    // and the count starts anew; the fourth miss in a row gives up. While plus is above 0, a
    // failure ends the handshake at once.
    while (plus < kPlusNeeded) {
        const int32_t failure = ProbeCycle(plus, misses);
        // A line that is gone does not come back by probing it again.
        if (failure == DRV_E_LINELOST) return failure;
        if (plus == 0) {
            if (++misses > kMaxMissedProbes) return DRV_E_NOTOPEN;
        } else if (failure != DRV_OK) {
            return failure;
        }
    }
    return DRV_OK;
}

int32_t TelegramLayer::ProbeCycle(int& plus, int& misses) {
    const int32_t sent = lower_.SendByte(kProbe);
    if (sent != DRV_OK) return sent; // plus keeps its value, nothing is received

    uint8_t byte = 0;
    int32_t received = lower_.ReceiveByte(byte);
    if (received != DRV_OK) {
        plus = 0;
        return received;
    }
    // One probe may bring several bytes. They are judged in order, so after "+", another byte and
    // "+" the count is 1. A negative result of BytesWaiting is not 0 either and leads to a read,
    // which then reports the failure.
    for (;;) {
        if (byte == kAccepted) {
            ++plus;
            misses = 0;
        } else {
            plus = 0;
        }
        if (lower_.BytesWaiting() == 0) return DRV_OK;
        received = lower_.ReceiveByte(byte);
        if (received != DRV_OK) return received;
    }
}

int32_t TelegramLayer::ExchangeLetter(char letter) {
    const auto code = static_cast<uint8_t>(letter);
    bool wrongEcho = false;
    const int32_t result = Repeat([&] { return ExchangeLetterOnce(code, wrongEcho); });
    // Four wrong echoes: the Vexa never took the letter.
    return result > 0 && wrongEcho ? DRV_E_NOACK : result;
}

int32_t TelegramLayer::ExchangeLetterOnce(uint8_t letter, bool& wrongEcho) {
    // Cleared on each attempt, so ExchangeLetter learns how the last one ended and not an earlier
    // one.
    wrongEcho = false;
    int32_t result = lower_.SendByte(letter);
    if (result != DRV_OK) return result;
    uint8_t echo = 0;
    result = lower_.ReceiveByte(echo);
    if (result != DRV_OK) return result;
    if (echo == letter) return lower_.SendByte(kAccepted);
    // A wrong echo is rejected and the letter offered again.
    result = lower_.SendByte(kRejected);
    if (result != DRV_OK) return result;
    wrongEcho = true;
    return kNotAcknowledged;
}

int32_t TelegramLayer::ReceiveTelegram(int32_t timeoutMs, Telegram& telegram) {
    // Only the first length byte waits the caller's time-out; repeated
    // attempts wait the inter-byte time-out the first one left.
    lower_.SetTimeout(timeoutMs);
    return Repeat([&] { return ReceiveTelegramOnce(telegram); });
}

int32_t TelegramLayer::ReceiveTelegramOnce(Telegram& telegram) {
    // The length stays 0 until the checksum agrees, so a failed attempt never passes for data.
    telegram.length = 0;
    telegram.data[0] = 0;

    uint8_t length = 0;
    int32_t result = lower_.ReceiveByte(length);
    lower_.SetTimeout(kInterByteTimeout);
    if (result != DRV_OK) return result;

    for (int i = 0; i < length; ++i) {
        result = lower_.ReceiveByte(telegram.data[static_cast<std::size_t>(i)]);
        if (result != DRV_OK) {
            telegram.data[static_cast<std::size_t>(i)] = 0;
            return result;
        }
    }
    telegram.data[length] = 0;

    uint8_t separator = 0, high = 0, low = 0, lineEnd = 0;
    if ((result = lower_.ReceiveByte(separator)) != DRV_OK) return result;
    if ((result = lower_.ReceiveByte(high)) != DRV_OK) return result;
    if ((result = lower_.ReceiveByte(low)) != DRV_OK) return result;
    // The line end is read to keep in step; whether it arrived does not matter.
    if (lower_.ReceiveByte(lineEnd) == DRV_OK) lower_.ReceiveByte(lineEnd);

    // For the data "E1" the sum is 69 plus 49, so the bytes 0 and 118 must arrive.
    const auto expected = static_cast<uint16_t>(high * 256 + low);
    if (TelegramChecksum(telegram.data.data(), length) == expected) {
        telegram.length = length;
        return lower_.SendByte(kAccepted);
    }
    result = lower_.SendByte(kRejected);
    // If the rejection cannot be sent, the Vexa has no cause to repeat the telegram, so that
    // failure is returned instead.
    return result != DRV_OK ? result : kChecksumFailed;
}

int32_t TelegramLayer::SendTelegram(const uint8_t* data, int32_t length) {
    return Repeat([&] { return SendTelegramOnce(data, length); });
}

int32_t TelegramLayer::SendTelegramOnce(const uint8_t* data, int32_t length) {
    // One byte carries the length, so it must lie between 0 and 255; WriteValue checks this
    // beforehand.
    const uint8_t lengthByte = static_cast<uint8_t>(length);
    int32_t result = lower_.SendByte(lengthByte);
    if (result != DRV_OK) return result;
    // An empty value is still a full telegram, with length 0, no data and a sum of 0.
    if (length > 0 && (result = lower_.Send(data, length)) != DRV_OK) return result;
    if ((result = lower_.SendByte('%')) != DRV_OK) return result;
    const uint16_t sum = TelegramChecksum(data, static_cast<std::size_t>(length));
    // High byte first: a sum of 300 goes out as 1 and 44.
    const uint8_t trailer[4] = {static_cast<uint8_t>(sum >> 8), static_cast<uint8_t>(sum & 0xFF), 0x0D, 0x0A};
    if ((result = lower_.Send(trailer, 4)) != DRV_OK) return result;

    lower_.SetTimeout(kAcknowledgeTimeout);
    uint8_t answer = 0;
    result = lower_.ReceiveByte(answer);
    // No "+" within the acknowledgement time is a missing acknowledgement
    // like any other answer, and is tried again.
    if (result == DRV_E_TIMEOUT) return kNotAcknowledged;
    if (result != DRV_OK) return result;
    return answer == kAccepted ? DRV_OK : kNotAcknowledged;
}

int32_t TelegramLayer::RequestBlock(char letter, int32_t timeoutMs, Telegram& telegram) {
    // Cleared before the letter goes out, so a failed exchange leaves no data of an earlier block
    // in a reused Telegram.
    telegram.length = 0;
    telegram.data[0] = 0;
    int32_t result = ExchangeLetter(letter);
    if (result == DRV_OK) result = ReceiveTelegram(timeoutMs, telegram);
    return Negated(result);
}

int32_t TelegramLayer::WriteValue(char letter, std::string_view text) {
    // Checked before the letter is exchanged, or the Vexa would be left waiting for a telegram
    // that never comes.
    if (text.size() > static_cast<std::size_t>(kMaxTelegramData)) return DRV_E_VALUE;
    int32_t result = ExchangeLetter(letter);
    if (result == DRV_OK)
        result =
            SendTelegram(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
    return Negated(result);
}

int32_t TelegramLayer::ReadList(char letter, TDriverProc progress, int32_t timeoutMs,
                                const ListTelegramHandler& handle) {
    int32_t result = ExchangeLetter(letter);
    if (result != DRV_OK) return result;

    Telegram telegram;
    int32_t blockCounter = 0;
    // Progress is told of a round before its telegram is awaited, and a result other than DRV_OK
    // stops the list. With two data telegrams and a closing status answer it sees 1, 2 and 3,
    // while the handler sees 1 and 2.
    while (result == DRV_OK) {
        ++blockCounter;
        if (progress != nullptr) result = CallProgress(progress, blockCounter);
        if (result != DRV_OK) break;
        result = ReceiveTelegram(timeoutMs, telegram);
        if (result == DRV_OK && telegram.IsStatus()) result = RD_LIST_STATUS(telegram.StatusDigit());
        if (result == DRV_OK) result = handle(blockCounter, telegram);
    }
    // Status 0 is the regular end of a list; other digits reach the caller as RD_LIST_STATUS
    // values.
    return result == RD_LIST_STATUS(0) ? DRV_OK : result;
}

int32_t TelegramLayer::ListRead(char letter, TDriverProc progress, int32_t timeoutMs, BoundedText& text) {
    return ReadList(letter, progress, timeoutMs, [&text](int32_t, const Telegram& telegram) {
        // The line end goes in front of each telegram, so the first one follows on from what the
        // text already holds and the last one stays without.
        text.Append("\r\n");
        text.Append(TextCharMap(telegram.Text()));
        return DRV_OK;
    });
}

} // namespace vexa::prot
