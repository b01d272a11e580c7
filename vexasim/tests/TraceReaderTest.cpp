// The trace reader on every form the serial driver writes: one table of
// small traces, each with the events and times it must give.
#include "TraceReader.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace vexasim {
namespace {

// One event the reader must return. Rows may leave out Value, but the test compares it with 0
// then, so an unexpected value still fails.
struct Expected {
    TraceEventKind Kind;
    // Empty both for lines that carry no byte and for a byte recorded as "(**)".
    std::optional<uint8_t> Byte;
    // Microseconds since the first event of the same session, which is at 0 in each row.
    int64_t AtUs;
    int64_t Value = 0;
};

struct ReaderCase {
    const char* Name;
    std::string Text;
    // Counts the sessions in the whole text, while the fields after it describe the last session
    // alone.
    size_t Sessions;
    bool WallClock;
    bool Difference;
    std::vector<Expected> LastSession;
    // Set when the text stops inside a line; that line then gives no event.
    bool CutInLine = false;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures instead of the bytes of the struct.
void PrintTo(const ReaderCase& row, std::ostream* os) {
    *os << row.Name;
}

// Has to stay above kCases: dynamic initialisation within a file runs in order of definition, and
// the table concatenates these strings.
const std::string kHeader = "Start: 15.12.2026 09:05:07\r\n";
const std::string kTick = "1 Tick = 0.001 us\r\n";

using K = TraceEventKind;

// The first two rows share the tick header but not the unit: the difference stamp 2000 adds 2000
// us to 50 and gives 2050, while absolute stamps 1000000 ticks apart, at 0.001 us each, give 1000
// us. The first stamp is no offset, so 120 still gives time 0. A blank byte does not show its
// column, so "(20)" takes the direction of the byte before it: received after 'T', sent after '+'.
// In the last row "garbage" and ":" give no event, but "12:34" gives one of kind Other.
const ReaderCase kCases[] = {
    {"CounterDifference",
     kHeader + kTick +
         "0000000120:Opening:/dev/pts/3\r\n"
         "0000000050: D   (44)\r\n"
         "0000002000:   D (44)\r\n"
         "0000000010:Receive: State=-13\r\n",
     1,
     false,
     true,
     {{K::Other, std::nullopt, 0},
      {K::Sent, 0x44, 50},
      {K::Received, 0x44, 2050},
      {K::ReceiveState, std::nullopt, 2060, -13}}},
    {"CounterAbsoluteNanoseconds",
     kHeader + kTick +
         "0123456789000000:Timeout:2000\r\n"
         "0123456790000000: .   (02)\r\n"
         "0123456800000000:   + (2B)\r\n",
     1,
     false,
     false,
     {{K::Timeout, std::nullopt, 0, 2000}, {K::Sent, 0x02, 1000}, {K::Received, 0x2B, 11000}}},
    {"WallClockTimeOfDay",
     kHeader + "09:05:07:250: A   (41)\r\n"
               "09:05:07:265:   A (41)\r\n"
               "09:05:08:000:InternalTO:50\r\n",
     1,
     true,
     false,
     {{K::Sent, 0x41, 0}, {K::Received, 0x41, 15000}, {K::InternalWait, std::nullopt, 750000, 50}}},
    {"WallClockDifference",
     kHeader + "00:00:00:003: A   (41)\r\n"
               "00:00:00:015:   A (41)\r\n"
               "00:00:00:001:   B (42)\r\n",
     1,
     true,
     true,
     {{K::Sent, 0x41, 0}, {K::Received, 0x41, 15000}, {K::Received, 0x42, 16000}}},
    {"BlankBytesJoinTheirRun",
     kHeader + kTick +
         "0000000001:   T (54)\r\n"
         "0000000002:     (20)\r\n"
         "0000000001:   7 (37)\r\n"
         "0000000002: +   (2B)\r\n"
         "0000000001:     (20)\r\n",
     1,
     false,
     true,
     {{K::Received, 0x54, 0},
      {K::Received, 0x20, 2},
      {K::Received, 0x37, 3},
      {K::Sent, 0x2B, 5},
      {K::Sent, 0x20, 6}}},
    {"SeveralRunsTheLastCounts",
     kHeader + kTick + "0000000005: D   (44)\r\n" + kHeader + kTick + "0000000007: I   (49)\r\n" +
         "0000000003:Clear Buffer RX\r\n",
     2,
     false,
     true,
     {{K::Sent, 0x49, 0}, {K::Other, std::nullopt, 3}}},
    {"CutInTheMiddleOfALine",
     kHeader + kTick + "0000000005: D   (44)\r\n0000000007:   D (4",
     1,
     false,
     false,
     {{K::Sent, 0x44, 0}},
     true},
    {"MaskedBytes",
     kHeader + kTick + "0000000005: *   (**)\r\n0000000000:Masked:access code\r\n0000000001:   * (2A)\r\n",
     1,
     false,
     true,
     {{K::Sent, std::nullopt, 0}, {K::Masked, std::nullopt, 0}, {K::Received, 0x2A, 1}}},
    {"LinesThatAreNoTraceLinesAreSkipped",
     kHeader + kTick + "garbage\r\n:\r\n12:34\r\n0000000005:   ( (28)\r\n0000000001:  xx (41)\r\n",
     1,
     false,
     true,
     {{K::Other, std::nullopt, 0}, {K::Received, 0x28, 5}, {K::Other, std::nullopt, 6}}},
};

class TraceReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(TraceReaderTable, GivesTheRecordedEventsAndTimes) {
    const ReaderCase& row = GetParam();
    const Trace trace = ParseTrace(row.Text);
    // Fatal on purpose: back() on an empty list of sessions would be undefined behaviour.
    ASSERT_EQ(trace.Sessions.size(), row.Sessions);
    EXPECT_EQ(trace.CutInLine, row.CutInLine);
    const TraceSession& session = trace.Sessions.back();
    EXPECT_EQ(session.WallClock, row.WallClock);
    EXPECT_EQ(session.Difference, row.Difference);
    // Also fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(session.Events.size(), row.LastSession.size());
    for (size_t i = 0; i < row.LastSession.size(); ++i) {
        const TraceEvent& event = session.Events[i];
        const Expected& expected = row.LastSession[i];
        EXPECT_EQ(event.Kind, expected.Kind) << "event " << i << ": " << event.Message;
        EXPECT_EQ(event.Byte, expected.Byte) << "event " << i << ": " << event.Message;
        EXPECT_EQ(event.AtUs, expected.AtUs) << "event " << i << ": " << event.Message;
        EXPECT_EQ(event.Value, expected.Value) << "event " << i << ": " << event.Message;
        // LineNumber counts from 1, and the message must be the tail of its line: for a line of 20
        // characters and a message of 9 it has to be found at 11.
        EXPECT_EQ(trace.Lines.at(event.LineNumber - 1).find(event.Message),
                  trace.Lines.at(event.LineNumber - 1).size() - event.Message.size());
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, TraceReaderTable, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(TraceLinesAround, MarksTheLineAndShowsItsNeighbours) {
    const Trace trace = ParseTrace("a\nb\nc\nd\ne\n");
    EXPECT_EQ(TraceLinesAround(trace, 3, 1), "  2: b\n> 3: c\n  4: d\n");
    // The first line has no neighbour above it, so the excerpt starts at the marked line.
    EXPECT_EQ(TraceLinesAround(trace, 1, 1), "> 1: a\n  2: b\n");
}

} // namespace
} // namespace vexasim
