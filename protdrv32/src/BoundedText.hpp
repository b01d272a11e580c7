// Text on its way into a caller's buffer of fixed size. It never grows past
// what the buffer holds (one byte stays for the terminating zero); whatever
// does not fit is dropped and remembered as a cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa::prot {

class BoundedText {
public:
    // capacity: the buffer's size in bytes, terminating zero included (at least 1).
    explicit BoundedText(std::size_t capacity);

    void Assign(std::string_view text);
    void Append(std::string_view text);

    const std::string& Text() const { return text_; }
    bool WasCut() const { return cut_; }

    // Copies the text and a terminating zero into buffer (capacity bytes).
    void WriteTo(char* buffer) const;

private:
    std::size_t limit_;
    std::string text_;
    bool cut_ = false;
};

} // namespace vexa::prot
