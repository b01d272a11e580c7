/*
 * Carries out numbered driver commands on a serial port. Call lets one command in at a time and
 * passes it to Dispatch, which picks the method. The bits in state_ gate the work: Init comes
 * first, then Open, then transfers and parameter changes, until Close or Done clears them.
 * Transfers leave the line error flags they took in lineErrors_, where the status command finds
 * them without asking the port. Results mix DRV_E codes, system error numbers, a byte count and
 * line error flags, so callers must read them by command.
 */
#include "rs232_32.hpp"

#include "ParameterString.hpp"
#include "vexa/common/PortPath.hpp"
#include "vexa/DriverCall.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace vexa::serial {

namespace {

// The receive-buffer clearing reads the rest of the input in small pieces.
constexpr size_t kDiscardPiece = 32;
// How often the output queue is looked at while it drains.
constexpr int64_t kDrainPollMs = 2;

std::string Decimal(int64_t value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Upper-case hex digits, at least `width` of them.
std::string UpperHex(uint64_t value, int width) {
    char text[20];
    auto result = std::to_chars(text, text + sizeof text, value, 16);
    std::string digits(text, result.ptr);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    // Pads without cutting: 0x1F with width 4 gives 001F, while a longer number keeps all its
    // digits.
    if (digits.size() < static_cast<size_t>(width))
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

std::string PointerText(const void* pointer) {
    return UpperHex(reinterpret_cast<uintptr_t>(pointer), static_cast<int>(sizeof(void*) * 2));
}

std::string SettingsLine(const LineSettings& s) {
    return "Baudrate:" + Decimal(s.baudRate) + "  Size:" + Decimal(s.dataBits) +
           "  Parity:" + Decimal(s.parity) + "  Stopbits:" + Decimal(s.stopBits);
}

} // namespace

Rs232Driver::Rs232Driver(SerialPort& port, TraceLog& trace, MonotonicClock& clock)
    : port_(port), trace_(trace), clock_(clock) {}

int32_t Rs232Driver::Call(int32_t command, void* data, int32_t* len, int32_t* aux) {
    // A call that cannot enter leaves before any driver state is touched. The guard is held until
    // Call returns, so also while Read runs the caller's idle function.
    BusyGuard guard(busy_);
    if (!guard.entered()) return DRV_E_BUSY;
    // These take the place of null pointers, so the methods can use references freely. A null len
    // counts as length 0, and whatever is stored in a local is dropped.
    int32_t localLen = 0;
    int32_t localAux = 0;
    try {
        return Dispatch(command & DRIVER_COMMAND_MASK, data, len != nullptr ? *len : localLen,
                        aux != nullptr ? *aux : localAux);
    } catch (...) {
        // Nothing may leave the library as an exception; a positive number
        // would read as a system error, a count or line error flags.
        return DRV_E_INTERNAL;
    }
}

int32_t Rs232Driver::Dispatch(int32_t command, void* data, int32_t& len, int32_t& aux) {
    switch (command) {
    case DRV_INIT:
        return Init();
    case DRV_OPEN:
        return Open(static_cast<const char*>(data));
    case DRV_WRITE:
        return Write(data, len, aux);
    case DRV_READ:
        return Read(data, len, aux);
    case SER_PURGE:
        return Purge(len);
    case DRV_CLOSE:
        return Close();
    case DRV_DONE:
        return Done();
    case DRV_STATUS:
        // Answered in any state, even before Init; the flags are those stored by the last
        // operation that recorded them.
        aux = static_cast<int32_t>(lineErrors_);
        len = state_;
        return DRV_OK;
    case DRV_IDENT:
        aux = SER_IDENT;
        len = 0;
        return DRV_OK;
    case SER_SETPARAM:
        return SetParam(len, aux, data);
    case SER_INQUEUE:
        return InQueue();
    case SER_TRACE:
        return TraceControl(len, aux);
    case SER_LINEERROR:
        // The stored error travels in aux; the command itself succeeds even when that error is not
        // 0.
        aux = port_.FirstFailure();
        return DRV_OK;
    default:
        return DRV_E_COMMAND;
    }
}

bool Rs232Driver::IsOpen() const {
    return (state_ & (ST_INIT | ST_OPEN)) == (ST_INIT | ST_OPEN);
}

bool Rs232Driver::IsLineError(uint32_t flags) const {
    if (flags == 0) return false;
    // This compares the whole value, not one bit. With checkParity_ off, a parity error alone is
    // excused, but parity together with another flag still counts as a line error.
    return flags != LINE_E_RXPARITY || checkParity_;
}

// For events inside reads and purges. Parameter changes call WriteLine directly and so appear in
// an open trace file even while logging is off.
void Rs232Driver::TraceIfLogging(std::string_view message) {
    if (trace_.LoggingOn()) trace_.WriteLine(message);
}

int32_t Rs232Driver::Init() {
    int32_t result = DRV_OK;
    if (IsOpen()) result = Close();
    idleFunc_ = nullptr;
    // Assigning rather than adding the bit drops ST_OPEN as well, so Init can be repeated at any
    // time.
    state_ = ST_INIT;
    checkParity_ = true;
    controlLines_ = 0;
    lineErrors_ = 0;
    return result;
}

int32_t Rs232Driver::Open(const char* parameters) {
    if ((state_ & ST_INIT) == 0) return DRV_E_NOTINIT;
    // A second open would otherwise lose the port that is open now.
    if (IsOpen()) Close();
    controlLines_ = 0;
    if (parameters == nullptr) return DRV_E_PORT;

    const PortParameters params = ParsePortParameters(parameters);
    const std::string path = PortDevicePath(params.portName);
    trace_.WriteLine("Opening:" + path);
    if (port_.Open(path) != 0) return DRV_E_PORT;

    receiveTimeoutMs_ = kOpenReceiveTimeoutMs;
    LineSettings settings;
    // The port's present settings are the starting point, so a parameter string that names only a
    // baud rate leaves data bits, parity and stop bits as they were.
    int error = port_.GetSettings(settings);
    if (error == 0) {
        settings.parityCheck = true;
        if (params.baudRate) settings.baudRate = *params.baudRate;
        if (params.parity) settings.parity = *params.parity;
        if (params.dataBits) settings.dataBits = *params.dataBits;
        if (params.stopBits) settings.stopBits = *params.stopBits;
        if (params.ignoreParity) {
            settings.parityCheck = false;
            checkParity_ = false;
        }
        if (params.receiveTimeout) receiveTimeoutMs_ = *params.receiveTimeout;
        // An overlong field is refused before any setting reaches the port; the port is then
        // closed like after a failed SetSettings.
        error = params.fieldTooLong ? EINVAL : port_.SetSettings(settings);
    }
    if (error != 0) {
        port_.Close();
        return error;
    }

    // The bit must be set before Purge, which refuses to work on a port that is not open. Purge's
    // result is not looked at: a failed clearing does not undo the open.
    state_ |= ST_OPEN;
    Purge(PURGE_TX | PURGE_RX);
    // The internal wait needs no setting on the port: every read is given it.
    port_.SetDtr(true);
    port_.SetRts(true);
    return DRV_OK;
}

int32_t Rs232Driver::Write(const void* data, int32_t len, int32_t& aux) {
    if (!IsOpen()) return DRV_E_NOTOPEN;
    if (len < 0 || (len > 0 && data == nullptr)) return DRV_E_ARGUMENT;
    const auto* bytes = static_cast<const uint8_t*>(data);
    const auto count = static_cast<size_t>(len);
    // Traced before writing, so the log holds every byte asked for, even when the port takes
    // fewer. The number taken goes to aux, and a short count alone does not change the result.
    if (count > 0) trace_.WriteSent(bytes, count);
    aux = count > 0 ? static_cast<int32_t>(port_.Write(bytes, count)) : 0;
    lineErrors_ = port_.TakeErrors();
    return IsLineError(lineErrors_) ? DRV_E_LINE : DRV_OK;
}

int32_t Rs232Driver::CheckControlLines() {
    uint32_t lines = 0;
    // A port that cannot report its modem lines passes the check. Otherwise the first line found
    // down, in the order CTS, DSR, RLSD, decides the code.
    if (!port_.GetModemLines(lines)) return DRV_OK;
    if ((controlLines_ & CTRL_CTS) != 0 && (lines & kModemCts) == 0) return DRV_E_CTS;
    if ((controlLines_ & CTRL_DSR) != 0 && (lines & kModemDsr) == 0) return DRV_E_DSR;
    if ((controlLines_ & CTRL_RLSD) != 0 && (lines & kModemRlsd) == 0) return DRV_E_RLSD;
    return DRV_OK;
}

// Collects bytes one at a time until len are stored. The receive timeout limits the silence before
// each byte, not the whole read: with 500 ms, ten bytes arriving 400 ms apart succeed after about
// 4 seconds. On failure aux still tells how many bytes were stored.
int32_t Rs232Driver::Read(void* data, int32_t len, int32_t& aux) {
    aux = 0;
    if (!IsOpen()) return DRV_E_NOTOPEN;
    // Nothing asked, nothing read; no byte may land in the caller's buffer.
    if (len == 0) return DRV_OK;
    if (len < 0 || data == nullptr) return DRV_E_ARGUMENT;
    auto* buffer = static_cast<uint8_t*>(data);

    // With an idle function the caller is looked at in short slices, so that
    // a cancel ends a long silence at once whatever the internal wait is.
    const int32_t slice = idleFunc_ != nullptr ? std::min(internalWaitMs_, kIdleSliceMs) : internalWaitMs_;
    // A negative wait must become 0 before the cast, since -1 would turn into 4294967295 ms.
    const auto wait = static_cast<uint32_t>(std::max(slice, 0));
    int64_t deadline = clock_.NowMs() + receiveTimeoutMs_;
    int32_t result = DRV_OK;
    while (aux < len) {
        if (controlLines_ != 0) {
            result = CheckControlLines();
            // The second look lets a momentary drop pass; only a line still down ends the read.
            if (result != DRV_OK) result = CheckControlLines();
            if (result != DRV_OK) break;
        }
        // Asked on every pass, after received bytes as well as during silence. Bytes already
        // stored stay in the buffer when it cancels.
        if (idleFunc_ != nullptr && idleFunc_() != 0) {
            result = DRV_E_ABORT;
            break;
        }
        uint8_t byte = 0;
        bool got = false;
        if (const int error = port_.ReadByte(byte, got, wait)) {
            result = error;
            break;
        }
        if (!got && clock_.NowMs() > deadline) {
            // The deadline may have passed while this process did not run
            // after the wait; a byte that came meanwhile came in time. One
            // last look, without waiting, before calling it silence.
            if (const int error = port_.ReadByte(byte, got, 0)) {
                result = error;
                break;
            }
            if (!got) result = DRV_E_TIMEOUT;
        }
        // Errors are taken before the byte is stored, so a byte that came with a line error is
        // neither traced nor counted in aux. A line error also takes precedence over a timeout.
        lineErrors_ = port_.TakeErrors();
        if (IsLineError(lineErrors_)) {
            result = DRV_E_LINE;
            break;
        }
        if (result == DRV_E_TIMEOUT) break;
        if (got) {
            trace_.WriteReceived(&byte, 1);
            buffer[aux++] = byte;
            deadline = clock_.NowMs() + receiveTimeoutMs_;
        }
    }
    if (result != DRV_OK) TraceIfLogging("Receive: State=" + Decimal(result));
    return result;
}

int32_t Rs232Driver::Purge(int32_t flags) {
    if (!IsOpen()) return DRV_E_NOTOPEN;
    // Taken only to be discarded: errors from before the purge must not be blamed on the next
    // transfer. With no flag set, this is all Purge does.
    port_.TakeErrors();
    lineErrors_ = 0;
    int32_t result = DRV_OK;
    if ((flags & PURGE_TX) != 0) {
        TraceIfLogging("Clear Buffer TX");
        if (!port_.PurgeTx()) result = DRV_E_LINE;
    }
    if ((flags & PURGE_RX) != 0) {
        TraceIfLogging("Clear Buffer RX");
        if (!port_.PurgeRx()) {
            result = DRV_E_LINE;
        } else if (result == DRV_OK) {
            // Bytes that arrived while clearing; stop at the first empty read
            // so that a port that keeps claiming input cannot hold us here.
            uint8_t piece[kDiscardPiece];
            PortStatus status;
            // Takes up to 32 bytes a round, so 70 waiting bytes need three: 32, 32 and 6.
            while (port_.ReadStatus(status) && status.inQueue > 0) {
                size_t got = 0;
                if (port_.ReadAvailable(piece, sizeof piece, got) != 0 || got == 0) break;
            }
        }
    }
    return result;
}

// Does not check the state, so callers test IsOpen first. ST_INIT stays set, which allows another
// Open without a new Init.
void Rs232Driver::ClosePort() {
    // RTS first, then DTR: the reverse of raising them.
    port_.SetRts(false);
    port_.SetDtr(false);
    port_.Close();
    state_ &= ~ST_OPEN;
}

int32_t Rs232Driver::Close() {
    if (!IsOpen()) return DRV_E_NOTOPEN;
    ClosePort();
    return DRV_OK;
}

int32_t Rs232Driver::Done() {
    if ((state_ & ST_INIT) == 0) return DRV_E_NOTINIT;
    if (IsOpen()) ClosePort();
    state_ &= ~ST_INIT;
    return DRV_OK;
}

// Waits for the output queue to empty, for at most the receive timeout, so that a new line format
// does not hit bytes still queued. Running out of time is not an error: the result stays DRV_OK
// and the change goes ahead.
int32_t Rs232Driver::DrainOutput(int32_t baudRate) {
    PortStatus status;
    port_.ReadStatus(status);
    lineErrors_ = status.errors;
    if (status.outQueue == 0) return DRV_OK;

    int32_t result = DRV_OK;
    const int64_t start = clock_.NowMs();
    for (;;) {
        if (IsLineError(status.errors)) {
            // The flags themselves are the result here, not DRV_E_LINE.
            result = static_cast<int32_t>(status.errors);
            break;
        }
        if (status.outQueue == 0) break;
        const int64_t left = start + receiveTimeoutMs_ - clock_.NowMs();
        if (left <= 0) break;
        clock_.SleepMs(std::min(left, kDrainPollMs));
        if (!port_.ReadStatus(status)) break;
        lineErrors_ = status.errors;
    }
    // The last character is still on its way out of the shift register.
    const int64_t settled = clock_.NowMs() + (baudRate > 0 ? 1000 / baudRate : 0) + 1;
    // The clock decides when to stop, not the sleep: if a sleep ends early, another follows for
    // the time left.
    for (int64_t now = clock_.NowMs(); now <= settled; now = clock_.NowMs())
        clock_.SleepMs(settled - now + 1);
    return result;
}

int32_t Rs232Driver::ChangeLineSetting(int32_t option, int32_t value) {
    LineSettings settings;
    if (port_.GetSettings(settings) != 0) return DRV_E_SETTING;
    // Drained under the old settings, at whose rate the queued bytes must go out. A line error
    // found here does not stop the change; its flags are returned even when the new setting is
    // accepted.
    int32_t result = DrainOutput(settings.baudRate);

    switch (option) {
    case OPT_BAUD:
        settings.baudRate = value;
        break;
    case OPT_DATABITS:
        settings.dataBits = value;
        break;
    case OPT_PARITY:
        settings.parity = value;
        break;
    // Only OPT_STOPBITS gets here, because SetParam passes on just the four line options.
    default:
        settings.stopBits = value;
        break;
    }
    trace_.WriteLine(SettingsLine(settings));
    if (port_.SetSettings(settings) != 0) {
        // Neither success nor line error flags: the setting was not made.
        lineErrors_ = port_.TakeErrors();
        result = DRV_E_SETTING;
    }
    // Raised again whether or not the settings were accepted.
    port_.SetDtr(true);
    port_.SetRts(true);
    return result;
}

int32_t Rs232Driver::SetParam(int32_t option, int32_t value, void* data) {
    if (!IsOpen()) return DRV_E_NOTOPEN;
    switch (option) {
    case OPT_BAUD:
    case OPT_DATABITS:
    case OPT_PARITY:
    case OPT_STOPBITS:
        return ChangeLineSetting(option, value);
    case OPT_TIMEOUT:
        // Used from the next Read on, and also as the limit for DrainOutput.
        receiveTimeoutMs_ = value;
        trace_.WriteLine("Timeout:" + Decimal(value));
        return DRV_OK;
    case OPT_IDLEFUNC:
        // The function must stay callable until it is replaced or Init clears it. A null pointer
        // removes it, and Read then waits the full internal time on each pass.
        idleFunc_ = reinterpret_cast<TIdleFunc>(data);
        trace_.WriteLine("Idlefunction:" + PointerText(data));
        return DRV_OK;
    case OPT_CTRLLINES:
        // Only these three bits are kept, while the trace shows the value as it was given.
        controlLines_ = static_cast<uint32_t>(value) & (CTRL_CTS | CTRL_DSR | CTRL_RLSD);
        trace_.WriteLine("Checkcontrollines:" + UpperHex(static_cast<uint32_t>(value), 1));
        return DRV_OK;
    case OPT_INTERNALTO:
        internalWaitMs_ = value;
        trace_.WriteLine("InternalTO:" + Decimal(value));
        return DRV_OK;
    case OPT_CHECKPARITY:
        // Changes how IsLineError judges flags; the port's own parity checking is not touched
        // here.
        checkParity_ = value != 0;
        trace_.WriteLine("Checkparity:" + Decimal(value));
        return DRV_OK;
    default:
        // Unknown options are accepted without effect.
        return DRV_OK;
    }
}

int32_t Rs232Driver::InQueue() {
    if (!IsOpen()) return DRV_E_NOTOPEN;
    PortStatus status;
    if (!port_.ReadStatus(status)) {
        lineErrors_ = status.errors;
        return DRV_E_LINE;
    }
    // Capped because a larger unsigned count would turn negative in the cast and no longer read as
    // a count.
    return static_cast<int32_t>(std::min<uint32_t>(status.inQueue, INT32_MAX));
}

int32_t Rs232Driver::TraceControl(int32_t len, int32_t& aux) {
    if (len == TRACE_QUERY) {
        // Tells whether the trace file is open, not whether logging is on.
        aux = trace_.IsOpen() ? 1 : 0;
    } else if (len == TRACE_SWITCH) {
        // Exactly 1 switches logging on; any other value switches it off.
        trace_.SwitchLogging(aux == 1);
    }
    return DRV_OK;
}

} // namespace vexa::serial
