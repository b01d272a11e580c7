#include "binding/DriverBinding.hpp"

#include "binding/DriverErrorText.hpp"
#include "binding/TextLines.hpp"
#include "binding/UserAbort.hpp"
#include "ports/PortDiagnosis.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <array>
#include <stdexcept>

namespace vexa {

namespace {

int32_t Call(const DriverLibrary& library, const char* which, int32_t command, void* data, int32_t& len,
             int32_t& aux) {
    if (!library.IsLoaded()) throw std::logic_error(std::string(which) + " driver called while not loaded");
    return library.Proc()(command, data, &len, &aux);
}

// Function addresses cross the driver boundary in the untyped data argument.
void* AsData(TDriverProc proc) {
    return reinterpret_cast<void*>(proc);
}
void* AsData(TIdleFunc func) {
    return reinterpret_cast<void*>(func);
}

} // namespace

DriverBinding::~DriverBinding() {
    DoneDrivers();
}

int32_t DriverBinding::CallSerial(int32_t command, void* data, int32_t& len, int32_t& aux) const {
    return Call(serial_, "serial", command, data, len, aux);
}

int32_t DriverBinding::CallProtocol(int32_t command, void* data, int32_t& len, int32_t& aux) const {
    return Call(protocol_, "protocol", command, data, len, aux);
}

void DriverBinding::InitDrivers(const std::string& programDir, const std::string& portName,
                                TIdleFunc idleFunc) {
    DoneDrivers(); // a second start must not drop loaded drivers without shutting them down
    serial_ = LoadDriver(programDir, kSerialDriverFile);
    protocol_ = LoadDriver(programDir, kProtocolDriverFile);

    // The serial driver's len and aux carry over from call to call where the
    // sequence says "as left"; each protocol call starts from 0.
    int32_t serialLen = 0;
    int32_t serialAux = 0;
    int32_t rc = CallSerial(DRV_INIT, nullptr, serialLen, serialAux);
    if (rc == 0) {
        // Another program that holds the port open without locking it would
        // take some of the Vexa's bytes: refused before the port is touched.
        if (const std::string heldOpen = PortHeldOpenText(portName); !heldOpen.empty())
            throw ELoadDriver(heldOpen);
        std::string parameters = Format("%s:%s", {portName, kSerialLineParameters});
        serialLen = 0;
        rc = CallSerial(DRV_OPEN, parameters.data(), serialLen, serialAux);
    }
    if (rc != 0) {
        // The driver's code alone names neither the port nor the cause.
        if (rc == DRV_E_PORT || rc > 0) {
            throw ELoadDriver(
                Format(Tr("Driver", "Fehler %d beim Initialisieren des Kommunikationstreibers. %s"),
                       {rc, PortOpenFailureText(portName, rc)}));
        }
        throw ELoadDriver(
            Format(Tr("Driver", "Fehler %d beim Initialisieren des Kommunikationstreibers"), {rc}));
    }

    int32_t len = 0;
    int32_t aux = 0;
    rc = CallProtocol(DRV_INIT, nullptr, len, aux);
    if (rc == 0) {
        len = 0;
        aux = 0;
        rc = CallProtocol(DRV_IDENT, nullptr, len, aux); // identification not used
    }
    if (rc == 0) {
        len = 0;
        aux = 0;
        rc = CallProtocol(DRV_ATTACH, AsData(serial_.Proc()), len, aux);
    }
    if (rc == 0) {
        serialLen = OPT_IDLEFUNC;
        rc = CallSerial(SER_SETPARAM, AsData(idleFunc), serialLen, serialAux);
    }
    if (rc != 0)
        throw ELoadDriver(Format(Tr("Driver", "Fehler %d beim Initialisieren des Protokolltreibers"), {rc}));
}

void DriverBinding::DoneDrivers() {
    if (protocol_.IsLoaded()) {
        for (const int32_t command : {DRV_CLOSE, DRV_DETACH, DRV_DONE}) {
            int32_t len = 0;
            int32_t aux = 0;
            CallProtocol(command, nullptr, len, aux);
        }
        protocol_.Unload();
    }
    if (serial_.IsLoaded()) {
        for (const int32_t command : {DRV_CLOSE, DRV_DONE}) {
            int32_t len = 0;
            int32_t aux = 0;
            CallSerial(command, nullptr, len, aux);
        }
        serial_.Unload();
    }
}

int32_t DriverBinding::ConnectVexa(OperationHost& host, std::vector<std::string>& lines) {
    lines.clear();
    std::array<char, PROT_OPEN_BUFSIZE> buffer{}; // first character zero

    const Answer answer = host.Ask("", Tr("Driver", kConnectQuestion), ButtonYes | ButtonCancel | ButtonHelp,
                                   kConnectHelpContext);
    if (answer != Answer::Yes) return DRV_E_ABORT;

    int32_t len = 0;
    int32_t aux = 0;
    int32_t rc = CallProtocol(DRV_OPEN, buffer.data(), len, aux);
    const std::string_view text = BufferText(buffer.data(), buffer.size());
    if (!text.empty()) lines = SplitTextLines(text);
    // The handshake counts a cancel reported by the idle function as a
    // missed probe and ends with -24; the person asked for the end, so the
    // connection ends as cancelled.
    if (rc != DRV_OK && UserAbort()) rc = DRV_E_ABORT;
    return rc;
}

int32_t DriverBinding::SetIdleFunction(TIdleFunc idleFunc) {
    int32_t len = OPT_IDLEFUNC;
    int32_t aux = 0;
    return CallSerial(SER_SETPARAM, AsData(idleFunc), len, aux);
}

} // namespace vexa

namespace vexa {

int32_t DriverBinding::LineErrorNumber() const {
    if (protocol_.Proc() == nullptr) return 0;
    int32_t len = 0;
    int32_t aux = 0;
    return CallProtocol(PROT_LINEERROR, nullptr, len, aux) == DRV_OK ? aux : 0;
}

int32_t DriverBinding::SerialLineErrorNumber() const {
    if (serial_.Proc() == nullptr) return 0;
    int32_t len = 0;
    int32_t aux = 0;
    return CallSerial(SER_LINEERROR, nullptr, len, aux) == DRV_OK ? aux : 0;
}

std::string DriverBinding::ErrorText(int32_t code) const {
    return DriverErrorText(code, code == DRV_E_LINELOST ? LineErrorNumber() : 0);
}

} // namespace vexa
