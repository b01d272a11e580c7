/*
 * Holds the data of one logger and turns it into the bytes of a temp file or into single texts.
 * FormatValue has TakeValue wrap the chosen field as a Value with a kind, then FormatAs writes it
 * if the format fits that kind. BuildFile leaves the layout to WriteFixedBlock or WriteKeyBlock,
 * and WriteToFile stores the finished bytes. The old values are kept as text; those with a decimal
 * separator are written and read back with the current regional settings, which must not change in
 * between.
 */
#include "tempfile/TempFileData.hpp"

#include "files/OutputFile.hpp"
#include "tempfile/FileLayouts.hpp"
#include "tempfile/NumberForms.hpp"
#include "tempfile/TempValues.hpp"
#include "vexa/common/Convert.hpp"
#include "vexa/common/Format.hpp"
#include "vexa/common/Text.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vexa {

namespace {

enum class Kind { Int64, DateTime, Int, Double, Text };

// One value as FormatValue takes it. The "old" values carry their text and,
// when a number format asks for it, that text read back as a number.
struct Value {
    // Tells which member counts: integer for Int64 and Int, real for DateTime and Double. hasText
    // is separate because an old value can carry a number and a text at once.
    Kind kind = Kind::Text;
    int64_t integer = 0;
    double real = 0;
    // Points into a string of the TTempFileData, so a Value is usable only while that object lives
    // unchanged.
    std::string_view text;
    bool hasText = false;
};

// Trunc that stays defined for values beyond the 64-bit range.
int64_t TruncToInt64(double x) {
    // NaN would fail both range checks below and has no defined cast, so it is settled first.
    if (std::isnan(x)) {
        return 0;
    }
    // The literal rounds to 2^63 as a double, the first value that no longer fits, hence >= and
    // not >.
    if (x >= 9223372036854775807.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (x <= -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(x);
}

Value Integer(Kind kind, int64_t v) {
    Value value;
    value.kind = kind;
    value.integer = v;
    return value;
}

Value Real(Kind kind, double v) {
    Value value;
    value.kind = kind;
    value.real = v;
    return value;
}

Value Text(const std::string& text) {
    Value value;
    value.kind = Kind::Text;
    value.text = text;
    value.hasText = true;
    return value;
}

Value OldInteger(Kind kind, const std::string& text, bool needNumber) {
    Value value = Text(text);
    // Replaces the kind set by Text so the numeric formats accept the value, while hasText keeps
    // format 0 working.
    value.kind = kind;
    if (needNumber) {
        // An empty text counts as -1, the omit text of the DEVICE-OLD, CUSTOMER-OLD, COUNTER-OLD
        // and INTERVAL-OLD rows.
        value.integer = text.empty() ? -1 : (kind == Kind::Int64 ? StrToInt64(text) : StrToInt(text));
    }
    return value;
}

Value OldReal(const std::string& text, bool needNumber) {
    Value value = Text(text);
    value.kind = Kind::Double;
    if (needNumber) {
        // Reads with the kind of settings that SetCpValueOld and SetAdjCounterOld write with; an
        // empty text gives 0, which the rows of both values omit.
        value.real = text.empty() ? 0.0 : StrToFloat(text, RegionalSettings::Current());
    }
    return value;
}

std::string TwoDigits(int v) {
    std::string text = std::to_string(v);
    return text.size() < 2 ? "0" + text : text;
}

// DD.MM.YYYY HH:MM:SS, seconds truncated.
std::string DayMonthYearTime(TDateTime value) {
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    std::string year = std::to_string(date.Year);
    if (year.size() < 4) {
        year.insert(0, 4 - year.size(), '0');
    }
    return TwoDigits(date.Day) + "." + TwoDigits(date.Month) + "." + year + " " + TwoDigits(time.Hour) + ":" +
           TwoDigits(time.Minute) + ":" + TwoDigits(time.Second);
}

std::string RoundedDecimal(double x) {
    // nearbyint rounds ties to even; adding 0.0 turns -0 into 0.
    const double rounded = std::nearbyint(x) + 0.0;
    // The largest finite double has 309 digits before the point, so sign and digits fit.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

// The value of a value number, as FormatValue takes it.
Value TakeValue(const TTempFileData& d, int valueId, bool needNumber) {
    Value v;
    // The enum has int as its underlying type, so any number may be cast; one outside 1..28 ends
    // in default.
    switch (static_cast<TempValue>(valueId)) {
    case TempValue::DeviceNo:
        v = Integer(Kind::Int64, TruncToInt64(d.FDeviceNo));
        break;
    case TempValue::CustomerNo:
        v = Integer(Kind::Int64, TruncToInt64(d.FCustomerNo));
        break;
    case TempValue::CounterNo:
        v = Integer(Kind::Int64, TruncToInt64(d.FCounterNo));
        break;
    case TempValue::Created:
        v = Real(Kind::DateTime, d.FCreated);
        break;
    case TempValue::CreatedDate:
        // trunc cuts toward zero, so day and time both keep the sign: -1.5 splits into day -1 and
        // fraction -0.5.
        v = Real(Kind::DateTime, std::trunc(d.FCreated));
        break;
    case TempValue::CreatedTime:
        v = Real(Kind::DateTime, d.FCreated - std::trunc(d.FCreated));
        break;
    case TempValue::Readout:
        v = Real(Kind::DateTime, d.FReadout);
        break;
    case TempValue::ReadoutDate:
        v = Real(Kind::DateTime, std::trunc(d.FReadout));
        break;
    case TempValue::ReadoutTime:
        v = Real(Kind::DateTime, d.FReadout - std::trunc(d.FReadout));
        break;
    case TempValue::SwVersion:
        v = Integer(Kind::Int, d.FSwVersion);
        break;
    case TempValue::StateRegister:
        v = Integer(Kind::Int, d.FStateRegister);
        break;
    case TempValue::Interval:
        v = Integer(Kind::Int, d.FInterval);
        break;
    case TempValue::TotCounter:
        v = Real(Kind::Double, d.FTotCounter);
        break;
    case TempValue::AdjCounter:
        v = Real(Kind::Double, d.FAdjCounter);
        break;
    case TempValue::AdjCounterBom:
        v = Real(Kind::Double, d.FAdjCounterBom);
        break;
    case TempValue::MechCounter:
        v = Real(Kind::Double, d.FMechCounter);
        break;
    case TempValue::CpValue:
        v = Real(Kind::Double, d.FCpValue);
        break;
    case TempValue::CalcFactor:
        v = Real(Kind::Double, d.FCalcFactor);
        break;
    case TempValue::Dimension:
        v = Text(d.FDimension);
        break;
    case TempValue::ValueId:
        v = Text(d.FValueId);
        break;
    // 64-bit, so that no day begin can overflow when scaled.
    case TempValue::DayBegin:
        // An hour of 6 becomes 600, and an unset -1 becomes -100, the omit text of DAYBEGIN.
        v = Integer(Kind::Int, int64_t{d.FDayBegin} * 100);
        break;
    case TempValue::Channel:
        v = Integer(Kind::Int, d.FChannel);
        break;
    case TempValue::DeviceOld:
        v = OldInteger(Kind::Int64, d.FDeviceOld, needNumber);
        break;
    case TempValue::CustomerOld:
        v = OldInteger(Kind::Int64, d.FCustomerOld, needNumber);
        break;
    case TempValue::CounterOld:
        v = OldInteger(Kind::Int64, d.FCounterOld, needNumber);
        break;
    case TempValue::CpValueOld:
        v = OldReal(d.FCpValueOld, needNumber);
        break;
    case TempValue::IntervalOld:
        v = OldInteger(Kind::Int, d.FIntervalOld, needNumber);
        break;
    case TempValue::AdjCounterOld:
        v = OldReal(d.FAdjCounterOld, needNumber);
        break;
    default:
        throw ETFRError(Tr("TempFile", "Falsche ID für Wert"));
    }
    return v;
}

// A value in a format; empty when the format is not one of its kind.
std::string FormatAs(const Value& v, int formatCode) {
    switch (static_cast<TempFormat>(formatCode)) {
    case TempFormat::Text:
        return v.hasText ? std::string(v.text) : std::string();
    case TempFormat::DateTime:
        return v.kind == Kind::DateTime ? DayMonthYearTime(v.real) : std::string();
    case TempFormat::Int:
        return v.kind == Kind::Int ? std::to_string(v.integer) : std::string();
    case TempFormat::IntHex:
        // The cast keeps the low 32 bits, so -1 shows as FFFFFFFF.
        return v.kind == Kind::Int ? HexUpper(static_cast<uint32_t>(v.integer), 1) : std::string();
    case TempFormat::Int64:
        return v.kind == Kind::Int64 ? std::to_string(v.integer) : std::string();
    case TempFormat::CpValueCode:
        return v.kind == Kind::Double ? CpValueCode(v.real) : std::string();
    case TempFormat::General:
        return v.kind == Kind::Double ? FloatToStrGeneral(v.real) : std::string();
    case TempFormat::Date:
        return v.kind == Kind::DateTime ? FormatDateTime("yyyymmdd", v.real) : std::string();
    case TempFormat::Time:
        return v.kind == Kind::DateTime ? FormatDateTime("hhnnss", v.real) : std::string();
    case TempFormat::Stamp:
        return v.kind == Kind::DateTime ? FormatDateTime("yymmddhhnnss", v.real) : std::string();
    case TempFormat::MantissaExponent:
        return v.kind == Kind::Double ? FormatMantExp(v.real) : std::string();
    default:
        return {};
    }
}

} // namespace

// The constructor relies on this for every plain number, since the members have no initialisers of
// their own; a new field needs a line here.
void TTempFileData::Reset() {
    FDeviceNo = 0;
    FCounterNo = 0;
    FCustomerNo = 0;
    FCreated = -1.0;
    FReadout = -1.0;
    FTotCounter = -1.0;
    FAdjCounter = -1.0;
    // The -1 here and in FMechCounter is what the ADJ_COUNTER-BOM and MECH_COUNTER-LAST rows
    // recognise as unset and leave out.
    FAdjCounterBom = -1.0;
    FMechCounter = -1.0;
    FSwVersion = 0;
    FStateRegister = 0;
    FCpValue = 1.0;
    FInterval = 0;
    FDayBegin = -1;
    FChannel = -1;
    FCalcFactor = 1.0;
    FDimension.clear();
    FValueId.clear();
    FDeviceOld.clear();
    FCustomerOld.clear();
    FCounterOld.clear();
    FCpValueOld.clear();
    FIntervalOld.clear();
    FAdjCounterOld.clear();
    FData.clear();
}

void TTempFileData::SetDayBegin(int32_t value) {
    // Values of 100 and up are taken as hours and minutes and lose the minutes; smaller ones,
    // among them the -1 for unset, pass unchanged.
    FDayBegin = value >= 100 ? value / 100 : value;
}

void TTempFileData::SetValueId(const std::string& text) {
    FValueId = Trim(text);
    if (FValueId.empty()) {
        // Depends on FCpValue at the time of the call; setting FCpValue to 99 afterwards does not
        // turn VZ into aa.
        FValueId = FCpValue == 99 ? "aa" : "VZ";
    }
}

void TTempFileData::SetDeviceOld(double value) {
    // Stored without a fraction so that OldInteger can read it back as an integer: 4710.5 is kept
    // as 4710.
    FDeviceOld = RoundedDecimal(value);
}

void TTempFileData::SetCustomerOld(double value) {
    FCustomerOld = RoundedDecimal(value);
}

void TTempFileData::SetCounterOld(double value) {
    FCounterOld = RoundedDecimal(value);
}

void TTempFileData::SetCpValueOld(double value) {
    FCpValueOld = FloatToStr(value, RegionalSettings::Current());
}

void TTempFileData::SetAdjCounterOld(double value) {
    FAdjCounterOld = FloatToStr(value, RegionalSettings::Current());
}

void TTempFileData::SetIntervalOld(int32_t value) {
    FIntervalOld = std::to_string(value);
}

std::string TTempFileData::FormatValue(int valueId, int formatCode) const {
    // Format 0 hands out the stored text as it is, so an old text that is no number raises nothing
    // there; the other codes have it converted first.
    return FormatAs(TakeValue(*this, valueId, formatCode != 0), formatCode);
}

std::string TTempFileData::BuildFile(int fileType) const {
    std::string bytes;
    switch (fileType) {
    case 1:
        WriteFixedBlock(*this, bytes);
        break;
    case 2:
        WriteKeyBlock(*this, CommonKeyTable(), bytes);
        break;
    case 3:
        WriteKeyBlock(*this, CommonDataKeyTable(), bytes);
        break;
    default:
        throw ETFRError(Tr("TempFile", "Ungültiger Dateityp angegeben"));
    }
    return bytes;
}

void TTempFileData::WriteToFile(const std::string& fileName, int fileType) const {
    // Checked before the file system is touched, so a wrong type is reported even when the file
    // exists.
    if (fileType < 1 || fileType > 3) {
        throw ETFRError(Tr("TempFile", "Ungültiger Dateityp angegeben"));
    }
    const std::string exists = Format(Tr("TempFile", "Datei %s existiert bereits"), {fileName});
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing too. A lookup
    // that fails does not throw and counts as not existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(fileName, error))) {
        throw ETFRError(exists);
    }
    // Texts from the device are code page 1252 bytes already and are
    // written as they are.
    const std::string bytes = BuildFile(fileType);
    // The bytes are complete at this point, so a conversion error has already left the function
    // without creating a file.
    try {
        WriteFileAtomically(fileName, bytes);
    } catch (const EFileExists&) {
        // Appeared between the check and the write: still never replaced.
        throw ETFRError(exists);
    }
}

} // namespace vexa
