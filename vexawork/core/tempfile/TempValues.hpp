// The value numbers and format codes that TTempFileData::FormatValue takes,
// as the key tables store them and the fixed layout uses them.
#pragma once

namespace vexa {

// Value numbers 1..28.
enum class TempValue : int {
    DeviceNo = 1,
    CustomerNo = 2,
    CounterNo = 3,
    Created = 4,
    CreatedDate = 5,
    CreatedTime = 6,
    Readout = 7,
    ReadoutDate = 8,
    ReadoutTime = 9,
    SwVersion = 10,
    StateRegister = 11,
    Interval = 12,
    TotCounter = 13,
    AdjCounter = 14,
    AdjCounterBom = 15,
    MechCounter = 16,
    CpValue = 17,
    CalcFactor = 18,
    Dimension = 19,
    ValueId = 20,
    DayBegin = 21,
    Channel = 22,
    DeviceOld = 23,
    CustomerOld = 24,
    CounterOld = 25,
    CpValueOld = 26,
    IntervalOld = 27,
    AdjCounterOld = 28,
};

// Format codes 0..10; each fits values of one kind only.
enum class TempFormat : int {
    Text = 0,              // the text of a text or "old" value
    DateTime = 1,          // DD.MM.YYYY HH:MM:SS
    Int = 2,               // decimal
    IntHex = 3,            // upper-case hex
    Int64 = 4,             // decimal
    CpValueCode = 5,       // the cp value's code
    General = 6,           // general number format
    Date = 7,              // yyyymmdd
    Time = 8,              // hhnnss
    Stamp = 9,             // yymmddhhnnss
    MantissaExponent = 10, // mantissa and exponent
};

} // namespace vexa
