/*
 * Plays the Vexa's side of the serial exchange with the host. Serve reads byte by byte and, unless
 * the host has set the download speed, gives each to HandleByte; a known letter is echoed, and
 * only after the host's "+" does Dispatch run the action behind it. Answers go out through
 * SendTelegram, which repeats on "-", and the loggers are worked off from the front of loggers_,
 * with archiveCursor_ marking the archive to be sent next. StrikeAt marks the numbered points at
 * which a hang-up, a silence or a run of bad checksums can begin; a hang-up travels as an
 * exception up to Serve.
 */
#include "VexaProtocol.hpp"

#include "State.hpp"
#include "Telegram.hpp"

#include <string_view>
#include <utility>

namespace vexasim {

namespace {

constexpr uint8_t kProbe = 0x02;
constexpr uint8_t kEndMark = 0x03;
constexpr uint8_t kAck = '+';
constexpr uint8_t kNak = '-';
constexpr uint32_t kDownloadBaud = 9600;
constexpr int kAttempts = 4; // the host gives up after four attempts, so do we
constexpr size_t kAbortMarkLength = 5;

// How long the Vexa waits for the rest of a telegram or for the dashes of an
// abort mark; the host sends both in one go.
constexpr std::chrono::milliseconds kTelegramGap{2000};
constexpr std::chrono::milliseconds kFirstByteWait{5000};
constexpr std::chrono::milliseconds kAbortMarkGap{50};

// A letter missing here is journaled as UNKNOWN and never echoed, so a new case in Dispatch needs
// its letter added.
constexpr std::string_view kLetters = "DAIKLMBCNEFGHXYZ";

Bytes LineBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string Letter(char letter) {
    return std::string(1, letter);
}

// The command line's delay wins over the scenario's.
DownloadSettings WithDownloadDelay(DownloadSettings settings, const FaultOverrides& faults) {
    if (faults.DownloadDelayMs) settings.OkDelayMs = *faults.DownloadDelayMs;
    return settings;
}

} // namespace

// Members are built in the order the class declares them, and two steps depend on it: the delete
// delay has to be read from `faults` before that is moved away, and download_ reads the member
// faults_, which has to exist by then.
VexaProtocol::VexaProtocol(Scenario scenario, FaultOverrides faults, Line& line, Journal& journal)
    : loggers_(scenario.Loggers.begin(), scenario.Loggers.end()), own_(std::move(scenario.Vexa)),
      deleteDelayMs_(faults.DeleteDelayMs.value_or(scenario.DeleteDelayMs)), faults_(std::move(faults)),
      line_(line), journal_(journal),
      download_(WithDownloadDelay(scenario.Download, faults_), line, journal) {}

// Runs until a stop, which gives nullopt, or a hang-up, which gives the place where it struck.
// After a hang-up it can be called again: deleted loggers stay deleted and the numbering goes on.
std::optional<std::string> VexaProtocol::Serve() {
    try {
        while (true) {
            const auto byte = line_.ReadUntil(download_.AnswerDue());
            // No byte means that the download's answer has come due, so Tick gets its turn.
            if (!byte) {
                download_.Tick();
                continue;
            }
            // The speed is looked at for each byte, so the host can change between download and
            // normal exchange at any time.
            if (line_.HostBaud() == kDownloadBaud)
                download_.Take(*byte);
            else
                HandleByte(*byte);
        }
    } catch (const StopRequested&) {
        return std::nullopt;
    } catch (const HangUpRequested& hangUp) {
        // As with a pulled cable, the next connection starts from the beginning.
        archiveCursor_ = 0;
        // The returned counts are dropped; the call is made only for its effect on the line's
        // counters.
        line_.TakeCounters();
        return hangUp.Where;
    }
}

// Raises loggerNo_ with each logger removed, so the remaining ones keep their numbers from the
// scenario and fault points still fit. With 3 loggers and a count of 5 it stops after 3.
void VexaProtocol::StartAfterDeleted(uint32_t count) {
    for (uint32_t i = 0; i < count && !loggers_.empty(); ++i) {
        loggers_.pop_front();
        ++loggerNo_;
    }
}

// True only until the hang-up has struck once; a hang-up without a point (`At` empty) is never due
// here.
bool VexaProtocol::HangUpDue(const FaultPoint& here) const {
    return !hungUp_ && faults_.HangUp && faults_.HangUp->At && here == *faults_.HangUp->At;
}

// Has to be called just before the step it names. The point is journaled first, so it is on record
// even when the hang-up throws. Each of the three faults has a flag and strikes once, even if the
// host comes past the same point again.
void VexaProtocol::StrikeAt(uint32_t logger, const std::string& phase, uint32_t telegram) {
    const FaultPoint here{logger, phase, telegram};
    if (journalPoints_) journal_.Write("POINT " + here.Text());
    if (HangUpDue(here)) {
        // Set before the throw, as Serve may be called again and would otherwise hang up at this
        // point forever.
        hungUp_ = true;
        throw HangUpRequested{here.Text()};
    }
    if (!silenced_ && faults_.SilenceAt && *faults_.SilenceAt == here) {
        silenced_ = true;
        line_.FallSilent();
    }
    if (!stormed_ && faults_.StormAt && *faults_.StormAt == here) {
        stormed_ = true;
        // Only arms the fault; the next SendTelegram uses it up.
        stormNext_ = true;
    }
}

void VexaProtocol::AbortMarkReceived() {
    journal_.Write("ABORT");
    line_.Resume(); // the host starts again: a silent Vexa answers again
}

// Handles a byte that arrives outside an exchange. A "-" that does not grow into an abort mark
// falls through to the last branch and is journaled as UNKNOWN.
void VexaProtocol::HandleByte(uint8_t byte) {
    if (byte == kProbe) {
        journal_.Write("PROBE");
        line_.Send(kAck);
    } else if (byte == kEndMark) {
        EndConnection();
    } else if (byte == kNak && FollowsAbortMark()) {
        AbortMarkReceived();
    } else if (kLetters.find(static_cast<char>(byte)) != std::string_view::npos) {
        HandleLetter(static_cast<char>(byte));
    } else {
        journal_.Write("UNKNOWN " + EscapeBytes(std::span(&byte, 1)));
    }
}

// Closes the books of one connection and lets a silent line speak again. The next connection
// starts with the first archive, but deleted loggers do not come back.
void VexaProtocol::EndConnection() {
    const LineCounters counters = line_.TakeCounters();
    if (line_.Throttled()) journal_.Write("PACING late_us=" + std::to_string(counters.LateUs));
    journal_.Write("END rx=" + std::to_string(counters.Received) + " tx=" + std::to_string(counters.Sent) +
                   " wait_ms=" + std::to_string(counters.WaitedMs));
    archiveCursor_ = 0;
    line_.Resume();
}

// Called after one "-": the abort mark is five of them in one go, while a
// rejection by the host is a single one followed by silence.
bool VexaProtocol::FollowsAbortMark() {
    // One deadline covers all the remaining dashes together, not 50 ms for each.
    const auto deadline = Clock::now() + kAbortMarkGap;
    // Counting starts at 1 because the caller has already read the first dash, so four more are
    // needed.
    for (size_t seen = 1; seen < kAbortMarkLength; ++seen) {
        const auto next = line_.ReadUntil(deadline);
        if (!next) return false;
        if (*next != kNak) {
            // The foreign byte goes back to start the next exchange; dashes read up to here are
            // used up.
            line_.Unread(*next);
            return false;
        }
    }
    return true;
}

// Waits without a deadline, so there is no timeout to handle and the byte is used unchecked.
// Callers stop what they are doing on Abort and Other.
VexaProtocol::Reply VexaProtocol::AwaitReply() {
    const auto byte = line_.ReadUntil(std::nullopt);
    if (*byte == kAck) return Reply::Ack;
    if (*byte == kNak) return FollowsAbortMark() ? Reply::Abort : Reply::Nak;
    // Anything else means the host has left this exchange; the byte starts the next.
    line_.Unread(*byte);
    return Reply::Other;
}

void VexaProtocol::HandleLetter(char letter) {
    // Counted and journaled before the NoEcho test, so letters left without an echo also count
    // towards the WrongEcho trigger.
    ++lettersReceived_;
    journal_.Write("LETTER " + Letter(letter));
    if (faults_.NoEcho && faults_.NoEcho->find(letter) != std::string::npos) return;
    const bool wrong = faults_.WrongEcho && faults_.WrongEcho->Hits(lettersReceived_);
    // Flipping bit 0x20 changes the case of a letter: "D" (0x44) goes out as "d" (0x64).
    line_.Send(static_cast<uint8_t>(wrong ? letter ^ 0x20 : letter));
    switch (AwaitReply()) {
    case Reply::Ack:
        Dispatch(letter);
        break;
    case Reply::Nak:
        journal_.Write("ECHO-REJECTED " + Letter(letter));
        break;
    case Reply::Abort:
        AbortMarkReceived();
        break;
    case Reply::Other:
        break;
    }
}

void VexaProtocol::Dispatch(char letter) {
    switch (letter) {
    case 'D': {
        const Bytes block = own_.Block();
        SendTelegram(letter, block);
        break;
    }
    case 'A':
    case 'I':
        SendKyto10Block(letter);
        break;
    case 'B':
        SendKyto10Archive();
        break;
    case 'K':
        SendKyto20DataSets();
        break;
    case 'L':
        SendArchiveInfo();
        break;
    case 'M':
        SendArchiveRecords();
        break;
    case 'C':
    case 'N':
        DeleteLogger(letter);
        break;
    default:
        if (IsValueWriteLetter(letter)) ReceiveValueWrite(letter);
        break;
    }
}

// Sends the same data up to four times and returns true only when the host has answered "+". After
// an abort mark or a foreign byte it gives up at once; SendList and the archive cursor depend on
// that result.
bool VexaProtocol::SendTelegram(char letter, std::span<const uint8_t> data) {
    // Taken and cleared in one step, so the fault spoils every attempt at this telegram and none
    // of the next.
    const bool storm = std::exchange(stormNext_, false);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Repeats are counted too: a telegram rejected once moves the BadChecksum trigger on by
        // two.
        ++telegramsSent_;
        const bool corrupt = storm || (faults_.BadChecksum && faults_.BadChecksum->Hits(telegramsSent_));
        line_.Send(BuildTelegram(data, corrupt));
        switch (AwaitReply()) {
        case Reply::Ack:
            return true;
        case Reply::Nak:
            journal_.Write("NAK " + Letter(letter));
            continue;
        case Reply::Abort:
            AbortMarkReceived();
            return false;
        case Reply::Other:
            return false;
        }
    }
    return false;
}

bool VexaProtocol::SendStatus(char letter, uint8_t digit) {
    return SendTelegram(letter, StatusAnswer(digit));
}

// Sends the telegrams and then the status, each preceded by its point. Numbers start at 1, so
// after 3 telegrams the status is number 4, as TelegramsOf counts it. The first undelivered
// telegram ends the list without a status.
bool VexaProtocol::SendList(char letter, const std::string& phase, const std::vector<Bytes>& telegrams,
                            uint8_t status) {
    uint32_t number = 1;
    for (const Bytes& telegram : telegrams) {
        StrikeAt(loggerNo_, phase, number++);
        if (!SendTelegram(letter, telegram)) return false;
    }
    StrikeAt(loggerNo_, phase, number);
    return SendStatus(letter, status);
}

// Null both when no logger is left and when the front one is of the other kind; the senders answer
// either case with status 1.
const Kyto10Logger* VexaProtocol::CurrentKyto10() const {
    return loggers_.empty() ? nullptr : std::get_if<Kyto10Logger>(&loggers_.front().Kind);
}

const Kyto20Logger* VexaProtocol::CurrentKyto20() const {
    return loggers_.empty() ? nullptr : std::get_if<Kyto20Logger>(&loggers_.front().Kind);
}

void VexaProtocol::SendKyto10Block(char letter) {
    const Kyto10Logger* logger = CurrentKyto10();
    if (logger == nullptr) {
        SendStatus(letter, 1); // no Kyto-10 record here: a Kyto-20 or nothing
        return;
    }
    // Struck before the choice below, so a fault hits the block and the status sent in its place
    // alike.
    StrikeAt(loggerNo_, Letter(letter));
    if (const auto status = logger->BlockStatus.find(letter); status != logger->BlockStatus.end()) {
        SendStatus(letter, status->second);
        return;
    }
    SendTelegram(letter, Kyto10Block(*logger, letter));
}

void VexaProtocol::SendKyto10Archive() {
    const Kyto10Logger* logger = CurrentKyto10();
    if (logger == nullptr) {
        SendStatus('B', 1);
        return;
    }
    std::vector<Bytes> telegrams;
    // 130 values at 64 per telegram go out as 64, 64 and 2; no values leave just the status.
    for (size_t first = 0; first < logger->Values.size(); first += logger->ValuesPerTelegram) {
        Bytes telegram;
        for (size_t i = first; i < logger->Values.size() && i < first + logger->ValuesPerTelegram; ++i) {
            // High byte first: 0x1234 is sent as 0x12, 0x34.
            telegram.push_back(static_cast<uint8_t>(logger->Values[i] >> 8));
            telegram.push_back(static_cast<uint8_t>(logger->Values[i] & 0xFF));
        }
        telegrams.push_back(std::move(telegram));
    }
    SendList('B', "B", telegrams, logger->EndStatus);
}

void VexaProtocol::SendKyto20DataSets() {
    const Kyto20Logger* logger = CurrentKyto20();
    if (logger == nullptr) {
        SendStatus('K', 1);
        return;
    }
    // Asking for the data sets starts the logger over, so the next "L" describes its first archive
    // again.
    archiveCursor_ = 0;
    std::vector<Bytes> telegrams;
    for (const std::string& line : logger->DataSets)
        telegrams.push_back(LineBytes(line));
    SendList('K', "K", telegrams, logger->DataSetsStatus);
}

// Describes the archive at the cursor without moving it: a repeated "L" gives the same archive
// until SendArchiveRecords has delivered it.
void VexaProtocol::SendArchiveInfo() {
    const Kyto20Logger* logger = CurrentKyto20();
    if (logger == nullptr) {
        SendStatus('L', 1);
        return;
    }
    if (archiveCursor_ >= logger->Archives.size()) {
        StrikeAt(loggerNo_, "end");
        SendStatus('L', logger->EndStatus); // no archive left: the logger is done
        return;
    }
    const Kyto20Archive& archive = logger->Archives[archiveCursor_];
    std::vector<Bytes> telegrams;
    for (const std::string& line : archive.Info)
        telegrams.push_back(LineBytes(line));
    for (const std::string* record : {&archive.Columns, &archive.Units, &archive.Formats, &archive.Types})
        telegrams.push_back(LineBytes(*record));
    SendList('L', "L" + std::to_string(archiveCursor_ + 1), telegrams, archive.InfoStatus);
}

void VexaProtocol::SendArchiveRecords() {
    const Kyto20Logger* logger = CurrentKyto20();
    if (logger == nullptr) {
        SendStatus('M', 1);
        return;
    }
    if (archiveCursor_ >= logger->Archives.size()) {
        SendStatus('M', logger->EndStatus);
        return;
    }
    const Kyto20Archive& archive = logger->Archives[archiveCursor_];
    // Only a completely delivered archive moves on to the next one.
    if (SendList('M', "M" + std::to_string(archiveCursor_ + 1), archive.Records, archive.EndStatus))
        ++archiveCursor_;
}

// The order of steps fixes what a fault leaves behind. At "delete" the logger is still there; at
// "deleted" it is gone and saved as gone, but the host has no "+"; at "between" the host has its
// confirmation. An empty Vexa confirms as well, with "-" for the device.
void VexaProtocol::DeleteLogger(char letter) {
    ++deletionsRequested_;
    // Kept because loggerNo_ moves on below, while the later points still belong to the logger
    // being deleted.
    const uint32_t deleting = loggerNo_;
    const bool silentBefore = silenced_;
    StrikeAt(deleting, "delete");
    if (silenced_ && !silentBefore) return; // the request is lost: the logger stays
    line_.Pause(std::chrono::milliseconds(deleteDelayMs_));
    // Read before the logger is removed, as the journal line comes after that.
    const std::string device = loggers_.empty() ? "-" : EscapeBytes(loggers_.front().DeviceNumber());
    if (faults_.UnconfirmedDelete && faults_.UnconfirmedDelete->Hits(deletionsRequested_)) {
        journal_.Write("DELETE-UNCONFIRMED " + Letter(letter) + " " + device);
        return;
    }
    if (!loggers_.empty()) {
        loggers_.pop_front();
        ++loggerNo_;
    }
    archiveCursor_ = 0;
    // Saved before the "+" goes out: if writing throws, the host gets no confirmation for a
    // deletion the file does not hold.
    if (!statePath_.empty()) WriteDeletedCount(statePath_, LoggersDeleted());
    journal_.Write("DELETE " + Letter(letter) + " " + device);
    StrikeAt(deleting, "deleted");
    line_.Send(kAck);
    // Closing the port drops what the host has not read yet; its next byte
    // shows that the "+" has arrived.
    if (HangUpDue(FaultPoint{deleting, "between"})) line_.ReadUntil(std::nullopt);
    StrikeAt(deleting, "between");
}

// Reads a telegram from the host: length, data, then five closing bytes. A gap that lasts too long
// ends it without an answer. A wrong checksum is answered with "-" and the repeat is awaited, up
// to four attempts in all.
void VexaProtocol::ReceiveValueWrite(char letter) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The first attempt follows the "+" at once; a repeat comes after the
        // host's 1.5 s wait for our "+".
        const auto length = line_.ReadWithin(kFirstByteWait);
        if (!length) return;
        Bytes data;
        // The length is at most 255, so the 8-bit counter gets there without wrapping. Length 0
        // gives empty data, whose checksum is 0.
        for (uint8_t i = 0; i < *length; ++i) {
            const auto byte = line_.ReadWithin(kTelegramGap);
            if (!byte) return;
            data.push_back(*byte);
        }
        Bytes trailer; // "%", checksum high and low, CR, LF
        for (int i = 0; i < 5; ++i) {
            const auto byte = line_.ReadWithin(kTelegramGap);
            if (!byte) return;
            trailer.push_back(*byte);
        }
        const std::string text(data.begin(), data.end());
        // The high byte comes first: 0x01 and 0x76 give 0x0176.
        const uint16_t checksum = static_cast<uint16_t>(trailer[1] << 8 | trailer[2]);
        if (checksum != TelegramChecksum(data)) {
            journal_.Write("WRITE-REJECTED " + Letter(letter));
            line_.Send(kNak);
            continue;
        }
        ++telegramsReceived_;
        // The value is dropped as well as left unconfirmed, so it takes effect only if a repeat
        // gets through.
        if (faults_.NoAck && faults_.NoAck->Hits(telegramsReceived_)) {
            journal_.Write("WRITE-UNACKED " + Letter(letter) + " " + EscapeBytes(text));
            continue;
        }
        // Applied before the "+", so a host that has its confirmation finds the new value in the
        // next "D" block.
        own_.ApplyWrite(letter, text);
        journal_.Write("WRITE " + Letter(letter) + " " + EscapeBytes(text));
        line_.Send(kAck);
        return;
    }
}

} // namespace vexasim
