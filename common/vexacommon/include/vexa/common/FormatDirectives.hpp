// What a Format template asks of its arguments, so that a translated
// template can be checked against its source: for each argument index the
// kind of value the directives read from it. Follows the grammar of
// Format ("%" [index ":"] ["-"] [width] ["." precision] type, "*" reading
// an integer argument, "%%" a percent sign).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vexa {

struct DirectiveList {
    bool Valid = true;
    // Argument index -> 'i' (d, u, x and "*"), 'f' (e, f, g, n, m),
    // 's' (s) or 'p' (p). An argument read as two kinds makes it invalid.
    std::map<int, char> Arguments;
};

DirectiveList FormatDirectivesOf(std::string_view format);

// "0:s, 1:i" for messages; "keine" when there are none.
std::string DescribeDirectives(const DirectiveList& list);

} // namespace vexa
