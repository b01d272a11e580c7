// The serial trace log: settings file, trace file, time stamps and lines.
#include "TraceLog.hpp"

#include "vexa/common/Convert.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/TraceFile.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::serial {

namespace {

constexpr const char* kLineEnd = "\r\n";
// A trace line holds at most 255 characters, its line end included.
constexpr size_t kMaxLineLength = 255;
constexpr size_t kMaxLineText = kMaxLineLength - 2;
// The settings file is a handful of short lines; anything larger is not one.
constexpr off_t kMaxSettingsSize = 64 * 1024;
constexpr double kMicrosecondsPerSecond = 1000000.0;
constexpr time_t kAutoRemoveAge = 24 * 60 * 60;
constexpr const char* kStampPattern = "hh:nn:ss:zzz";

struct TraceSettings {
    std::string file;
    int32_t realTime = 0;
    int32_t diff = 0;
    int32_t autoRemove = 0;
    int32_t maxSize = 0;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Opens without blocking (a FIFO or device under the name must not hang the
// driver load) and keeps the descriptor only for a regular file.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        content.append(buffer, static_cast<size_t>(got));
        if (content.size() > static_cast<size_t>(kMaxSettingsSize)) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return content;
}

// NAME=VALUE lines, names without regard to case, the first line of a name
// counts; unknown lines are ignored.
std::optional<TraceSettings> ReadTraceSettings(const std::string& path) {
    const std::optional<std::string> content = ReadSmallFile(path);
    if (!content) return std::nullopt;

    TraceSettings settings;
    bool haveFile = false, haveRealTime = false, haveDiff = false, haveAutoRemove = false,
         haveMaxSize = false;
    std::string_view rest = *content;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = TrimBlanks(line.substr(0, equals));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        auto number = [&](bool& seen, int32_t& target) {
            if (seen) return;
            seen = true;
            target = vexa::StrToIntDef(value, 0);
        };
        if (EqualsIgnoringCase(name, "FILE")) {
            if (!haveFile) settings.file = std::string(value);
            haveFile = true;
        } else if (EqualsIgnoringCase(name, "REALTIME")) {
            number(haveRealTime, settings.realTime);
        } else if (EqualsIgnoringCase(name, "DIFF")) {
            number(haveDiff, settings.diff);
        } else if (EqualsIgnoringCase(name, "AUTOREMOVE")) {
            number(haveAutoRemove, settings.autoRemove);
        } else if (EqualsIgnoringCase(name, "MAXSIZE")) {
            number(haveMaxSize, settings.maxSize);
        }
    }
    return settings;
}

void RemoveWhenOlderThanOneDay(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const time_t now = std::time(nullptr);
    if (now - st.st_mtime > kAutoRemoveAge) ::unlink(path.c_str());
}

std::string ZeroPadded(uint64_t value, size_t width) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
    std::string padded(text.size() < width ? width - text.size() : 0, '0');
    padded += text;
    return padded;
}

// value * 1000000 / frequency without overflow for any counter difference.
uint64_t TicksToMicroseconds(uint64_t ticks, uint64_t frequency) {
    constexpr uint64_t perSecond = 1000000;
    const uint64_t whole = ticks / frequency;
    const uint64_t part = ticks % frequency;
    // part < frequency; the product fits as long as frequency < 1.8e13.
    if (frequency <= UINT64_MAX / perSecond) return whole * perSecond + part * perSecond / frequency;
    return whole * perSecond + static_cast<uint64_t>(static_cast<double>(part) * kMicrosecondsPerSecond /
                                                     static_cast<double>(frequency));
}

uint64_t MonotonicNanoseconds() {
    timespec ts{};
    if (::clock_gettime(CLOCK_MONOTONIC_RAW, &ts) != 0) ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

char HexDigit(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}

} // namespace

TraceLog::Clock TraceLog::SystemClock() {
    Clock clock;
    clock.counter = MonotonicNanoseconds;
    clock.counterFrequency = 1000000000ull;
    clock.wallClock = [] { return vexa::Now(); };
    return clock;
}

TraceLog::TraceLog() : TraceLog(SystemClock()) {}

TraceLog::TraceLog(Clock clock) : clock_(std::move(clock)) {
    // A zero frequency would divide by zero in every counter stamp.
    if (clock_.counterFrequency == 0) clock_.counterFrequency = 1000000000ull;
}

TraceLog::~TraceLog() {
    Close();
}

void TraceLog::Open(const std::string& settingsPath) {
    Close();
    try {
        const std::optional<TraceSettings> settings = ReadTraceSettings(settingsPath);
        if (!settings || settings->file.empty()) return;

        wallClockMode_ = settings->realTime != 0;
        diffMode_ = settings->diff != 0;
        maxSize_ = settings->maxSize;

        if (settings->autoRemove != 0) RemoveWhenOlderThanOneDay(settings->file);
        OpenTraceFile(settings->file);
    } catch (const std::exception&) {
        // The driver works without trace when its settings cannot be used.
        Close();
    }
}

void TraceLog::OpenForRun(const std::string& tracePath) {
    Close();
    if (tracePath.empty()) return;
    wallClockMode_ = false;
    diffMode_ = true;
    maxSize_ = 0;
    try {
        OpenTraceFile(tracePath);
    } catch (const std::exception&) {
        Close();
    }
}

void TraceLog::OpenTraceFile(const std::string& path) {
    // Owner-only, never through a link, never another user's file: the
    // trace holds every byte of the line, access codes too. A refused file
    // means no trace, as a trace file that cannot be opened does.
    const int fd = vexa::OpenTraceFileForAppend(path).Fd;
    if (fd < 0) return;
    file_ = ::fdopen(fd, "a");
    if (file_ == nullptr) {
        ::close(fd);
        return;
    }
    // One write per line, nothing held back in a buffer.
    std::setvbuf(file_, nullptr, _IONBF, 0);

    WriteHeader();
    loggingOn_ = true;
    previousCounter_ = clock_.counter();
    previousTime_ = clock_.wallClock();
}

void TraceLog::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    loggingOn_ = false;
}

bool TraceLog::IsOpen() const {
    return file_ != nullptr;
}

void TraceLog::SwitchLogging(bool on) {
    if (on) {
        if (!IsOpen()) return;
        loggingOn_ = true;
        WriteLine("Start Log");
    } else {
        if (loggingOn_) WriteLine("Stop Log");
        loggingOn_ = false;
    }
}

void TraceLog::WriteLine(std::string_view message) {
    if (!IsOpen()) return;
    try {
        std::string line = TimeStamp();
        line += ':';
        line += message;
        if (line.size() > kMaxLineText) line.resize(kMaxLineText);
        line += kLineEnd;
        if (AtSizeLimit()) return;
        Append(line);
    } catch (const std::exception&) {
        // Trace failures never reach the driver's commands.
    }
}

void TraceLog::WriteSent(const uint8_t* bytes, size_t count) {
    WriteByteLines(bytes, count, true);
}

void TraceLog::WriteReceived(const uint8_t* bytes, size_t count) {
    WriteByteLines(bytes, count, false);
}

void TraceLog::WriteByteLines(const uint8_t* bytes, size_t count, bool sent) {
    if (!IsOpen() || !loggingOn_ || bytes == nullptr) return;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t byte = bytes[i];
        const char shown = byte < 32 ? '.' : static_cast<char>(byte);
        const char hex[2] = {HexDigit(byte >> 4u), HexDigit(byte)};
        std::string message;
        if (sent) {
            message = {' ', shown, ' ', ' ', ' ', '(', hex[0], hex[1], ')'};
        } else {
            message = {' ', ' ', ' ', shown, ' ', '(', hex[0], hex[1], ')'};
        }
        WriteLine(message);
    }
}

void TraceLog::WriteHeader() {
    const double now = clock_.wallClock();
    Append("Start: " + vexa::DateToStr(now) + " " + vexa::TimeToStr(now) + kLineEnd);
    if (!wallClockMode_) {
        const double microsecondsPerTick =
            kMicrosecondsPerSecond / static_cast<double>(clock_.counterFrequency);
        Append("1 Tick = " + vexa::FloatToStrGeneral(microsecondsPerTick) + " us" + kLineEnd);
    }
}

std::string TraceLog::TimeStamp() {
    return wallClockMode_ ? WallClockStamp() : CounterStamp();
}

std::string TraceLog::WallClockStamp() {
    const double now = clock_.wallClock();
    if (!diffMode_) return vexa::FormatDateTime(kStampPattern, now);
    // A wall clock set back shows as no time elapsed rather than a negative time.
    const double elapsed = std::max(0.0, now - previousTime_);
    previousTime_ = now;
    return vexa::FormatDateTime(kStampPattern, elapsed);
}

std::string TraceLog::CounterStamp() {
    constexpr size_t stampDigits = 10;
    const uint64_t now = clock_.counter();
    if (!diffMode_) return ZeroPadded(now, stampDigits);
    const uint64_t ticks = now >= previousCounter_ ? now - previousCounter_ : 0;
    previousCounter_ = now;
    return ZeroPadded(TicksToMicroseconds(ticks, clock_.counterFrequency), stampDigits);
}

bool TraceLog::AtSizeLimit() const {
    if (maxSize_ <= 0) return false;
    struct stat st {};
    if (::fstat(::fileno(file_), &st) != 0) return false;
    return st.st_size >= maxSize_;
}

void TraceLog::Append(std::string_view text) {
    if (file_ == nullptr) return;
    // Write failures are ignored; a later line may succeed again.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) std::clearerr(file_);
}

std::string DefaultTraceSettingsPath() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the program's own directory there is no trace, rather than a
    // settings file looked up in whatever the working directory is.
    if (error || exe.empty()) return {};
    return (exe.parent_path() / "TRRS232.TXT").string();
}

void OpenProcessTrace(TraceLog& trace) {
    const char* runTrace = std::getenv(kRunTraceVariable);
    if (runTrace != nullptr && *runTrace != '\0') {
        trace.OpenForRun(runTrace);
        return;
    }
    trace.Open(DefaultTraceSettingsPath());
}

} // namespace vexa::serial
