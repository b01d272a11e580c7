// The Format interpreter. Every directive is checked against the type of its
// argument before anything is written, so a format text from a file can at
// worst raise EConvertError.
#include "vexa/common/Format.hpp"

#include "FloatText.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vexa {

namespace {

constexpr int kMaxWidthOrPrecision = 4096;
constexpr int kNotGiven = -1;

// Interprets one format text once. It holds only a view of the text and a pointer to the caller's
// argument array, so it must not outlive the call that supplied them. pos_ and argIndex_ move
// forward through Parse, ReadNumber and NextArg together.
class FormatRun {
public:
    FormatRun(std::string_view format, std::initializer_list<FormatArg> args)
        : format_(format), args_(args.begin()), argCount_(args.size()) {}

    std::string Run();

private:
    struct Directive {
        bool leftJustify = false;
        int width = kNotGiven;
        int precision = kNotGiven;
        char type = 0; // lower case
    };

    // The rejected text is passed as an argument to "%s", so its own percent signs are not
    // interpreted again.
    [[noreturn]] void Invalid() const {
        throw EConvertError(
            Format(Tr("Common", "Format '%s' ungültig oder nicht kompatibel mit Argument"), {format_}));
    }
    [[noreturn]] void Missing() const {
        throw EConvertError(Format(Tr("Common", "Kein Argument für Format '%s'"), {format_}));
    }

    bool AtDigit() const { return pos_ < format_.size() && format_[pos_] >= '0' && format_[pos_] <= '9'; }
    bool At(char c) const { return pos_ < format_.size() && format_[pos_] == c; }

    // Reads advance the index, so an explicit index also sets where later directives go on: in
    // "%1:s %s" the second directive takes argument 2.
    const FormatArg::Value& NextArg() {
        if (argIndex_ >= argCount_) Missing();
        return args_[argIndex_++].value();
    }

    // Digits (saturating above the limit) or "*" for the next integer argument.
    int ReadNumber() {
        if (At('*')) {
            ++pos_;
            const auto* value = std::get_if<int64_t>(&NextArg());
            if (value == nullptr) Invalid();
            // Both bounds are checked before the narrowing cast, and they also let Parse negate a
            // width without overflow.
            if (*value > kMaxWidthOrPrecision || *value < -kMaxWidthOrPrecision) Invalid();
            return static_cast<int>(*value);
        }
        int number = 0;
        while (AtDigit()) {
            // Capping at 4097 keeps the multiplication within int however many digits follow,
            // while the value stays above the limit so that Parse still rejects it as a width or
            // precision.
            number = std::min(number * 10 + (format_[pos_] - '0'), kMaxWidthOrPrecision + 1);
            ++pos_;
        }
        return number;
    }

    Directive Parse();
    std::string Convert(const Directive& d, const FormatArg::Value& arg) const;

    std::string_view format_;
    const FormatArg* args_;
    size_t argCount_;
    size_t argIndex_ = 0;
    size_t pos_ = 0;
};

// "%" [index ":"] ["-"] [width] ["." precision] type; pos_ is after the "%".
FormatRun::Directive FormatRun::Parse() {
    Directive d;
    // A leading number is an index or a width, and only the following ":" tells which: "%5d" pads
    // to five characters, "%1:5d" does so with argument 1. Once a "-" has come first, no index can
    // follow.
    if (AtDigit() || At('*')) {
        const int number = ReadNumber();
        if (At(':')) {
            ++pos_;
            if (number < 0) Invalid();
            argIndex_ = static_cast<size_t>(number); // an index past the end is reported as missing
            if (At('-')) {
                d.leftJustify = true;
                ++pos_;
            }
            if (AtDigit() || At('*')) d.width = ReadNumber();
        } else {
            d.width = number;
        }
    } else {
        if (At('-')) {
            d.leftJustify = true;
            ++pos_;
        }
        if (AtDigit() || At('*')) d.width = ReadNumber();
    }
    if (d.width < 0 && d.width != kNotGiven) {
        // A negative width from "*" left-justifies, as in C.
        d.leftJustify = true;
        d.width = -d.width;
    }
    if (At('.')) {
        ++pos_;
        // A point without a number means precision 0, so "%.f" shows no decimals, whereas "%f"
        // falls back to the default in Convert.
        d.precision = (AtDigit() || At('*')) ? ReadNumber() : 0;
        if (d.precision < 0) d.precision = kNotGiven;
    }
    if (d.width > kMaxWidthOrPrecision || d.precision > kMaxWidthOrPrecision) Invalid();
    // The text ended before a type letter, as in "%5".
    if (pos_ >= format_.size()) Invalid();
    char type = format_[pos_++];
    if (type >= 'A' && type <= 'Z') type = static_cast<char>(type - 'A' + 'a');
    // Unknown letters are rejected here, before Run fetches the argument, so they are reported as
    // invalid and not as a missing argument.
    if (std::string_view("duxefgnmsp").find(type) == std::string_view::npos) Invalid();
    d.type = type;
    return d;
}

// minDigits counts digits without the sign: -5 with "%.3d" gives "-005". A longer number is not
// shortened.
std::string DecimalText(uint64_t magnitude, bool negative, int minDigits) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)ec; // 24 characters hold every 64-bit value
    std::string out = negative ? "-" : "";
    const auto digits = static_cast<int>(end - buffer);
    if (minDigits > digits) out.append(static_cast<size_t>(minDigits - digits), '0');
    out.append(buffer, end);
    return out;
}

std::string HexText(uint64_t value, int minDigits) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    (void)ec;
    std::string out;
    const auto digits = static_cast<int>(end - buffer);
    if (minDigits > digits) out.append(static_cast<size_t>(minDigits - digits), '0');
    out.append(buffer, end);
    // std::to_chars writes hexadecimal letters in lower case; the result is to have capitals.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

// Negative integers that fit 32 bits are shown as their 32-bit pattern
// (the system's integers were 32-bit), others as 64-bit.
uint64_t UnsignedPattern(int64_t value) {
    // -1 becomes 4294967295 for "%u" and FFFFFFFF for "%x". -2147483649 no longer fits 32 bits and
    // is shown as FFFFFFFF7FFFFFFF.
    if (value < 0 && value >= INT32_MIN) return static_cast<uint32_t>(static_cast<int32_t>(value));
    return static_cast<uint64_t>(value);
}

// At most one of these pointers is set, the one for the type the argument holds. Nothing is
// converted between types, so an integer given to "%f" is rejected.
std::string FormatRun::Convert(const Directive& d, const FormatArg::Value& arg) const {
    const auto* integer = std::get_if<int64_t>(&arg);
    const auto* real = std::get_if<double>(&arg);
    const auto* text = std::get_if<std::string_view>(&arg);
    const auto* pointer = std::get_if<const void*>(&arg);
    // Precision has a different meaning and default for each group of types: minimum digits for
    // integers, decimals for "f", "n" and "m", and significant digits for "e" and "g". The lower
    // bound of 1 for the last is what RoundToDigits needs.
    const int minDigits = d.precision == kNotGiven ? 0 : d.precision;
    const int decimals = d.precision == kNotGiven ? 2 : d.precision;
    // More significant digits than a double holds only repeat noise.
    const int significant = std::clamp(d.precision == kNotGiven ? 15 : d.precision, 1, 18);

    switch (d.type) {
    case 'd':
        if (integer == nullptr) Invalid();
        // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude
        // 9223372036854775808 has no signed counterpart.
        return DecimalText(*integer < 0 ? 0 - static_cast<uint64_t>(*integer)
                                        : static_cast<uint64_t>(*integer),
                           *integer < 0, minDigits);
    case 'u':
        if (integer == nullptr) Invalid();
        return DecimalText(UnsignedPattern(*integer), false, minDigits);
    case 'x':
        if (integer == nullptr) Invalid();
        return HexText(UnsignedPattern(*integer), minDigits);
    case 'e':
        if (real == nullptr) Invalid();
        return floattext::Exponent(*real, significant);
    case 'f':
        if (real == nullptr) Invalid();
        return floattext::Fixed(*real, decimals);
    case 'g':
        if (real == nullptr) Invalid();
        return floattext::General(*real, significant);
    case 'n':
    case 'm':
        if (real == nullptr) Invalid();
        return floattext::FixedWithThousands(*real, decimals);
    case 's':
        if (text == nullptr) Invalid();
        return std::string(d.precision == kNotGiven ? *text
                                                    : text->substr(0, static_cast<size_t>(d.precision)));
    case 'p':
        if (pointer == nullptr) Invalid();
        // The digit count follows the pointer size, 16 digits for 64-bit pointers, and ignores a
        // given precision.
        return HexText(reinterpret_cast<uintptr_t>(*pointer), static_cast<int>(sizeof(void*) * 2));
    default:
        Invalid();
    }
}

std::string FormatRun::Run() {
    std::string out;
    while (pos_ < format_.size()) {
        const size_t percent = format_.find('%', pos_);
        if (percent == std::string_view::npos) {
            out.append(format_.substr(pos_));
            break;
        }
        out.append(format_.substr(pos_, percent - pos_));
        pos_ = percent + 1;
        // A doubled percent sign is literal text and takes no argument.
        if (At('%')) {
            out += '%';
            ++pos_;
            continue;
        }
        const Directive d = Parse();
        // Parse has to finish before the argument is fetched, since it may set the index or use up
        // arguments for "*". With "%*d" and the arguments 6 and 42, Parse takes the 6 and 42 is
        // padded with four blanks.
        const std::string value = Convert(d, NextArg());
        const size_t width = d.width == kNotGiven ? 0 : static_cast<size_t>(d.width);
        // The width is a minimum: a longer value is written whole, and the subtraction cannot wrap
        // around.
        const size_t padding = value.size() < width ? width - value.size() : 0;
        if (!d.leftJustify) out.append(padding, ' ');
        out += value;
        if (d.leftJustify) out.append(padding, ' ');
    }
    return out;
}

} // namespace

// Arguments that no directive asks for are ignored.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatRun(format, args).Run();
}

} // namespace vexa
