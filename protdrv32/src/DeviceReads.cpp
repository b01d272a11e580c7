#include "DeviceReads.hpp"

#include "ArchiveStream.hpp"
#include "BlockRead.hpp"
#include "BoundedText.hpp"
#include "vexa/common/RegionalSettings.hpp"

namespace vexa::prot {

namespace {

constexpr std::string_view kKyto10Class = "DEVCLASS=KYTO10";
constexpr std::string_view kKyto20Class = "DEVCLASS=KYTO20";

// Hands the text to the caller's buffer; a cut text turns success into an error.
int32_t Deliver(const BoundedText& text, char* buffer, int32_t result) {
    text.WriteTo(buffer);
    return result == DRV_OK && text.WasCut() ? DRV_E_TELEGRAM : result;
}

int32_t ReadBlocksInto(TelegramLayer& telegrams, std::span<const KeyEntry> table, int32_t timeoutMs,
                       std::string_view initialText, char* buffer, std::size_t capacity,
                       TDriverProc progress = nullptr, int32_t* blocksReceived = nullptr) {
    NameValueLines lines(initialText);
    const int32_t result =
        BlockRead(telegrams, table, timeoutMs, RegionalSettings::Current(), lines, progress, blocksReceived);
    BoundedText text(capacity);
    text.Assign(lines.ToText());
    return Deliver(text, buffer, result);
}

} // namespace

int32_t ReadUnitData(TelegramLayer& telegrams, char* buffer, std::size_t capacity) {
    if (buffer == nullptr) return DRV_OK;
    return ReadBlocksInto(telegrams, VexaDataTable(), kUnitDataTimeout, {}, buffer, capacity);
}

int32_t ReadDevice(TelegramLayer& telegrams, bool& kyto20, TDriverProc progress, char* buffer,
                   std::size_t capacity) {
    kyto20 = false;
    if (buffer == nullptr) return RD_NOMORE;

    int32_t blocksReceived = 0;
    const int32_t result = ReadBlocksInto(telegrams, Kyto10DataTable(), kDeviceDataTimeout, kKyto10Class,
                                          buffer, capacity, progress, &blocksReceived);
    // Only an E1 to "A" says that no Kyto-10 record is here. An E1 to "I"
    // after the "A" block arrived ends a record that has begun: the caller
    // gets it as the status it is, with the lines of "A".
    if (result != RD_BLOCK_STATUS(1) || blocksReceived > 0) return result;

    // E1 to "A": no Kyto-10 record here; ask for a Kyto-20 list.
    BoundedText text(capacity);
    text.Assign(kKyto20Class);
    const int32_t listed = telegrams.ListRead('K', progress, kDeviceDataTimeout, text);
    const int32_t delivered = Deliver(text, buffer, listed);
    if (delivered == DRV_OK) {
        kyto20 = true;
        return DRV_OK;
    }
    // Silence before the list's first telegram: the Vexa holds no logger.
    // Silence after it: a list cut short, which stays a time-out.
    const bool anyTelegram = text.Text().size() > kKyto20Class.size();
    return delivered == DRV_E_TIMEOUT && !anyTelegram ? RD_NOMORE : delivered;
}

int32_t ReadArchiveInfo(TelegramLayer& telegrams, bool kyto20, TDriverProc progress, char* buffer,
                        std::size_t capacity) {
    if (buffer == nullptr) return RD_NOMORE;
    BoundedText text(capacity);
    text.WriteTo(buffer);
    if (!kyto20) return RD_NOMORE;
    const int32_t result = telegrams.ListRead('L', progress, kArchiveInfoTimeout, text);
    return Deliver(text, buffer, result);
}

int32_t ReadArchiveData(TelegramLayer& telegrams, bool kyto20, TDriverProc progress, TDriverStream* stream) {
    if (stream == nullptr) return DRV_OK;
    return telegrams.ReadList(kyto20 ? 'M' : 'B', progress, kArchiveDataTimeout,
                              [stream, kyto20](int32_t blockCounter, const Telegram& telegram) {
                                  return AppendArchiveLine(*stream, kyto20, blockCounter, telegram.Bytes());
                              });
}

} // namespace vexa::prot
