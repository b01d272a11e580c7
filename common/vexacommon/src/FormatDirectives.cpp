/*
 * Reads a format text without its arguments and records what kind of value it asks for at each
 * argument index: "i" for integers, "f" for floating point, "s" for texts and "p" for pointers.
 * The scan walks from one percent sign to the next, and every argument a directive needs,
 * including one for "*", passes through the same recording step. The first contradiction or
 * malformed directive clears Valid and ends the scan. The resulting list can also be turned into a
 * short text for messages.
 */
#include "vexa/common/FormatDirectives.hpp"

namespace vexa {
namespace {

class DirectiveScan {
public:
    explicit DirectiveScan(std::string_view format) : format_(format) {}

    DirectiveList Run() {
        while (list_.Valid && pos_ < format_.size()) {
            if (format_[pos_++] != '%') continue;
            if (At('%')) {
                ++pos_;
                continue;
            }
            ScanDirective();
        }
        return list_;
    }

private:
    bool At(char c) const { return pos_ < format_.size() && format_[pos_] == c; }
    bool AtDigit() const { return pos_ < format_.size() && format_[pos_] >= '0' && format_[pos_] <= '9'; }

    // An index may be used repeatedly as long as the kind agrees: "%0:d %0:x" is fine, "%0:d %0:s"
    // is not.
    void Use(char kind) {
        const auto [it, inserted] = list_.Arguments.emplace(argIndex_, kind);
        if (!inserted && it->second != kind) list_.Valid = false;
        ++argIndex_;
    }

    // Digits, or "*" reading the next argument as an integer.
    int ReadNumber() {
        if (At('*')) {
            ++pos_;
            // The "*" takes its argument before the directive's own one, so "%*s" records 0 as "i"
            // and 1 as "s".
            Use('i');
            return 0;
        }
        int number = 0;
        // The bound keeps number at 999999 or less. Digits left over after it are then met as the
        // type letter and make the list invalid.
        while (AtDigit() && number < 100000)
            number = number * 10 + (format_[pos_++] - '0');
        return number;
    }

    void ScanWidth() {
        if (At('-')) ++pos_;
        if (AtDigit() || At('*')) ReadNumber();
    }

    void ScanDirective() {
        if (AtDigit()) {
            // Without a ":" this number was the width, which has no bearing on the arguments and
            // is dropped.
            const int number = ReadNumber();
            if (At(':')) {
                ++pos_;
                argIndex_ = number;
                ScanWidth();
            }
        } else {
            ScanWidth();
        }
        if (At('.')) {
            ++pos_;
            if (AtDigit() || At('*')) ReadNumber();
        }
        if (pos_ >= format_.size()) {
            list_.Valid = false;
            return;
        }
        char type = format_[pos_++];
        if (type >= 'A' && type <= 'Z') type = static_cast<char>(type - 'A' + 'a');
        switch (type) {
        case 'd':
        case 'u':
        case 'x':
            Use('i');
            break;
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm':
            Use('f');
            break;
        case 's':
            Use('s');
            break;
        case 'p':
            Use('p');
            break;
        default:
            list_.Valid = false;
        }
    }

    std::string_view format_;
    size_t pos_ = 0;
    int argIndex_ = 0;
    DirectiveList list_;
};

} // namespace

DirectiveList FormatDirectivesOf(std::string_view format) {
    return DirectiveScan(format).Run();
}

std::string DescribeDirectives(const DirectiveList& list) {
    if (list.Arguments.empty()) return "keine";
    std::string text;
    for (const auto& [index, kind] : list.Arguments) {
        if (!text.empty()) text += ", ";
        // A single "%d" is described as "0:i".
        text += std::to_string(index) + ":" + kind;
    }
    return text;
}

} // namespace vexa
