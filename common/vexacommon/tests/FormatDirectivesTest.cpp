// The argument kinds a template reads, as the catalogue check compares them.
#include "vexa/common/FormatDirectives.hpp"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// Arguments lists each argument once as index:kind in index order, with the kinds i, f, s and p.
// "keine" stands for an empty list.
struct DirectiveCase {
    const char* Format;
    bool Valid;
    const char* Arguments; // DescribeDirectives
};

TEST(FormatDirectives, ArgumentKindsFollowTheFormatGrammar) {
    // Each star takes an integer argument of its own, so "%*.*f" reads width, precision and then
    // the value. Reading one argument twice is valid if the kinds agree. On a conflict the list is
    // invalid but keeps the first kind.
    const DirectiveCase cases[] = {
        {"kein Platzhalter, 100%% sicher", true, "keine"},
        {"Lesen Archiv %d, Datenblock %d", true, "0:i, 1:i"},
        {"%s: %4.2f %x %u %e %g %n %m %p", true, "0:s, 1:f, 2:i, 3:i, 4:f, 5:f, 6:f, 7:f, 8:p"},
        {"%1:s vor %0:d", true, "0:i, 1:s"},
        {"%*.*f", true, "0:i, 1:i, 2:f"},
        {"%-8s|%.3d", true, "0:s, 1:i"},
        {"%0:s und %0:s", true, "0:s"},
        {"%0:s und %0:d", false, "0:s"},
        {"Ende %", false, "keine"},
        {"%q", false, "keine"},
    };
    for (const DirectiveCase& c : cases) {
        const DirectiveList list = FormatDirectivesOf(c.Format);
        EXPECT_EQ(list.Valid, c.Valid) << c.Format;
        EXPECT_EQ(DescribeDirectives(list), c.Arguments) << c.Format;
    }
}

} // namespace
} // namespace vexa
