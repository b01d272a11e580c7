/*
 * Builds a progress line from a label and a bar of fixed width, shortening the label by whole
 * UTF-8 characters.
 */
#include "ProgressLine.hpp"

#include <algorithm>
#include <cstdint>

namespace vexa::cli {
namespace {

constexpr int kBarWidth = 20;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The first `characters` UTF-8 characters of text.
std::string CutCharacters(const std::string& text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Cuts at the first byte of the surplus character, so no multi-byte character is split.
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}

} // namespace

std::string ProgressLineText(const ProgressState& state, int columns) {
    std::string bar;
    if (state.Maximum > 0) {
        // The clamp keeps both bar lengths from going negative. Position 7 of 10 gives 7 * 20 / 10
        // = 14 marks and 6 dashes.
        const int64_t position = std::clamp<int64_t>(state.Position, 0, state.Maximum);
        const auto filled = static_cast<int>(position * kBarWidth / state.Maximum);
        bar = " [" + std::string(static_cast<std::size_t>(filled), '#') +
              std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "]";
    }
    // One column stays free: a line that fills the terminal would wrap.
    const int room = columns - 1 - static_cast<int>(bar.size());
    // With 80 columns and a 23-character bar, 56 characters remain for the text.
    std::string text = room > 0 ? CutCharacters(state.Text, static_cast<std::size_t>(room)) : std::string();
    return text + bar;
}

} // namespace vexa::cli
