/*
 * Sends a program to the device and collects its reply, with the driver's serial call for the
 * bytes and ProgressProc for the window and the abort. SendLines pushes line after line through
 * SendLine and checks that it went out whole; WaitForAnswer then polls byte by byte until
 * AnswerIsOk holds or the time is up. Driver results travel back as return values, while a lost
 * line is raised as EDownloadError with the text LineLostText builds, so callers must handle both.
 */
#include "download/DownloadTransfer.hpp"

#include "binding/DriverErrorText.hpp"
#include "download/DownloadError.hpp"
#include "download/ProgramFile.hpp"
#include "ports/PortDiagnosis.hpp"
#include "progress/ProgressDialog.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"
#include "vexa/Drivers.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace vexa {

namespace {

constexpr uint32_t kSecondMs = 1000;
constexpr uint32_t kPollMs = 50;

// ProgressProc gets pointers to local copies, so nothing it writes there reaches the caller's loop
// counter.
int32_t CallProgress(int32_t counter) {
    int32_t len = counter;
    int32_t aux = 0;
    return ProgressProc(0, nullptr, &len, &aux);
}

} // namespace

std::string LineLostText(const DriverBinding& drivers, const std::string& portName, int32_t driverResult) {
    // Only a positive driverResult is a system error number; zero and the driver's own negative
    // results fall back to the number the driver kept.
    int error = driverResult > 0 ? driverResult : drivers.SerialLineErrorNumber();
    struct stat info {};
    if (error == 0 && ::stat(PortDevicePath(portName).c_str(), &info) != 0) error = errno;
    if (error == 0) error = EIO;
    return DriverErrorText(DRV_E_LINELOST, error) +
           Format(Tr("Download", " (Schnittstelle '%s')"), {ToDisplayText(portName)});
}

int32_t SendLine(const DriverBinding& drivers, std::string_view line, int32_t& written) {
    std::array<char, kMaxProgramLine + 2> buffer{};
    if (line.size() > kMaxProgramLine) {
        throw EDownloadError(
            Tr("Download", "Die Programmzeile ist länger als 254 Zeichen und kann nicht gesendet werden"));
    }
    std::memcpy(buffer.data(), line.data(), line.size());
    buffer[line.size()] = '\r'; // the zero after it is already there
    // The length counts the CR but not the zero: ':00000001FF' has 11 characters and goes out as
    // 12 bytes.
    int32_t len = static_cast<int32_t>(line.size() + 1);
    written = 0;
    return drivers.CallSerial(DRV_WRITE, buffer.data(), len, written);
}

int32_t SendLines(const DriverBinding& drivers, const std::vector<std::string>& lines, int32_t& linesSent,
                  const std::string& portName) {
    linesSent = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int32_t status = CallProgress(static_cast<int32_t>(i + 1));
        if (status != DRV_OK) return status;
        int32_t written = 0;
        status = SendLine(drivers, lines[i], written);
        if (status != DRV_OK) return status;
        if (written != static_cast<int32_t>(lines[i].size() + 1))
            throw EDownloadError(LineLostText(drivers, portName, DRV_OK));
        ++linesSent;
    }
    return DRV_OK;
}

bool AnswerIsOk(std::string_view answer) {
    // Searching the whole collected text finds an OK whose letters came in separate reads.
    return UpperCase(answer).find("OK") != std::string::npos;
}

int32_t WaitForAnswer(const DriverBinding& drivers, const DownloadTiming& timing, std::string& answer,
                      const std::string& portName) {
    const std::function<uint32_t()> clock =
        timing.Clock ? timing.Clock : std::function<uint32_t()>(GetTickCount);
    const std::function<void(uint32_t)> sleep =
        timing.Sleep ? timing.Sleep : std::function<void(uint32_t)>([](uint32_t ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });

    answer.clear();
    int32_t status = DRV_OK;
    // The answer is judged between seconds, not after each byte: an 'ok' read 100 ms into a second
    // still lets that second run out, and text behind it is collected too.
    for (int32_t seconds = 0; seconds < timing.WaitSeconds && status == DRV_OK && !AnswerIsOk(answer);
         ++seconds) {
        const uint32_t start = clock();
        do {
            sleep(kPollMs);
            status = CallProgress(seconds);
            if (status != DRV_OK) break;
            int32_t len = 0;
            int32_t aux = 0;
            const int32_t waiting = drivers.CallSerial(SER_INQUEUE, nullptr, len, aux);
            // Only a port that is gone has no queue to look at.
            if (waiting < 0) throw EDownloadError(LineLostText(drivers, portName, waiting));
            if (waiting > 0) {
                char byte = 0;
                len = 1;
                aux = 0;
                status = drivers.CallSerial(DRV_READ, &byte, len, aux);
                // A positive result is a system error and means the port is gone; a negative one
                // is handed back through status.
                if (status > 0) throw EDownloadError(LineLostText(drivers, portName, status));
                if (status != DRV_OK) break;
                answer += byte;
            }
            // Unsigned difference: a wrapping tick count still measures right.
        } while (clock() - start < kSecondMs);
    }
    return status;
}

} // namespace vexa
