/*
 * Turns the text of a serial trace into sessions of timed events, and quotes numbered lines of it
 * back for messages. ParseTrace cuts the text into lines, and each line with a stamp passes
 * through Classify into the current SessionBuilder. A header line or the end of the text calls
 * Finish, which settles what a single line cannot tell: the direction of blank bytes first, then
 * whether the stamps are absolute or differences, and so the event times in microseconds. Until
 * then events, stamps and directions are kept in three vectors that share one index.
 */
#include "TraceReader.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexasim {

namespace {

constexpr std::string_view kHeader = "Start: ";
constexpr std::string_view kTickLine = "1 Tick = ";
constexpr std::string_view kReceiveState = "Receive: State=";
constexpr std::string_view kTimeout = "Timeout:";
constexpr std::string_view kInternalWait = "InternalTO:";
constexpr std::string_view kMasked = "Masked:";
// The driver's counter runs in nanoseconds; a file without its tick line
// is read with that.
constexpr double kDefaultTickUs = 0.001;
constexpr int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
// Far beyond any session, and far from overflowing when added up.
constexpr int64_t kMaxTimeUs = INT64_C(1) << 52;

// Either marks a blank byte whose line fits both forms. TraceEvent only gets a kind, so this doubt
// is kept beside the events until ResolveBlankBytes has settled it.
enum class Direction { Sent, Received, Either };

// The message is a view into the text being parsed, so a RawLine must not outlive it. Classify
// copies the message into the event.
struct RawLine {
    size_t number;
    uint64_t stamp;
    std::string_view message;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes the text only if the number fills it to the end: "12" and "-3" pass, while "", "12 ms" and
// a value too large for 64 bits give nothing.
std::optional<int64_t> Integer(std::string_view text) {
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// "hh:nn:ss:zzz:" -> milliseconds and the message after it.
std::optional<std::pair<uint64_t, std::string_view>> WallClockStamp(std::string_view line) {
    constexpr std::string_view pattern = "dd:dd:dd:ddd:";
    if (line.size() < pattern.size()) return std::nullopt;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'd' ? !IsDigit(line[i]) : line[i] != ':') return std::nullopt;
    }
    auto number = [&](size_t at, size_t digits) {
        uint64_t value = 0;
        for (size_t i = 0; i < digits; ++i)
            value = value * 10 + static_cast<uint64_t>(line[at + i] - '0');
        return value;
    };
    // For "01:02:03:004:" this is ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004.
    const uint64_t ms = ((number(0, 2) * 60 + number(3, 2)) * 60 + number(6, 2)) * 1000 + number(9, 3);
    return std::make_pair(ms, line.substr(pattern.size()));
}

// "0123456789:" -> the counter value and the message after it.
std::optional<std::pair<uint64_t, std::string_view>> CounterStamp(std::string_view line) {
    const size_t colon = line.find(':');
    // The largest 64-bit value has 20 digits, so a colon further along cannot end a counter value.
    if (colon == std::string_view::npos || colon == 0 || colon > 20) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < colon; ++i) {
        if (!IsDigit(line[i])) return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(line[i] - '0');
        // The test is made before multiplying, as unsigned arithmetic would wrap silently. A value
        // that would not fit sticks at UINT64_MAX, and further digits leave it there.
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    return std::make_pair(value, line.substr(colon + 1));
}

// " c   (HH)" sent, "   c (HH)" received; a blank as the character reads
// the same both ways. "(**)" is a byte masked for the support bundle.
bool ByteLine(std::string_view message, Direction& direction, std::optional<uint8_t>& byte) {
    // The columns are fixed: a sent character stands at index 1, a received one at index 3, the
    // bracket at 5 and the hex digits at 6 and 7. So " A   (41)" is a sent 0x41 and "   A (41)" a
    // received one.
    if (message.size() != 9 || message[0] != ' ' || message[4 + 1] != '(' || message[8] != ')') return false;
    if (message[2] != ' ') return false;
    const bool sentForm = message[3] == ' ' && message[4] == ' ';
    const bool receivedForm = message[1] == ' ' && message[4] == ' ';
    if (!sentForm && !receivedForm) return false;
    direction = sentForm && receivedForm ? Direction::Either
                : sentForm               ? Direction::Sent
                                         : Direction::Received;
    if (message[6] == '*' && message[7] == '*') {
        // A masked byte still counts as a byte line. The event keeps its direction and its time
        // and only lacks the value.
        byte.reset();
        return true;
    }
    const std::optional<int> high = HexValue(message[6]);
    const std::optional<int> low = HexValue(message[7]);
    if (!high || !low) return false;
    byte = static_cast<uint8_t>(*high * 16 + *low);
    return true;
}

TraceEvent Classify(const RawLine& raw, Direction& direction) {
    TraceEvent event;
    event.LineNumber = raw.number;
    event.Message = std::string(raw.message);
    direction = Direction::Either;
    std::optional<uint8_t> byte;
    if (ByteLine(raw.message, direction, byte)) {
        // For Either, Received is just a placeholder until ResolveBlankBytes runs; the direction
        // handed back to the caller tells the two apart.
        event.Kind = direction == Direction::Sent ? TraceEventKind::Sent : TraceEventKind::Received;
        event.Byte = byte;
        return event;
    }
    // Changes the event only when both the prefix and the number after it fit. A line such as
    // "Timeout:abc" therefore falls through and keeps the default kind, with its message intact.
    auto numberAfter = [&](std::string_view prefix, TraceEventKind kind) {
        if (!raw.message.starts_with(prefix)) return false;
        const std::optional<int64_t> value = Integer(raw.message.substr(prefix.size()));
        if (!value) return false;
        event.Kind = kind;
        event.Value = *value;
        return true;
    };
    if (numberAfter(kReceiveState, TraceEventKind::ReceiveState) ||
        numberAfter(kTimeout, TraceEventKind::Timeout) ||
        numberAfter(kInternalWait, TraceEventKind::InternalWait))
        return event;
    if (raw.message.starts_with(kMasked)) event.Kind = TraceEventKind::Masked;
    return event;
}

// A blank byte reads the same in both directions: it belongs to the run of
// bytes around it, the one before it first.
void ResolveBlankBytes(std::vector<TraceEvent>& events, const std::vector<Direction>& directions) {
    auto isByte = [](const TraceEvent& e) {
        return e.Kind == TraceEventKind::Sent || e.Kind == TraceEventKind::Received;
    };
    for (size_t i = 0; i < events.size(); ++i) {
        if (directions[i] != Direction::Either || !isByte(events[i])) continue;
        std::optional<TraceEventKind> kind;
        // Earlier blanks may be trusted here, because the outer loop runs forward and has already
        // settled them. That is how a whole run of blanks takes over the direction of the byte
        // before it.
        for (size_t j = i; j-- > 0 && !kind;)
            if (isByte(events[j])) kind = events[j].Kind;
        // Reached only when no byte comes before. Later blanks must be skipped, since they still
        // carry the placeholder kind.
        for (size_t j = i + 1; j < events.size() && !kind; ++j)
            if (isByte(events[j]) && directions[j] != Direction::Either) kind = events[j].Kind;
        // A session whose bytes are all blank gives no hint, so they count as received.
        events[i].Kind = kind.value_or(TraceEventKind::Received);
    }
}

// The trace does not say whether its stamps are differences. Absolute
// stamps never fall (a wall clock may pass midnight once in a while) and
// lie far from zero compared with the session's length; differences are
// small and go up and down.
void AssignTimes(TraceSession& session, const std::vector<uint64_t>& stamps, double tickUs) {
    if (stamps.empty()) return;
    bool rising = true;
    uint64_t previous = stamps.front();
    uint64_t dayWraps = 0;
    std::vector<uint64_t> unwrapped;
    unwrapped.reserve(stamps.size());
    for (uint64_t stamp : stamps) {
        uint64_t value = stamp;
        if (session.WallClock && value + kMsPerDay / 2 < previous) ++dayWraps;
        value += dayWraps * static_cast<uint64_t>(kMsPerDay);
        if (value < previous) rising = false;
        unwrapped.push_back(value);
        previous = std::max(previous, value);
    }
    // Stamps 5000, 5010, 5030 never fall, and 5000 is more than their span of 30, so they are
    // absolute. 5, 3, 8 fall and are differences. 1, 2, 9 rise, but 1 is not more than 8, so they
    // are differences too. The subtraction cannot wrap, because it is only reached when the stamps
    // rise.
    session.Difference = !(rising && unwrapped.front() > unwrapped.back() - unwrapped.front());

    // Wall-clock stamps are in milliseconds, whether absolute or not. Counter differences are
    // taken as microseconds, and only absolute counter values are scaled by the tick.
    const double unitUs = session.WallClock ? 1000.0 : (session.Difference ? 1.0 : tickUs);
    auto toUs = [&](uint64_t amount) {
        const double us = static_cast<double>(amount) * unitUs;
        // The cap is tested on the double, since converting one that does not fit into int64_t is
        // undefined. The negated comparison also catches NaN. Fractions are cut off: 1999 ticks of
        // 0.001 us give 1.
        return us >= static_cast<double>(kMaxTimeUs) || !(us >= 0) ? kMaxTimeUs : static_cast<int64_t>(us);
    };
    int64_t sum = 0;
    for (size_t i = 0; i < session.Events.size(); ++i) {
        if (session.Difference) {
            // Both terms are at most 2^52, so their sum fits easily before it is capped again.
            sum = std::min(kMaxTimeUs, sum + toUs(stamps[i]));
            session.Events[i].AtUs = sum;
        } else {
            session.Events[i].AtUs = toUs(unwrapped[i] - unwrapped.front());
        }
    }
    // Differences of 500, 20 and 30 add up to 500, 520 and 550 and end as 0, 20 and 50. The first
    // event thus lies at 0, as it does with absolute stamps.
    if (session.Difference && !session.Events.empty()) {
        // The first stamp counts from the driver's load, not from the first line.
        const int64_t first = session.Events.front().AtUs;
        for (TraceEvent& event : session.Events)
            event.AtUs -= first;
    }
}

// Collects one session until its end is known. Events, stamps and directions must grow together,
// one entry each per stamped line, because Finish matches them by index.
struct SessionBuilder {
    TraceSession session;
    std::vector<uint64_t> stamps;
    std::vector<Direction> directions;
    double tickUs = kDefaultTickUs;
    bool wallClockSeen = false;
    bool counterSeen = false;

    // Moves the session out, so the builder must be replaced before it is used again. WallClock
    // has to be set before AssignTimes, which picks its unit by it.
    void Finish(std::vector<TraceSession>& sessions) {
        // Line numbers start at 1, so a HeaderLine of 0 means that no header was seen. Stamped
        // lines before the first header still make a session, whereas an empty start of the file
        // makes none.
        if (session.HeaderLine == 0 && session.Events.empty()) return;
        // Mixed forms cannot come from one driver load; the majority decides.
        session.WallClock = wallClockSeen && !counterSeen;
        ResolveBlankBytes(session.Events, directions);
        AssignTimes(session, stamps, tickUs);
        sessions.push_back(std::move(session));
    }
};

} // namespace

// Every line goes into Lines, whether understood or not, so that line numbers match the file. The
// trace holds copies, and the text may be a temporary.
Trace ParseTrace(std::string_view text) {
    Trace trace;
    SessionBuilder builder;
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        const bool complete = end != std::string_view::npos;
        text = complete ? text.substr(end + 1) : std::string_view{};
        // Traces with CRLF line ends would otherwise fail the exact length test in ByteLine and
        // the full-number test in Integer.
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        trace.Lines.emplace_back(line);
        if (!complete) {
            // A file cut by a crash or a copy: its last line may be half of one.
            trace.CutInLine = true;
            break;
        }
        if (line.starts_with(kHeader)) {
            builder.Finish(trace.Sessions);
            // A fresh builder also drops the tick of the session before, so a tick line counts
            // only for the session it stands in.
            builder = SessionBuilder{};
            builder.session.HeaderLine = number;
            builder.session.Header = std::string(line.substr(kHeader.size()));
            continue;
        }
        if (line.starts_with(kTickLine)) {
            std::string_view value = line.substr(kTickLine.size());
            double tick = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), tick);
            // Text after the number is allowed, as in "0.5 us". A value that is unreadable, not
            // positive or 1e9 and above leaves the tick as it was. The tick is applied in Finish,
            // so its line may also come after events.
            if (ec == std::errc() && ptr != value.data() && tick > 0 && tick < 1e9) builder.tickUs = tick;
            continue;
        }
        // The wall clock must be tried first: CounterStamp would take "12:34:56:789:" for the
        // counter value 12 with the rest as its message.
        std::optional<std::pair<uint64_t, std::string_view>> stamped = WallClockStamp(line);
        if (stamped) {
            builder.wallClockSeen = true;
        } else if ((stamped = CounterStamp(line))) {
            builder.counterSeen = true;
        } else {
            continue;
        }
        Direction direction = Direction::Either;
        builder.session.Events.push_back(
            Classify(RawLine{number, stamped->first, stamped->second}, direction));
        builder.stamps.push_back(stamped->first);
        builder.directions.push_back(direction);
    }
    // The last session has no following header to close it. This also covers a text cut in its
    // last line, whose whole lines before the cut are kept.
    builder.Finish(trace.Sessions);
    return trace;
}

Trace ReadTraceFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the trace '" + path + "': " + std::strerror(errno));
    std::ostringstream content;
    // With an empty file this sets the fail bit of content, not the bad bit of in. Such a file is
    // no error and gives a trace without sessions.
    content << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read the trace '" + path + "'");
    return ParseTrace(content.str());
}

std::string TraceLinesAround(const Trace& trace, size_t lineNumber, size_t around) {
    std::string text;
    if (trace.Lines.empty()) return text;
    const size_t first = lineNumber > around ? lineNumber - around : 1;
    const size_t last = std::min(trace.Lines.size(), lineNumber + around);
    for (size_t n = first; n <= last; ++n) {
        text += (n == lineNumber ? "> " : "  ") + std::to_string(n) + ": " + trace.Lines[n - 1] + "\n";
    }
    return text;
}

} // namespace vexasim
