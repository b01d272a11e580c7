// A scripted stand-in for the serial driver's DriverProc. The script is a
// sequence of bytes the protocol driver must write and the replies that
// become readable once everything before them has been written, so the
// fake answers like a Vexa that follows the script. Used by the unit tests
// and the fuzz targets; only one instance exists at a time.
#pragma once

#include "vexa/Drivers.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::prot::test {

// L, data, "%", checksum high and low, CR LF; checksumDelta spoils the sum.
std::string TelegramBytes(std::string_view data, int checksumDelta = 0);

class FakeSerial {
public:
    FakeSerial();
    ~FakeSerial();
    FakeSerial(const FakeSerial&) = delete;
    FakeSerial& operator=(const FakeSerial&) = delete;

    // The DriverProc to hand to the protocol driver.
    static int32_t Proc(int32_t command, void* data, int32_t* len, int32_t* aux);

    // ---- Script ----
    FakeSerial& Expect(std::string_view bytes);
    FakeSerial& Reply(std::string_view bytes);
    // The next read that finds no byte waiting ends with this result.
    FakeSerial& FailRead(int32_t result);
    // The next send ends with this result and puts nothing on the line.
    FakeSerial& FailWrite(int32_t result);

    // Building blocks of the protocol.
    FakeSerial& Handshake();                            // five probes answered "+"
    FakeSerial& Letter(char letter);                    // letter, echo, "+"
    FakeSerial& Incoming(std::string_view data);        // telegram from the Vexa, answered "+"
    FakeSerial& IncomingCorrupt(std::string_view data); // bad checksum, answered "-"
    FakeSerial& StatusAnswer(char digit) { return Incoming(std::string{'E', digit}); }
    FakeSerial& Outgoing(std::string_view data); // telegram to the Vexa, answered "+"

    // ---- Behaviour ----
    int32_t statusBits = ST_INIT | ST_OPEN;
    int32_t lineErrors = 0;
    int32_t statusResult = 0;
    // When not 0, every read ends with it (an idle function's cancel).
    int32_t everyReadFails = 0;
    // Bytes the script does not expect are recorded, not checked.
    bool lenient = false;

    // ---- What happened ----
    const std::string& Written() const { return written_; }
    const std::vector<std::string>& Sends() const { return sends_; }
    const std::vector<std::pair<int32_t, int32_t>>& Options() const { return options_; }
    std::vector<int32_t> Timeouts() const;
    const std::vector<std::string>& Mismatches() const { return mismatches_; }
    const std::vector<int32_t>& Purges() const { return purges_; }
    int CallCount() const { return calls_; }
    bool ScriptDone() const;
    std::size_t BytesWaiting() const { return rx_.size(); }

private:
    enum class StepKind { Expect, Reply, FailRead, FailWrite };
    struct Step {
        StepKind kind;
        std::string bytes;
        int32_t result = 0;
    };

    int32_t Handle(int32_t command, void* data, int32_t& len, int32_t& aux);
    int32_t Write(const uint8_t* bytes, int32_t count, int32_t& written);
    int32_t Read(uint8_t* buffer, int32_t count, int32_t& received);
    void ReleaseReplies();

    std::deque<Step> steps_;
    std::size_t expectPos_ = 0;
    std::deque<uint8_t> rx_;
    std::string written_;
    std::vector<std::string> sends_;
    std::vector<std::pair<int32_t, int32_t>> options_;
    std::vector<std::string> mismatches_;
    std::vector<int32_t> purges_;
    int calls_ = 0;

    static FakeSerial* current_;
};

} // namespace vexa::prot::test
