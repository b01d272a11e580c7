// Feeds arbitrary bytes to the hex line stream readers as a readout would,
// and the lines read to the data-set lookup.
#include "devicedata/DeviceDataLines.hpp"
#include "hexstream/HexLineStream.hpp"
#include "stream/StreamLines.hpp"
#include "vexa/common/Exception.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vexa::TMemoryStream stream(bytes);

    vexa::TData values;
    try {
        const int count = vexa::StreamToIntArray(stream, values);
        if (count != static_cast<int>(values.size())) std::abort();
        for (const int32_t value : values)
            if (value < 0 || value > 65535) std::abort();
        // Every value takes four digits of the stream.
        if (values.size() * 4 > size) std::abort();
    } catch (const vexa::Exception&) {
        // ESTIAError family and the stream's read error: a rejected stream.
    }

    stream.SetPosition(0);
    std::vector<std::string> lines;
    std::string line;
    while (stream.Position() < stream.Size()) {
        vexa::ReadStreamLine(stream, line);
        for (const char c : line)
            if (static_cast<unsigned char>(c) < 32) std::abort();
        lines.push_back(line);
    }
    if (!lines.empty()) {
        std::string value;
        vexa::GetDataSetValue(lines, lines.front().substr(0, 3), value);
        if (value.size() > size) std::abort();
    }
    return 0;
}
