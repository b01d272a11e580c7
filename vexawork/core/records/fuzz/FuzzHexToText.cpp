// Feeds arbitrary description texts and record lines to THexToText. The
// input's lines are, in order: names, formats, types, then records.
#include "records/HexToText.hpp"
#include "vexa/common/Exception.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = SplitLines(input);
    if (lines.size() < 3) return 0;

    vexa::THexToText decoder;
    try {
        // The order in which the readout hands the descriptions over.
        decoder.SetTypeString(lines[2]);
        decoder.SetFormatString(lines[1]);
        decoder.SetNameString(lines[0]);
    } catch (const vexa::Exception&) {
        return 0; // a field type outside the tables
    }
    for (const vexa::THexField& field : decoder.Fields())
        if (field.FieldType < 0 || field.FieldType > 31 || field.Name.size() > 15) std::abort();

    std::string record;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        try {
            decoder.Convert(lines[i], record);
            if (record.empty() || record.front() != '(' || record.back() != ')') std::abort();
        } catch (const vexa::Exception&) {
            // EH2TError family and conversion errors end a real archive; the
            // fuzzer goes on to see the decoder keep a sound state.
        }
    }
    return 0;
}
