/*
 * Checks the position shared by writes and reads, and the driver's append when it succeeds and
 * when it is refused.
 */
#include "stream/MemoryStream.hpp"

#include "vexa/common/Exception.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(MemoryStream, ReadsWhatWasWrittenAndFailsPastTheEnd) {
    TMemoryStream s;
    s.Write("abc");
    s.SetPosition(0);
    char buf[4] = {};
    EXPECT_EQ(s.Read(buf, 2), 2);
    EXPECT_STREQ(buf, "ab");
    // Only "c" is left, and Read takes it before the throw, hence position 3 below.
    EXPECT_THROW(s.ReadBuffer(buf, 2), EReadError);
    EXPECT_EQ(s.Position(), 3);
}

TEST(MemoryStream, DriverViewAppendsAtTheEndAndReportsFailure) {
    TMemoryStream s("xy");
    s.SetPosition(0);
    TDriverStream d = s.AsDriverStream();
    EXPECT_EQ(d.Size(d.Context), 2);
    EXPECT_EQ(d.Append(d.Context, "12", 2), 0);
    EXPECT_EQ(s.View(), "xy12");

    s.SetWriteLimitForTesting(5);
    // Four bytes plus two make 6, over the limit of 5.
    EXPECT_NE(d.Append(d.Context, "34", 2), 0);
    EXPECT_EQ(s.View(), "xy12") << "a failed append leaves the stream as it was";
    EXPECT_NE(d.Append(d.Context, nullptr, 1), 0);
}

} // namespace
} // namespace vexa
