/*
 * Walks the key table once, fetching a new block whenever the letter changes and converting each
 * entry's field out of the block held at that moment.
 */
#include "BlockRead.hpp"

#include "FieldConversion.hpp"

namespace vexa::prot {

int32_t BlockRead(TelegramLayer& telegrams, std::span<const KeyEntry> table, int32_t timeoutMs,
                  const RegionalSettings& rs, NameValueLines& lines, TDriverProc progress,
                  int32_t* blocksReceived) {
    Telegram block;
    char lastLetter = 0;
    int32_t blockCounter = 0;
    int32_t received = 0;
    if (blocksReceived != nullptr) *blocksReceived = 0;
    for (const KeyEntry& entry : table) {
        // Entries with the same letter must stand together in the table; a letter that returns
        // after another one is requested again.
        if (entry.letter != lastLetter) {
            lastLetter = entry.letter;
            if (progress != nullptr) {
                if (const int32_t stopped = CallProgress(progress, ++blockCounter); stopped != DRV_OK)
                    return stopped;
            }
            int32_t result = telegrams.RequestBlock(entry.letter, timeoutMs, block);
            if (result == DRV_OK && block.IsStatus()) result = RD_BLOCK_STATUS(block.StatusDigit());
            if (result != DRV_OK) return result;
            // Counted apart from blockCounter, which advances before the request and only when a
            // callback is given.
            if (blocksReceived != nullptr) *blocksReceived = ++received;
        }
        // The position check must come before substr, which throws when the start lies beyond the
        // end of the data.
        if (entry.length <= 0 || entry.position >= block.length) continue;
        // A field running past the received data is cut there.
        const std::string_view field = block.Bytes().substr(static_cast<std::size_t>(entry.position),
                                                            static_cast<std::size_t>(entry.length));
        // A field that yields no value adds no line, and the read goes on.
        if (const auto value = ConvertField(entry.type, field, rs)) lines.Set(entry.name, *value);
    }
    return DRV_OK;
}

} // namespace vexa::prot
