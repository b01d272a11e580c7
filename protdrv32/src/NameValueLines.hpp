// The NAME=VALUE lines of a device data text, one per name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::prot {

class NameValueLines {
public:
    // Takes the lines of a text whose lines end with CR LF (the last one may not).
    explicit NameValueLines(std::string_view text = {});

    // Replaces the value of an existing line of that name; adds a line at the
    // end for a new name unless the value is empty.
    void Set(std::string_view name, std::string_view value);

    // Every line followed by CR LF.
    std::string ToText() const;

private:
    std::vector<std::string> lines_;
};

} // namespace vexa::prot
