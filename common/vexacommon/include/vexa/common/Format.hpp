// A safe printf-style Format interpreter. Format strings may come from files
// that anyone can edit (archive definitions), so every directive is checked
// against its argument; a mismatch raises EConvertError and never touches
// memory:
//   "Format '%s' ungültig oder nicht kompatibel mit Argument"
//   "Kein Argument für Format '%s'"
// (each filled with the whole format string).
//
// Directives: "%" [index ":"] ["-"] [width] ["." precision] type
//   type d (integer), u (unsigned integer), x (upper-case hex of an integer),
//   e, f, g, n, m (floating point: scientific, fixed, general, with
//   thousands, money-like fixed), s (text), p (pointer), "%%" a percent sign.
//   width and precision may be "*" (taken from the next integer argument).
//   Widths and precisions above 4096 are refused as invalid.
// Decimal separator: "." always (files use the same form in every locale).
//
// Details:
//   d: precision is the minimum number of digits ("%4.4d" of 12 is "0012").
//   u, x: a negative integer that fits 32 bits is written as its 32-bit
//     two's complement ("%x" of -1 is "FFFFFFFF"), others as 64-bit.
//   e: "-d.dddE+ddd" with `precision` significant digits (default 15).
//   f, n, m: `precision` decimals (default 2); n and m group the integer
//     digits with "," (m writes no currency sign).
//   g: the general number format with `precision` significant digits
//     (default 15), as FloatToStrGeneral.
//   Floating point values are taken to 18 significant digits and rounded
//     half away from zero ("%.0f" of 2.5 is "3"); NaN and infinities are
//     written "NAN", "INF", "-INF". An integer argument is not accepted for
//     e/f/g/n/m, nor a floating point one for d/u/x.
//   s: precision is the maximum length; lengths and widths count bytes.
//   p: the address as upper-case hex, two digits per pointer byte.
//   "%" index ":" selects the argument (0 is the first); the next directive
//   without an index takes the argument after it. A "*" width below zero
//   left-justifies, a "*" precision below zero counts as none.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vexa {

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(v) {}
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}
    FormatArg(const void* v) : value_(v) {}

    using Value = std::variant<int64_t, double, std::string_view, const void*>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace vexa
