/*
 * Reads typed values out of device data, using the key lookup for NAME=VALUE lines and the address
 * lookup for data-set lines. Numbers of the Vexa and the Kyto-10 go through NamedInt64, which
 * rewrites a conversion error so that it names the value and its place. Kyto-20 values are passed
 * on as text without conversion, so a missing one gives an empty string instead of an error.
 */
#include "devicedata/DeviceIdentity.hpp"

#include "devicedata/DeviceDataFaults.hpp"
#include "devicedata/DeviceDataLines.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Exception.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"

namespace vexa {

namespace {

// The value of key as a 64-bit integer; the error names the value and the
// place it was looked for.
int64_t NamedInt64(const std::vector<std::string>& lines, std::string_view key,
                   const DeviceDataPlace& place) {
    // A missing line and "KEY=" both give an empty string here, so both are reported as missing
    // below.
    const std::string value = DeviceDataValue(lines, key);
    try {
        return StrToInt64(value);
    } catch (const EConvertError& error) {
        const std::string trimmed = Trim(value);
        if (trimmed.empty()) throw EConvertError(MissingValueText(error.Message(), key, place));
        // The status wording is tied to the Kyto10 source; "E0" as the Vexa's serial number gets
        // the general text.
        if (place.Source == DeviceDataSource::Kyto10 && IsStatusAnswer(trimmed))
            throw EConvertError(StatusInsteadOfDataText(error.Message(), key, trimmed));
        throw EConvertError(UnexpectedValueText(error.Message(), key, place));
    }
}

} // namespace

bool IsKyto20DeviceClass(const std::vector<std::string>& deviceData) {
    return UpperCase(DeviceDataValue(deviceData, kDeviceClassKey)) == "KYTO20";
}

std::string DecimalValueText(const std::vector<std::string>& lines, std::string_view key) {
    // Goes past NamedInt64, which is why the error carries no value name or place.
    return std::to_string(StrToInt64(DeviceDataValue(lines, key)));
}

std::string VexaSerialNoText(const std::vector<std::string>& identity) {
    return std::to_string(NamedInt64(identity, kVexaSerialNoKey, {DeviceDataSource::Vexa, {}}));
}

std::string VexaVersionText(const std::vector<std::string>& identity) {
    const int64_t hundredths = NamedInt64(identity, kVexaVersionKey, {DeviceDataSource::Vexa, {}});
    // Dividing by the double 100.0 keeps the decimals: 5 gives 0.05, where integer division would
    // give 0.
    return Format("%4.2f", {static_cast<double>(hundredths) / 100.0});
}

std::string Kyto10DeviceNo(const std::vector<std::string>& deviceData) {
    return std::to_string(NamedInt64(deviceData, kKyto10DeviceNoKey, {DeviceDataSource::Kyto10, {}}));
}

std::string Kyto10DeviceNoAsSent(const std::vector<std::string>& deviceData) {
    try {
        return DecimalValueText(deviceData, kKyto10DeviceNoKey);
    } catch (const EConvertError&) {
        // A missing number gives an empty string here, so a message about a broken-off record
        // never fails on it.
        return Trim(DeviceDataValue(deviceData, kKyto10DeviceNoKey));
    }
}

std::string Kyto20DeviceNo(const std::vector<std::string>& deviceData) {
    return GetDataSetValue(deviceData, kKyto20DeviceNoAddress);
}

std::string Kyto20DeviceTypeText(const std::vector<std::string>& deviceData) {
    return GetDataSetValue(deviceData, kKyto20DeviceTypeAddress);
}

} // namespace vexa
