/*
 * Append keeps text_ at limit_ bytes or fewer, so the room it computes cannot wrap below zero; a
 * capacity of 64 leaves 63 for text.
 */
#include "BoundedText.hpp"

#include <cstring>

namespace vexa::prot {

BoundedText::BoundedText(std::size_t capacity) : limit_(capacity > 0 ? capacity - 1 : 0) {}

void BoundedText::Assign(std::string_view text) {
    text_.clear();
    cut_ = false;
    Append(text);
}

void BoundedText::Append(std::string_view text) {
    const std::size_t room = limit_ - text_.size();
    if (text.size() > room) {
        cut_ = true;
        // The part that fits is kept.
        text = text.substr(0, room);
    }
    text_.append(text);
}

void BoundedText::WriteTo(char* buffer) const {
    std::memcpy(buffer, text_.data(), text_.size());
    buffer[text_.size()] = '\0';
}

} // namespace vexa::prot
