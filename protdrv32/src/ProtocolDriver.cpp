/*
 * Runs the driver's commands as a small state machine over bit flags. Call turns away nested
 * calls, replaces missing pointers and stops exceptions, then Dispatch picks the method for the
 * command. The expected order is init, attach, open, reads and writes, close, detach, done; the
 * flags decide whether a step is allowed. Exchanges with the Vexa build their LowerDriver, and
 * where needed a TelegramLayer, on the stack, so what must outlive a call sits in state_.
 */
#include "ProtocolDriver.hpp"

#include "DeviceReads.hpp"
#include "TelegramLayer.hpp"
#include "ValueWrite.hpp"
#include "vexa/DriverCall.hpp"

#include <cstring>
#include <string_view>

namespace vexa::prot {

namespace {

// All three bits are needed for a connection; Open sets the last of them only after the handshake
// and the first read have worked.
constexpr uint8_t kConnected = ST_INIT | ST_ATTACHED | ST_OPEN;
constexpr int32_t kDeletionTimeout = 15000;
constexpr int32_t kOpenBaud = 4800;
// A value text longer than this is no value the Vexa could take.
constexpr std::size_t kMaxValueText = 4096;

// aux of command 4 points to a variable holding the callback (or null).
TDriverProc ProgressCallback(const int32_t* aux) {
    TDriverProc progress = nullptr;
    if (aux != nullptr) std::memcpy(&progress, aux, sizeof progress);
    return progress;
}

} // namespace

int32_t ProtocolDriver::Call(int32_t command, void* data, int32_t* len, int32_t* aux) {
    BusyGuard guard(state_.busy);
    // A call made while another one runs, such as from a progress callback, ends here and leaves
    // lastError as it was.
    if (!guard.entered()) return DRV_E_BUSY;

    // The contract promises valid pointers; a caller that breaks it gets locals.
    int32_t lenLocal = 0, auxLocal = 0;
    int32_t& lenRef = len != nullptr ? *len : lenLocal;
    int32_t& auxRef = aux != nullptr ? *aux : auxLocal;

    int32_t result = DRV_OK;
    try {
        result = Dispatch(command & DRIVER_COMMAND_MASK, data, lenRef, auxRef);
    } catch (...) {
        // Nothing may leave the library as an exception.
        result = DRV_E_INTERNAL;
    }
    // A success leaves an older error in place until Status hands it out.
    if (result != DRV_OK) state_.lastError = result;
    return result;
}

int32_t ProtocolDriver::Dispatch(int32_t command, void* data, int32_t& len, int32_t& aux) {
    switch (command) {
    case DRV_INIT:
        return Init();
    case DRV_ATTACH:
        return Attach(data);
    case DRV_OPEN:
        return Open(static_cast<char*>(data), aux);
    case DRV_WRITE:
        return Write(static_cast<const char*>(data), len);
    case DRV_READ:
        return Read(data, len, &aux);
    case PROT_ISOPEN:
        return IsOpen();
    case DRV_CLOSE:
        return Close();
    case DRV_DETACH:
        return Detach();
    case DRV_DONE:
        return Done();
    case DRV_STATUS:
        return Status(len, aux);
    case DRV_IDENT:
        len = 0;
        aux = PROT_IDENT;
        return DRV_OK;
    case PROT_CLEARDEVICE:
        return ClearDevice(len);
    case PROT_LINKCHECK:
        return LinkCheck();
    case PROT_LINEERROR:
        return LineError(aux);
    default:
        return DRV_E_COMMAND;
    }
}

bool ProtocolDriver::Connected() const {
    return (state_.state & kConnected) == kConnected;
}

int32_t ProtocolDriver::SendEndMark() {
    int32_t result = DRV_E_NOLOWER;
    if (state_.serial != nullptr) {
        LowerDriver lower = Lower();
        result = lower.SendByte(kEndMark);
    }
    // ST_OPEN falls even when the end mark could not be sent; otherwise a dead line could never be
    // detached.
    state_.state = static_cast<uint8_t>(state_.state & ~ST_OPEN);
    return result;
}

int32_t ProtocolDriver::Init() {
    int32_t result = DRV_OK;
    // The end mark needs the serial entry, so it goes out before the reset. If it fails, the state
    // is reset all the same and the failure is returned.
    if (state_.state & ST_OPEN) result = SendEndMark();
    state_.serial = nullptr;
    state_.kyto20 = false;
    state_.lineError = 0;
    state_.state = ST_INIT;
    return result;
}

int32_t ProtocolDriver::Attach(void* entry) {
    if (!(state_.state & ST_INIT)) return DRV_E_NOTINIT;
    state_.serial = reinterpret_cast<TDriverProc>(entry);
    if (state_.serial == nullptr) return DRV_E_NOENTRY;
    const DriverResult status = LowerDriver(state_.serial).Status();
    if (status.result != DRV_OK) return status.result;
    // Only this exact pair of bits will do: the serial driver must already be initialised and
    // open, and its aux must be 0.
    if (status.len != (ST_INIT | ST_OPEN) || status.aux != 0) return DRV_E_LOWERSTATE;
    state_.state = static_cast<uint8_t>(state_.state | ST_ATTACHED);
    return DRV_OK;
}

int32_t ProtocolDriver::Open(char* buffer, int32_t flags) {
    if ((state_.state & (ST_INIT | ST_ATTACHED)) != (ST_INIT | ST_ATTACHED)) return DRV_E_NOLOWER;
    LowerDriver lower = Lower();
    // OPEN_KEEPBAUD keeps the format as well, since the format options are set only inside this
    // branch.
    if (!(flags & OPEN_KEEPBAUD)) {
        lower.SetOption(OPT_BAUD, kOpenBaud);
        if (!(flags & OPEN_KEEPFORMAT)) {
            lower.SetOption(OPT_DATABITS, 8);
            lower.SetOption(OPT_PARITY, PARITY_NONE);
            lower.SetOption(OPT_STOPBITS, STOPBITS_ONE);
        }
    }
    // Leftover bytes go before the handshake, which judges the answers it receives one by one.
    lower.Purge(PURGE_TX | PURGE_RX);

    TelegramLayer telegrams(lower);
    int32_t result = telegrams.Handshake();
    if (result != DRV_OK) return result;
    // The caller's buffer must hold PROT_OPEN_BUFSIZE bytes. A text that had to be cut also fails
    // the open.
    result = ReadUnitData(telegrams, buffer, PROT_OPEN_BUFSIZE);
    if (result != DRV_OK) return result;
    state_.state = static_cast<uint8_t>(state_.state | ST_OPEN);
    return DRV_OK;
}

int32_t ProtocolDriver::Write(const char* value, int32_t index) {
    if (!Connected()) return DRV_E_NOTOPEN;
    // strnlen ends the search for the zero byte at 4096; a text cut there is still longer than the
    // 255 bytes a telegram carries.
    const std::string_view text =
        value != nullptr ? std::string_view(value, strnlen(value, kMaxValueText)) : std::string_view{};
    LowerDriver lower = Lower();
    TelegramLayer telegrams(lower);
    return WriteDeviceValue(telegrams, index, text);
}

int32_t ProtocolDriver::Read(void* data, int32_t selector, int32_t* aux) {
    if (!Connected()) return DRV_E_NOTOPEN;
    if (selector < RD_UNITDATA || selector > RD_ARCHIVEDATA) return DRV_E_SELECTOR;
    // Without a buffer a read would end as if the Vexa had nothing to give.
    if (data == nullptr) return DRV_E_ARGUMENT;
    LowerDriver lower = Lower();
    TelegramLayer telegrams(lower);
    const TDriverProc progress = ProgressCallback(aux);
    // For the first three selectors data is a text buffer of PROT_READ_BUFSIZE bytes, for the
    // archive it is a TDriverStream.
    switch (selector) {
    case RD_UNITDATA:
        return ReadUnitData(telegrams, static_cast<char*>(data), PROT_READ_BUFSIZE);
    case RD_DEVICE:
        // Updates state_.kyto20, by which both archive reads and ClearDevice choose their way, so
        // a device read has to come before them. The flag survives a close; Init clears it.
        return ReadDevice(telegrams, state_.kyto20, progress, static_cast<char*>(data), PROT_READ_BUFSIZE);
    case RD_ARCHIVEINFO:
        return ReadArchiveInfo(telegrams, state_.kyto20, progress, static_cast<char*>(data),
                               PROT_READ_BUFSIZE);
    case RD_ARCHIVEDATA:
        return ReadArchiveData(telegrams, state_.kyto20, progress, static_cast<TDriverStream*>(data));
    default:
        return DRV_E_SELECTOR;
    }
}

int32_t ProtocolDriver::IsOpen() const {
    return Connected() ? DRV_OK : DRV_E_NOTOPEN;
}

int32_t ProtocolDriver::Close() {
    if (!Connected()) return DRV_E_NOTOPEN;
    return SendEndMark();
}

int32_t ProtocolDriver::Detach() {
    // Refused while open, because Close still needs the serial entry for its end mark.
    if (state_.state & ST_OPEN) return DRV_E_STILLOPEN;
    if ((state_.state & (ST_INIT | ST_ATTACHED)) != (ST_INIT | ST_ATTACHED)) return DRV_E_NOLOWER;
    state_.serial = nullptr;
    state_.state = static_cast<uint8_t>(state_.state & ~ST_ATTACHED);
    return DRV_OK;
}

int32_t ProtocolDriver::Done() {
    // An attached driver is detached on the way. While the connection is open this fails and
    // ST_INIT stays set.
    if (state_.state & ST_ATTACHED) {
        const int32_t detached = Detach();
        if (detached != DRV_OK) return detached;
    }
    if (!(state_.state & ST_INIT)) return DRV_E_NOTINIT;
    state_.state = static_cast<uint8_t>(state_.state & ~ST_INIT);
    return DRV_OK;
}

int32_t ProtocolDriver::Status(int32_t& len, int32_t& aux) {
    aux = state_.lastError;
    // Reading the status uses up the last error; a second call in a row reports 0.
    state_.lastError = 0;
    len = state_.state;
    return DRV_OK;
}

int32_t ProtocolDriver::ClearDevice(int32_t len) {
    if (len != 0) return DRV_E_COMMAND;
    if (!Connected()) return DRV_E_NOTOPEN;
    LowerDriver lower = Lower();
    TelegramLayer telegrams(lower);
    int32_t result = telegrams.ExchangeLetter(state_.kyto20 ? 'N' : 'C');
    if (result != DRV_OK) return result;
    // The Vexa needs up to 15 seconds to confirm a deletion.
    result = lower.SetTimeout(kDeletionTimeout);
    if (result != DRV_OK) return result;
    uint8_t answer = 0;
    result = lower.ReceiveByte(answer);
    // A lost line keeps its own code; silence and a wrong answer both count as a deletion that was
    // not confirmed.
    if (result == DRV_E_LINELOST) return result;
    if (result != DRV_OK || answer != kAccepted) return DRV_E_NOACK;
    return DRV_OK;
}

int32_t ProtocolDriver::LineError(int32_t& aux) const {
    // Unlike lastError this number is not cleared by reading; it stays until Init or the next lost
    // line.
    aux = state_.lineError;
    return DRV_OK;
}

int32_t ProtocolDriver::LinkCheck() {
    if (!Connected()) return DRV_E_NOTOPEN;
    LowerDriver lower = Lower();
    uint8_t answer = 0;
    // Line failures and silence all become DRV_E_LINK, though a lost line still leaves its number
    // in lineError. The wait is the time-out that an earlier exchange left.
    if (lower.SendByte(kProbe) != DRV_OK || lower.ReceiveByte(answer) != DRV_OK) return DRV_E_LINK;
    return answer == kAccepted ? DRV_OK : DRV_E_LINK;
}

} // namespace vexa::prot
