/*
 * Plays the Vexa's side of the line from a queue of steps, so that the driver's traffic can be
 * checked without hardware. Proc hands each call to the newest instance, whose Handle branches on
 * the command. Write compares the bytes with the Expect step in front; completing that step moves
 * the replies behind it into the receive queue, from which Read serves them. Mismatches and other
 * traffic are recorded rather than thrown, so a test has to script the exchange before the driver
 * call and look at the records after it.
 */
#include "FakeSerial.hpp"

#include "TelegramLayer.hpp"

#include <cstdio>

namespace vexa::prot::test {

FakeSerial* FakeSerial::current_ = nullptr;

// Bytes for "abc": 03, the three letters, "%", 01 26, CR LF, because 61 + 62 + 63 hex is 126; a
// delta of 1 makes the sum 01 27. The length goes into one byte, so data may have at most 255
// bytes.
std::string TelegramBytes(std::string_view data, int checksumDelta) {
    const int sum =
        (TelegramChecksum(reinterpret_cast<const uint8_t*>(data.data()), data.size()) + checksumDelta) &
        0xFFFF;
    std::string bytes;
    bytes += static_cast<char>(data.size());
    bytes += data;
    bytes += '%';
    bytes += static_cast<char>(sum >> 8);
    bytes += static_cast<char>(sum & 0xFF);
    bytes += "\r\n";
    return bytes;
}

FakeSerial::FakeSerial() {
    current_ = this;
}
FakeSerial::~FakeSerial() {
    // An older instance that ends after a newer one was made must not unhook it, so the pointer is
    // cleared just when it is still its own.
    if (current_ == this) current_ = nullptr;
}

int32_t FakeSerial::Proc(int32_t command, void* data, int32_t* len, int32_t* aux) {
    if (current_ == nullptr) return DRV_E_NOTINIT;
    return current_->Handle(command, data, *len, *aux);
}

FakeSerial& FakeSerial::Expect(std::string_view bytes) {
    // An empty step could not be completed, since Write finishes a step after taking a byte for
    // it.
    if (!bytes.empty()) steps_.push_back({StepKind::Expect, std::string(bytes)});
    return *this;
}
FakeSerial& FakeSerial::Reply(std::string_view bytes) {
    steps_.push_back({StepKind::Reply, std::string(bytes)});
    return *this;
}
FakeSerial& FakeSerial::FailRead(int32_t result) {
    steps_.push_back({StepKind::FailRead, {}, result});
    return *this;
}
FakeSerial& FakeSerial::FailWrite(int32_t result) {
    steps_.push_back({StepKind::FailWrite, {}, result});
    return *this;
}

FakeSerial& FakeSerial::Handshake() {
    for (int i = 0; i < 5; ++i)
        Expect("\x02").Reply("+");
    return *this;
}
FakeSerial& FakeSerial::Letter(char letter) {
    const std::string l(1, letter);
    return Expect(l).Reply(l).Expect("+");
}
FakeSerial& FakeSerial::Incoming(std::string_view data) {
    return Reply(TelegramBytes(data)).Expect("+");
}
FakeSerial& FakeSerial::IncomingCorrupt(std::string_view data) {
    return Reply(TelegramBytes(data, 1)).Expect("-");
}
FakeSerial& FakeSerial::Outgoing(std::string_view data) {
    return Expect(TelegramBytes(data)).Reply("+");
}

std::vector<int32_t> FakeSerial::Timeouts() const {
    std::vector<int32_t> timeouts;
    for (const auto& [option, value] : options_)
        if (option == OPT_TIMEOUT) timeouts.push_back(value);
    return timeouts;
}

bool FakeSerial::ScriptDone() const {
    // Left-over replies and failures do not count, just bytes the driver still owes.
    for (const Step& step : steps_)
        if (step.kind == StepKind::Expect) return false;
    return true;
}

void FakeSerial::ReleaseReplies() {
    // Stops at the first other step, so a reply behind an Expect stays hidden until that has been
    // written.
    while (!steps_.empty() && steps_.front().kind == StepKind::Reply) {
        for (const char c : steps_.front().bytes)
            rx_.push_back(static_cast<uint8_t>(c));
        steps_.pop_front();
    }
}

int32_t FakeSerial::Handle(int32_t command, void* data, int32_t& len, int32_t& aux) {
    ++calls_;
    switch (command & DRIVER_COMMAND_MASK) {
    case DRV_WRITE:
        return Write(static_cast<const uint8_t*>(data), len, aux);
    case DRV_READ:
        return Read(static_cast<uint8_t*>(data), len, aux);
    case SER_PURGE:
        purges_.push_back(len);
        if (len & PURGE_RX) rx_.clear();
        return DRV_OK;
    case DRV_STATUS:
        len = statusBits;
        aux = lineErrors;
        return statusResult;
    case SER_SETPARAM:
        options_.emplace_back(len, aux);
        return DRV_OK;
    case SER_INQUEUE:
        ReleaseReplies();
        return static_cast<int32_t>(rx_.size());
    default:
        return DRV_E_COMMAND;
    }
}

int32_t FakeSerial::Write(const uint8_t* bytes, int32_t count, int32_t& written) {
    written = 0;
    if (!steps_.empty() && steps_.front().kind == StepKind::FailWrite) {
        const int32_t result = steps_.front().result;
        steps_.pop_front();
        return result;
    }
    sends_.emplace_back(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const auto byte = static_cast<char>(bytes[i]);
        written_ += byte;
        if (steps_.empty() || steps_.front().kind != StepKind::Expect) {
            if (!lenient) {
                char text[64];
                std::snprintf(text, sizeof text, "unexpected byte %02X at offset %zu",
                              static_cast<unsigned>(bytes[i]), written_.size() - 1);
                mismatches_.emplace_back(text);
            }
            continue;
        }
        Step& step = steps_.front();
        // A wrong byte still uses up its place in the step, so one bad byte gives one mismatch and
        // the next are compared in line.
        if (step.bytes[expectPos_] != byte && !lenient) {
            char text[80];
            std::snprintf(text, sizeof text, "byte %02X at offset %zu, expected %02X",
                          static_cast<unsigned>(bytes[i]), written_.size() - 1,
                          static_cast<unsigned>(static_cast<uint8_t>(step.bytes[expectPos_])));
            mismatches_.emplace_back(text);
        }
        // The position outlives the call, so a telegram sent in several writes can meet one Expect
        // step.
        if (++expectPos_ == step.bytes.size()) {
            expectPos_ = 0;
            steps_.pop_front();
            ReleaseReplies();
        }
    }
    written = count;
    return DRV_OK;
}

int32_t FakeSerial::Read(uint8_t* buffer, int32_t count, int32_t& received) {
    received = 0;
    if (everyReadFails != 0) return everyReadFails;
    while (received < count) {
        ReleaseReplies();
        if (!rx_.empty()) {
            buffer[received++] = rx_.front();
            rx_.pop_front();
            continue;
        }
        // Reached with the receive queue empty, so bytes scripted before the failure are delivered
        // first.
        if (!steps_.empty() && steps_.front().kind == StepKind::FailRead) {
            const int32_t result = steps_.front().result;
            steps_.pop_front();
            return result;
        }
        // Silence costs no real time; received keeps the count of bytes delivered so far.
        return DRV_E_TIMEOUT;
    }
    return DRV_OK;
}

} // namespace vexa::prot::test
