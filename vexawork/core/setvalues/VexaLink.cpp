/*
 * Hands the link check and the value writes to the protocol driver, whose length argument carries
 * the value identifier on a write.
 */
#include "setvalues/VexaLink.hpp"

#include <array>

namespace vexa {

int32_t DriverVexaLink::CheckLink() {
    int32_t len = 0;
    int32_t aux = 0;
    return drivers_.CallProtocol(PROT_LINKCHECK, nullptr, len, aux);
}

int32_t DriverVexaLink::WriteValue(int32_t identifier, const std::string& text) {
    // 31 bytes still leave room for the ending zero; 32 are refused.
    if (text.size() >= kWriteBufferSize) return DRV_E_VALUE;
    std::array<char, kWriteBufferSize> buffer{};
    text.copy(buffer.data(), text.size());
    int32_t len = identifier;
    int32_t aux = 0; // an output word that nobody reads
    return drivers_.CallProtocol(DRV_WRITE, buffer.data(), len, aux);
}

} // namespace vexa
