/*
 * Turns the device's NAME=VALUE lines and an optional hex series into a filled TTempFileData and
 * writes that to disk. FillFields does the reading: required numbers must convert or it throws,
 * while optional fields, when empty, take a fallback or leave what data already holds. Each lookup
 * records its key, and FillTempFileData uses the last one to name the field in a conversion error.
 * Both writers fill the data completely before they touch a file; they differ in whether the
 * caller or WriteNewTempFile settles the name.
 */
#include "tempfile/DeviceTempFile.hpp"

#include "devicedata/DeviceDataLines.hpp"
#include "files/UniqueNames.hpp"
#include "hexstream/HexLineStream.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <algorithm>

namespace vexa {

namespace {

// Like the system's Copy: characters from a 1-based position, cut at the end.
std::string_view Copy(std::string_view text, size_t first, size_t count) {
    const size_t start = first - 1;
    // The check keeps substr from throwing on short text: for "2024" and first 5, start is 4,
    // which is not below the size 4, so the part is empty.
    return start >= text.size() ? std::string_view() : text.substr(start, count);
}

// "Point number" readings of the table: a value, or the fallback when the
// trimmed text is empty or not a number with ".".
double PointNumberOr(const std::string& trimmed, double fallback) {
    double value = 0;
    return !trimmed.empty() && TryStrToFloatPoint(trimmed, value) ? value : fallback;
}

} // namespace

// "20240315" splits into 2024, 3 and 15; characters after the eighth are ignored.
TDateTime DecodeDateText(std::string_view text) {
    const int32_t year = StrToInt(Copy(text, 1, 4));
    const int32_t month = StrToInt(Copy(text, 5, 2));
    const int32_t day = StrToInt(Copy(text, 7, 2));
    return EncodeDate(year, month, day);
}

TDateTime DecodeTimeText(std::string_view text) {
    const int32_t hour = StrToInt(Copy(text, 1, 2));
    const int32_t minute = StrToInt(Copy(text, 3, 2));
    const int32_t second = StrToInt(Copy(text, 5, 2));
    return EncodeTime(hour, minute, second, 0);
}

namespace {

// lastKey follows every value looked up, so that a conversion error can name
// the field it came from.
void FillFields(TTempFileData& data, const std::vector<std::string>& deviceData, TMemoryStream* valueStream,
                TDateTime created, std::string_view& lastKey) {
    const RegionalSettings& regional = RegionalSettings::Current();
    auto value = [&deviceData, &lastKey](std::string_view key) {
        // Set before the lookup, so it still names this field while the caller converts the
        // returned text. It is read after FillFields has been left by an exception, so keys must
        // outlive the call, as the string literals used here do.
        lastKey = key;
        return DeviceDataValue(deviceData, key);
    };
    auto trimmed = [&value](std::string_view key) { return Trim(value(key)); };

    data.FCreated = created;
    data.FDeviceNo = static_cast<double>(StrToInt64(value("DEVICE-CUR")));
    data.FCustomerNo = static_cast<double>(StrToInt64(value("CUSTOMER-CUR")));
    data.FCounterNo = static_cast<double>(StrToInt64(value("COUNTER-CUR")));
    data.FSwVersion = StrToInt(value("DEVSWVERSION"));
    // The status register comes as hexadecimal digits.
    data.FStateRegister = StrToInt("$" + value("STATEREGISTER"));
    data.FDimension = trimmed("DIMENSION-CUR");
    if (data.FDimension.empty()) {
        data.FDimension = "m3";
    }
    data.FInterval = StrToInt(value("INTERVAL-CUR"));
    // Before the cp value is read, so that an empty id becomes "VZ".
    data.SetValueId(value("VALUE_ID"));
    data.FCpValue = PointNumberOr(trimmed("CPVALUE-CUR"), 1.0);
    data.FCalcFactor = PointNumberOr(trimmed("CALCFACTOR-CUR"), 1.0);

    // Date and time are decoded in separate statements, so an error in either one is reported
    // under its own key.
    const TDateTime date = DecodeDateText(value("DATE-READOUT"));
    const TDateTime time = DecodeTimeText(value("TIME-READOUT"));
    // Before 1899-12-30 the serial number is negative and the time of day
    // counts away from zero.
    data.FReadout = date < 0 ? date - time : date + time;

    data.FTotCounter = StrToFloat(value("TOT_COUNTER-CUR"), regional);
    data.FAdjCounter = StrToFloat(value("ADJ_COUNTER-CUR"), regional);
    // The field's present value is the fallback, so a missing or unreadable text changes nothing.
    data.FAdjCounterBom = PointNumberOr(trimmed("ADJ_COUNTER-BOM"), data.FAdjCounterBom);

    if (std::string mech = trimmed("MECH_COUNTER-CUR"); !mech.empty()) {
        // The text comes with a point but is converted with the regional separator, so where that
        // is a comma "12.5" must become "12,5" first.
        if (const auto point = mech.find('.'); point != std::string::npos) {
            mech[point] = regional.DecimalSeparator;
        }
        data.FMechCounter = StrToFloat(mech, regional);
    }

    const std::string dayBegin = trimmed("DAYBEGIN");
    data.SetDayBegin(dayBegin.empty() ? 600 : StrToInt(dayBegin));

    if (const std::string channel = trimmed("CHANNEL"); !channel.empty()) {
        data.FChannel = StrToInt(channel);
    }
    // From here on a setter runs only when there is text, so an old value the device did not send
    // stays unset by this function.
    if (const std::string text = trimmed("DEVICE-OLD"); !text.empty()) {
        data.SetDeviceOld(static_cast<double>(StrToInt64(text)));
    }
    if (const std::string text = trimmed("CUSTOMER-OLD"); !text.empty()) {
        data.SetCustomerOld(static_cast<double>(StrToInt64(text)));
    }
    if (const std::string text = trimmed("COUNTER-OLD"); !text.empty()) {
        data.SetCounterOld(static_cast<double>(StrToInt64(text)));
    }
    if (const std::string text = trimmed("CPVALUE-OLD"); !text.empty()) {
        // Text that is present but not a number still sets 1.0, unlike ADJ_COUNTER-OLD below,
        // where such text is skipped.
        data.SetCpValueOld(PointNumberOr(text, 1.0));
    }
    if (const std::string text = trimmed("INTERVAL-OLD"); !text.empty()) {
        data.SetIntervalOld(StrToInt(text));
    }
    if (const std::string text = trimmed("ADJ_COUNTER-OLD"); !text.empty()) {
        double number = 0;
        if (TryStrToFloatPoint(text, number)) {
            data.SetAdjCounterOld(number);
        }
    }

    // Without this, a conversion error in the series would be blamed on ADJ_COUNTER-OLD, the last
    // key looked up.
    lastKey = {}; // the series is no field
    if (valueStream != nullptr && valueStream->Size() > 0) {
        TData values;
        if (StreamToIntArray(*valueStream, values) > 0) {
            // The temp file holds the series in the opposite order of the stream.
            std::reverse(values.begin(), values.end());
            data.FData = std::move(values);
        }
    }
}

} // namespace

void FillTempFileData(TTempFileData& data, const std::vector<std::string>& deviceData,
                      TMemoryStream* valueStream, TDateTime created) {
    std::string_view lastKey;
    try {
        FillFields(data, deviceData, valueStream, created, lastKey);
    } catch (const EConvertError& e) {
        // An empty key means no field is to blame, so the error goes on unchanged. Other exception
        // types pass this handler by; in every case data may be left partly filled.
        if (lastKey.empty()) throw;
        throw EConvertError(Format(Tr("TempFile", "%s (Feld %s)"), {e.what(), lastKey}));
    }
}

void WriteDeviceTempFile(const std::string& fileName, const std::vector<std::string>& deviceData,
                         TMemoryStream* valueStream, int fileType) {
    TTempFileData data;
    FillTempFileData(data, deviceData, valueStream, Now());
    data.WriteToFile(fileName, fileType);
}

std::string WriteNewDeviceTempFile(const std::string& directory, int32_t tempOptions,
                                   const std::vector<std::string>& deviceData, TMemoryStream* valueStream,
                                   int fileType) {
    TTempFileData data;
    FillTempFileData(data, deviceData, valueStream, Now());
    // The content is built before WriteNewTempFile is entered, so a failure while building it
    // comes before any file name is taken.
    return WriteNewTempFile(directory, 0, tempOptions, data.BuildFile(fileType));
}

} // namespace vexa
