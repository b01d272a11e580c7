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
