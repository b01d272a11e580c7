// Block and list conversion of protocol command 4 (and the archive stream)
// on whatever the Vexa sends, into buffers of the program's exact sizes.
#include "DeviceReads.hpp"
#include "FakeSerial.hpp"
#include "FuzzScript.hpp"
#include "vexa/common/RegionalSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct CountingStream {
    int64_t size = 0;
    static int64_t Size(void* context) { return static_cast<CountingStream*>(context)->size; }
    static int32_t Append(void* context, const void*, int32_t count) {
        static_cast<CountingStream*>(context)->size += count;
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace vexa::prot;
    if (size < 1) return 0;
    static const bool settingsReady = [] {
        vexa::RegionalSettings::OverrideCurrentForTesting(vexa::RegionalSettings::FromLocale("de_DE.UTF-8"));
        return true;
    }();
    (void)settingsReady;

    test::FakeSerial serial;
    serial.lenient = true;
    serial.Reply(fuzz::VexaBytesFromInput(data + 1, size - 1));
    LowerDriver lower(&test::FakeSerial::Proc);
    TelegramLayer telegrams(lower);

    // Exact-size heap buffers, so that the sanitizer sees every byte past them.
    const std::size_t capacity = data[0] & 4 ? PROT_OPEN_BUFSIZE : PROT_READ_BUFSIZE;
    auto buffer = std::make_unique<char[]>(capacity);
    bool kyto20 = (data[0] & 8) != 0;
    switch (data[0] % 4) {
    case 0:
        ReadUnitData(telegrams, buffer.get(), capacity);
        break;
    case 1:
        ReadDevice(telegrams, kyto20, nullptr, buffer.get(), capacity);
        break;
    case 2:
        ReadArchiveInfo(telegrams, kyto20, nullptr, buffer.get(), capacity);
        break;
    default: {
        CountingStream counting;
        TDriverStream stream{&counting, &CountingStream::Size, &CountingStream::Append};
        ReadArchiveData(telegrams, kyto20, nullptr, &stream);
        return 0;
    }
    }
    // The text always ends inside the buffer.
    if (std::memchr(buffer.get(), '\0', capacity) == nullptr) __builtin_trap();
    return 0;
}
