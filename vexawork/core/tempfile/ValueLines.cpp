/*
 * Writes the value series as text, adding to what out already holds. WriteHexLines goes forward
 * and decides before each value whether a new line starts, WriteXLines goes backward in groups of
 * four; an empty series adds nothing in either.
 */
#include "tempfile/ValueLines.hpp"

#include "tempfile/NumberForms.hpp"

namespace vexa {

namespace {
constexpr int kValuesPerHexLine = 11;
constexpr int32_t HexLineBreakValue = 0xFF0;
constexpr size_t kValuesPerXLine = 4;
} // namespace

void WriteHexLines(const TData& values, std::string& out) {
    out.reserve(out.size() + values.size() * 6 + 2);
    int count = 0;
    for (const int32_t value : values) {
        // count > 0 keeps a value of FF0 or more from putting an empty line before itself. The
        // comparison is signed, so -1 does not force a new line and shows as &HFFFFFFFF.
        if (count == kValuesPerHexLine || (count > 0 && value >= HexLineBreakValue)) {
            out += "\r\n";
            count = 0;
        }
        if (count > 0) {
            out += ',';
        }
        out += "&H";
        AppendHexUpper(out, static_cast<uint32_t>(value), 3);
        ++count;
    }
    if (count > 0) {
        out += "\r\n";
    }
}

void WriteXLines(const TData& values, std::string& out) {
    out.reserve(out.size() + values.size() * 4 + values.size() / 4 * 12 + 16);
    size_t lineNumber = 0;
    for (size_t done = 0; done < values.size(); done += kValuesPerXLine) {
        out += 'x';
        out += std::to_string(++lineNumber);
        out += '=';
        for (size_t i = done; i < done + kValuesPerXLine; ++i) {
            if (i < values.size()) {
                // Counts back from the end: the values 1 to 5 give x1=005004003002 and
                // x2=001000000000.
                AppendHexUpper(out, static_cast<uint32_t>(values[values.size() - 1 - i]), 3);
            } else {
                out += "000";
            }
        }
        out += "\r\n";
    }
}

} // namespace vexa
