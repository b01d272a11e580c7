// TTempFileData: the common data and value series of one Kyto-10 logger,
// written as a temp file of type 1 (fixed block), 2 ([COMMON] keys) or
// 3 ([COMMONDATA] short keys). Files are code page 1252 with CR LF, numbers
// with "." whatever the locale.
#pragma once

#include "tokens/TData.hpp"
#include "vexa/common/DateTime.hpp"
#include "vexa/common/Exception.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

class ETFRError : public Exception {
public:
    using Exception::Exception;
};

class TTempFileData {
public:
    TTempFileData() { Reset(); }

    // Every field back to the value of a fresh object.
    void Reset();

    void SetDayBegin(int32_t value);          // 600 and 630 both give 6
    void SetValueId(const std::string& text); // empty: "aa" for cp value 99, else "VZ"
    void SetDeviceOld(double value);          // rounded, ties to even, in decimal
    void SetCustomerOld(double value);
    void SetCounterOld(double value);
    void SetCpValueOld(double value); // general format, locale separator
    void SetAdjCounterOld(double value);
    void SetIntervalOld(int32_t value);

    // Writes the file (type 1 to 3) under fileName, never replacing a file.
    // Raises ETFRError "Ungültiger Dateityp angegeben", ETFRError
    // "Datei %s existiert bereits", the conversion errors of the "old"
    // texts, and EOutputFile for a failing file system.
    void WriteToFile(const std::string& fileName, int fileType) const;

    // The complete file content of that type, as WriteToFile writes it.
    std::string BuildFile(int fileType) const;

    // One value (number 1..28) in one format (code 0..10). A pair of a value
    // and a format of another kind gives an empty text; a number outside
    // 1..28 raises ETFRError "Falsche ID für Wert".
    std::string FormatValue(int valueId, int formatCode) const;

    double FDeviceNo;
    double FCounterNo;
    double FCustomerNo;
    TDateTime FCreated;
    TDateTime FReadout;
    double FTotCounter;
    double FAdjCounter;
    double FAdjCounterBom;
    double FMechCounter;
    int32_t FSwVersion;
    int32_t FStateRegister;
    double FCpValue;
    int32_t FInterval;
    int32_t FDayBegin;
    int32_t FChannel;
    double FCalcFactor;
    std::string FDimension;
    std::string FValueId;
    std::string FDeviceOld;
    std::string FCustomerOld;
    std::string FCounterOld;
    std::string FCpValueOld;
    std::string FIntervalOld;
    std::string FAdjCounterOld;
    TData FData;
};

} // namespace vexa
