// The two protocol driver calls that the set-values dialog makes while it is
// open: the connection check and the write of one value.
#pragma once

#include "binding/DriverBinding.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa {

// The write buffer: the value's bytes and the ending zero byte.
inline constexpr std::size_t kWriteBufferSize = 32;

class VexaLink {
public:
    virtual ~VexaLink() = default;
    // Protocol command PROT_LINKCHECK; 0 while the connection stands.
    virtual int32_t CheckLink() = 0;
    // Protocol command DRV_WRITE with the value identifier (WV_*) and the
    // value's code page 1252 bytes; 0 on success, else an error code.
    virtual int32_t WriteValue(int32_t identifier, const std::string& text) = 0;
};

// The link through the loaded protocol driver of an operation.
class DriverVexaLink : public VexaLink {
public:
    explicit DriverVexaLink(const DriverBinding& drivers) : drivers_(drivers) {}
    int32_t CheckLink() override;
    // A text that does not fit the buffer gives DRV_E_VALUE without a call.
    int32_t WriteValue(int32_t identifier, const std::string& text) override;

private:
    const DriverBinding& drivers_;
};

} // namespace vexa
