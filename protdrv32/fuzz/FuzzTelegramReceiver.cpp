// The telegram receiver and the exchanges built on it, fed with whatever
// the line brings: no crash, no access outside a buffer.
#include "FakeSerial.hpp"
#include "FuzzScript.hpp"
#include "TelegramLayer.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace vexa::prot;
    if (size < 1) return 0;
    test::FakeSerial serial;
    serial.lenient = true;
    serial.Reply(fuzz::VexaBytesFromInput(data + 1, size - 1));
    LowerDriver lower(&test::FakeSerial::Proc);
    TelegramLayer telegrams(lower);

    Telegram telegram;
    switch (data[0] % 4) {
    case 0:
        telegrams.ReceiveTelegram(5000, telegram);
        break;
    case 1:
        telegrams.RequestBlock('D', 5000, telegram);
        break;
    case 2: {
        BoundedText text(64);
        telegrams.ListRead('L', nullptr, 5000, text);
        break;
    }
    default:
        // The letter's echo and the acknowledgements come from the input.
        telegrams.WriteValue('F', "TOUR 7      ");
        break;
    }
    return 0;
}
