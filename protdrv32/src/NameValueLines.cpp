/*
 * Splits a text into lines, replaces or adds values by name and joins the lines again in unchanged
 * order; lines without an equals sign pass through untouched.
 */
#include "NameValueLines.hpp"

namespace vexa::prot {

NameValueLines::NameValueLines(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines_.emplace_back(text.substr(0, end));
        // A last line without CR LF leaves nothing over, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
    }
}

void NameValueLines::Set(std::string_view name, std::string_view value) {
    for (std::string& line : lines_) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && std::string_view(line).substr(0, equals) == name) {
            line.replace(equals + 1, std::string::npos, value);
            return;
        }
    }
    // Tested after the search, so that an empty value can still blank an existing line.
    if (value.empty()) return;
    std::string line(name);
    line += '=';
    line += value;
    lines_.push_back(std::move(line));
}

std::string NameValueLines::ToText() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace vexa::prot
