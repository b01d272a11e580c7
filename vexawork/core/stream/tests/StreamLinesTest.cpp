/*
 * Pins down where lines end for LF, CR and CR LF, and which bytes survive.
 */
#include "stream/StreamLines.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa {
namespace {

TEST(StreamLines, ReadStreamLineSplitsAtCrAndDropsControlBytes) {
    // The LF is dropped without ending the line, so "ab" and "cd" join; only the CR splits.
    TMemoryStream stream(std::string("ab\ncd\ref\t\x01\xe4"));
    stream.SetPosition(0);
    std::string line = "stale";
    ReadStreamLine(stream, line);
    EXPECT_EQ(line, "abcd");
    ReadStreamLine(stream, line);
    EXPECT_EQ(line, "ef\xe4") << "bytes from 32 to 255 stay, TAB and other control bytes go";
    EXPECT_EQ(stream.Position(), stream.Size());
    ReadStreamLine(stream, line);
    EXPECT_EQ(line, "") << "at the end of the stream the line is empty";
}

TEST(StreamLines, ReadStreamLineGivesEmptyLinesForCrLfPairs) {
    TMemoryStream stream("X1=00\r\n\r\nX2=01\r\n");
    stream.SetPosition(0);
    std::vector<std::string> lines;
    std::string line;
    while (stream.Position() < stream.Size()) {
        ReadStreamLine(stream, line);
        lines.push_back(line);
    }
    // After the CR of "X2=01" one LF remains, so the position is still below Size() and the loop
    // runs once more, which gives the last empty entry.
    EXPECT_EQ(lines, (std::vector<std::string>{"X1=00", "", "X2=01", ""}));
}

} // namespace
} // namespace vexa
