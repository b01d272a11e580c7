/*
 * Turns the open command's text into optional settings. The part before the first colon is the
 * port name; the rest is split at commas and read by position, four line settings first and
 * options after them. A malformed line setting is stored as kInvalidSetting instead of being
 * dropped, which leaves the refusal to the port.
 */
#include "ParameterString.hpp"

#include <charconv>
#include <vector>

namespace vexa::serial {

namespace {

constexpr std::string_view kParityLetters = "NOEMS";

// Splits at ","; runs of separators count as one, so an empty field merges
// with the one after it.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find(',', pos);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        // Dropping empty fields shifts positions: "4800,,8" gives two fields, so the 8 is read as
        // parity and becomes kInvalidSetting.
        if (stop > pos) fields.push_back(text.substr(pos, stop - pos));
        pos = stop + 1;
    }
    return fields;
}

std::optional<int32_t> DecimalNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "8x"; overflow is caught through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t DecimalOrInvalid(std::string_view text) {
    return DecimalNumber(text).value_or(kInvalidSetting);
}

int32_t ParityCode(std::string_view field) {
    // The letter's position is the parity code, so the order of kParityLetters matters. front()
    // needs a non-empty field, which SplitFields ensures.
    const size_t pos = kParityLetters.find(field.front());
    return pos == std::string_view::npos ? kInvalidSetting : static_cast<int32_t>(pos);
}

int32_t StopBitCode(std::string_view field) {
    const auto count = DecimalNumber(field);
    if (!count || *count <= 0) return kInvalidSetting;
    return *count - 1;
}

void ApplyOptionField(std::string_view field, PortParameters& params) {
    if (field.starts_with("IGP")) {
        params.ignoreParity = true;
    } else if (field.starts_with("TO")) {
        // "TO500" sets 500; a malformed number leaves the time-out unset.
        if (const auto ms = DecimalNumber(field.substr(2))) params.receiveTimeout = *ms;
    }
    // Anything else ("BIN", "RS0", "DS0", ...) has no effect.
}

} // namespace

PortParameters ParsePortParameters(std::string_view text) {
    PortParameters params;
    const size_t colon = text.find(':');
    params.portName = std::string(text.substr(0, colon));
    if (colon == std::string_view::npos) return params;

    const auto fields = SplitFields(text.substr(colon + 1));
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (field.size() > kMaxParameterField) {
            params.fieldTooLong = true;
            // The skipped field still uses up its index, so later fields keep their meaning.
            continue;
        }
        switch (i) {
        case 0:
            params.baudRate = DecimalOrInvalid(field);
            break;
        case 1:
            params.parity = ParityCode(field);
            break;
        case 2:
            params.dataBits = DecimalOrInvalid(field);
            break;
        case 3:
            params.stopBits = StopBitCode(field);
            break;
        default:
            ApplyOptionField(field, params);
            break;
        }
    }
    return params;
}

} // namespace vexa::serial
